// One row of the job's qualification ladder: its education and experience lines, their go-to
// buttons, and its choose button or chosen label.
#pragma once

#include "core/models/FactoryQualificationsExperienceModel.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "player/JobQualificationManager.h"

class LocalizeStringEvent;
namespace lp {
class Button;
class Text;
}  // namespace lp

class QualificationModel : public QualificationRowView {
 public:
    lp::Ref<LocalizeStringEvent> EducationProgress;
    lp::Ref<lp::GameObject> FullEProgressImage;
    lp::Ref<lp::Button> GoToEductionPanelButton;
    lp::Ref<lp::Text> ExpProgress;
    lp::Ref<lp::GameObject> FullExpProgressImage;
    lp::Ref<lp::Button> GoToGetExpPanelButton;
    lp::Ref<lp::Button> SelectQualificationButton;
    lp::Ref<lp::GameObject> SelectTitleBlock;
    lp::Ref<lp::GameObject> NotInternetExpBlock;
    // The row is open: its experience and its education are both reached.
    bool IsFullExpStruct = false;

    // The choose button chooses this row (only while it is open).
    void AddEventSelectedQualification(lp::GameObject* createElement,
                                       const FactoryQualificationsExperienceModel::Data& data,
                                       JobQualificationManager* jobQualificationManager);
    void ChangesActiveButton(bool isFull) override;
    // While not open, the go-to-tasks button needs the connection; the offline note says so.
    void FixedUpdate() override;
};
