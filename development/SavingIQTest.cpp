#include "development/SavingIQTest.h"

#include "core/GetDataJsonFormatInPlayerPrefs.h"

std::optional<UserIQTestRunningData> SavingIQTest::Load() {
    SaveD = GetDataJsonFormatInPlayerPrefs::GetDataInFileOneElement<UserIQTestRunningData>(SAVE_IQ_MODEL);
    return SaveD;
}
