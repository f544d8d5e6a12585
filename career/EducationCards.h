// The parts of the education screen's profession items and program cards.
#pragma once

#include <memory>

#include "core/LocalizeStringEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class DynamicUpdateTemplate;
class EButtonStartLearnEvent;

// A profession item of the column; the object is named by profession_icon_name.
class EUISelectedProf : public lp::Component {
 public:
    lp::Ref<lp::GameObject> SelectedIcon;
    lp::Ref<lp::Image> Avatar;
    int EFacultyId = 0;
    void ChangesEProgramId(int efacultyId) { EFacultyId = efacultyId; }
};

// The cost block of a card.
struct EducationAssetsActive {
    lp::Ref<lp::Image> MoneyImage, FreeTimeImage, HealthImage;
    lp::Ref<lp::Text> MoneyValue, FreeTimeValue, HealthValue, IQValue;
};

// The requirement lines of a card.
class EducationTemplateModel : public lp::Component {
 public:
    lp::Ref<lp::Text> LevelProgress;
    lp::Ref<lp::GameObject> FullLevelProgressImage, RedCircle;
    lp::Ref<LocalizeStringEvent> EducationProgress;
    lp::Ref<lp::GameObject> FullEProgressImage, NotStudyNextToEducation;
};

// A program card, named "Education_" + eprogram_id.
class EductionTemplate : public lp::Component {
 public:
    lp::Ref<lp::Image> FacultyIconImage;
    lp::Ref<lp::Text> FacultyName;
    lp::Ref<LocalizeStringEvent> TitleLocalizeStringEvent;
    EducationAssetsActive AssetsActive;
    lp::Ref<lp::Button> LearnButton, CanselLearnButton, SpeedUpButton;
    lp::Ref<lp::Text> LearnButtonLabel;
    lp::Ref<lp::GameObject> InTrainingButton, LearnedBlock;
    lp::Ref<lp::Text> TimerText;
    lp::Ref<lp::Image> TimerImage;
    lp::Ref<EButtonStartLearnEvent> EButtonStartLearn;
    std::shared_ptr<::DynamicUpdateTemplate> DynamicUpdateTemplate;
    int EProgramId = 0;
    void ChangesProgramId(int id) { EProgramId = id; }

    void OnEnable() override;
};
