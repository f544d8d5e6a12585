#include "career/EducationLogic.h"

#include "career/EducationDirectory.h"
#include "core/PlayerPrefsSafe.h"

void EducationLogic::ClearUserData() {
    PlayerPrefsSafe::SetString(KEY_SET_START_USER_PROGRAM, "");
    PlayerPrefsSafe::SetString(KEY_SET_END_USER_PROGRAM, "");
    PlayerPrefsSafe::SetString(PLAYER_SAVE_EDUCATION, "");
    EducationDirectory::Instance().UserEducationData.emplace();
}
