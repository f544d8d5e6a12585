/*
 * Marks one ladder row as chosen, stores its step and has the economy recompute. Rows that open
 * later go through ChangesSelectedElement, which brings the stored choice back by running the same
 * selection again.
 */
#include "player/JobQualificationManager.h"

#include "core/PlayerPrefsSafe.h"
#include "platform/ui/Image.h"
#include "player/AssetCalculation.h"

namespace {

// Either component may be absent from a row; the other one is still updated.
void Look(lp::GameObject& row, lp::Color color, bool chosen) {
    if (auto* image = row.GetComponent<lp::Image>()) image->SetColor(color);
    if (auto* view = row.GetComponent<QualificationRowView>()) view->ChangesActiveButton(chosen);
}

}  // namespace

int JobQualificationManager::GetQualificationStepLadder() {
    return PlayerPrefsSafe::GetInt(SELECTED_QUALIFICATION);
}

void JobQualificationManager::SetQualificationStepLadder(int step_ladder) {
    PlayerPrefsSafe::SetInt(SELECTED_QUALIFICATION, step_ladder);
}

void JobQualificationManager::SelectedQualification(lp::GameObject* selectedObj,
                                                    const FactoryQualificationsExperienceModel::Data& data) {
    if (_rowsParent) {
        _rowsParent->ForEachChild([this](lp::GameObject& row) {
            // Children without this tag keep their look. The chosen row may be reset here too, so
            // its own look has to be set after this loop.
            if (row.tag() == TEST_WORK_TAG) Look(row, _commonSpriteRender, false);
        });
    }
    // A null row skips only the look: the step is still stored and the economy still recomputes.
    if (selectedObj != nullptr) Look(*selectedObj, _selectSpriteRender, true);
    // Stored before the recompute, so that the new totals can rest on the new step.
    SetQualificationStepLadder(data.step_ladder);
    if (AssetCalculation* economy = AssetCalculation::Instance()) economy->UpdateActiveTotalCalculateRes();
}

void JobQualificationManager::ChangesSelectedElement(lp::GameObject* selectedObj,
                                                     const FactoryQualificationsExperienceModel::Data& data) {
    _lastOpenRow = selectedObj;
    _lastOpenData = data;
    // An unset key reads as 0, so a row of step 0 is not chosen by opening it. With 2 stored,
    // opening the row of step 2 chooses it, while rows 1 and 3 are only remembered.
    const int stored = GetQualificationStepLadder();
    if (stored != 0 && data.step_ladder == stored) SelectedQualification(selectedObj, data);
}
