/*
 * Keeps one process-wide record that is loaded and saved only on request: creating the instance
 * reads nothing, so GetfieldsStepsLearnGame has to run before the fields reflect the store, and a
 * changed count is stored only by SaveDataStepLearn.
 */
#include "story/StepsLearnGame.h"

#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "story/StepsLearnGameConst.h"

StepsLearnGame& StepsLearnGame::Instance() {
    static StepsLearnGame instance;
    return instance;
}

void StepsLearnGame::GetfieldsStepsLearnGame() {
    const std::string text = PlayerPrefsSafe::GetString(StepsLearnGameConst::STEPS_LEARN_GAME_DATA);
    // Nothing stored (a new life after a wipe): the count starts again.
    if (!GetDataJsonFormatInPlayerPrefs::ConvertData(text)) {
        fields = {};
        return;
    }
    if (auto stored = lp::ParseRecord<FieldsStepsLearnGame>(text)) fields = *stored;
}

void StepsLearnGame::SaveDataStepLearn() const {
    GetDataJsonFormatInPlayerPrefs::SaveDataOneElement(StepsLearnGameConst::STEPS_LEARN_GAME_DATA, fields);
}
