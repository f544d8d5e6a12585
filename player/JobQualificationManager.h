// Keeper of the chosen step of the job's qualification ladder ("Selected_Qualification"), which
// caps what the economy pays, and of the ladder rows' chosen look.
#pragma once

#include <optional>

#include "core/models/FactoryQualificationsExperienceModel.h"
#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// A ladder row as the keeper sees it: it shows either its choose button or its chosen label.
class QualificationRowView : public lp::Component {
 public:
    virtual void ChangesActiveButton(bool isFull) = 0;
};

class JobQualificationManager : public lp::Component {
 public:
    static constexpr const char* SELECTED_QUALIFICATION = "Selected_Qualification";
    static constexpr const char* TEST_WORK_TAG = "TestWork";

    // The stored step, 0 when unset.
    static int GetQualificationStepLadder();
    static void SetQualificationStepLadder(int step_ladder);

    // The rows' parent: only its rows change look.
    lp::Ref<lp::GameObject> _rowsParent;
    lp::Color _selectSpriteRender = lp::Color::FromRgb(0x3C7BE0);
    lp::Color _commonSpriteRender = lp::Color::FromRgb(0x2B3342);

    // Chooses the row showing the rung: every other row goes back to normal, the step is stored
    // and the economy recomputes.
    void SelectedQualification(lp::GameObject* selectedObj,
                               const FactoryQualificationsExperienceModel::Data& data);
    // Offers an open row; chooses it when its step is the stored, non-zero step.
    void ChangesSelectedElement(lp::GameObject* selectedObj,
                                const FactoryQualificationsExperienceModel::Data& data);

 private:
    lp::Ref<lp::GameObject> _lastOpenRow;
    std::optional<FactoryQualificationsExperienceModel::Data> _lastOpenData;
};
