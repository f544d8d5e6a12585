/*
 * Keeps the stored running test and its in-memory copy SaveD in step on load, save and delete.
 */
#include "development/SavingIQTest.h"

#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/PlayerPrefsSafe.h"

std::optional<UserIQTestRunningData> SavingIQTest::Load() {
    // Overwrites SaveD, so changes made only there are lost.
    SaveD = GetDataJsonFormatInPlayerPrefs::GetDataInFileOneElement<UserIQTestRunningData>(SAVE_IQ_MODEL);
    return SaveD;
}

void SavingIQTest::Save(const UserIQTestRunningData& record) {
    SaveD = record;
    GetDataJsonFormatInPlayerPrefs::SaveDataOneElement(SAVE_IQ_MODEL, record);
}

void SavingIQTest::DelData() {
    SaveD.reset();
    PlayerPrefsSafe::DeleteKey(SAVE_IQ_MODEL);
}
