/*
 * Reads the stored employment record at scene start, lowering the load mark before the load and
 * raising it after.
 */
#include "career/JPLoadUserHRRecords.h"

#include "core/PlayerPrefsSafe.h"
#include "player/PlayerConst.h"

void JPLoadUserHRRecords::Start() {
    _uid = PlayerPrefsSafe::GetString(PlayerConst::PLAYER_UID);
    isLoadUserData = false;
    EntryLocal();
    isLoadUserData = true;
}

void JPLoadUserHRRecords::EntryLocal() { _saveWorkStruct.GetRenderData(); }
