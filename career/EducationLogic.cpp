/*
 * Blanks the three saved education strings and gives the directory a newly built program table,
 * present rather than absent.
 */
#include "career/EducationLogic.h"

#include "core/PlayerPrefsSafe.h"
#include "player/EducationDirectory.h"

void EducationLogic::ClearUserData() {
    PlayerPrefsSafe::SetString(KEY_SET_START_USER_PROGRAM, "");
    PlayerPrefsSafe::SetString(KEY_SET_END_USER_PROGRAM, "");
    PlayerPrefsSafe::SetString(PLAYER_SAVE_EDUCATION, "");
    EducationDirectory::Instance().UserEducationData.emplace();
}
