// One skill card of the skill panel; its object is named "Skill_" + lifestyle_id.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// One cost item: the value and the bonus part ("TopData" with its "Value" and mark).
struct SkillCostItem {
    lp::Ref<lp::Image> mark;
    lp::Ref<lp::Text> value;
    lp::Ref<lp::GameObject> topData;
    lp::Ref<lp::Image> topMark;
    lp::Ref<lp::Text> topValue;
};

// Holds references to the card's parts and a few switches for them, but no skill data.
// MakeSkillCard fills the references and SkillBtn works through them.
class SkillModelUI : public lp::Component {
 public:
    lp::Ref<lp::Image> _iconBlock;
    lp::Ref<lp::GameObject> _parentIconBlock;
    lp::Ref<lp::Text> LabelTitle;
    SkillCostItem Money, FreeTime, Health;
    // StudyBtn and SelectBtn are built at one position, as are ImprovementBtn and FastLearnedBtn,
    // so of each pair one at a time should be visible.
    lp::Ref<lp::Button> StudyBtn, SelectBtn, ImprovementBtn, FastLearnedBtn;
    lp::Ref<lp::Text> StudyTitle, FastPrice, FastTitle;
    lp::Ref<lp::Text> TimerText;
    lp::Ref<lp::GameObject> TimerIcon;
    lp::Ref<lp::GameObject> SelectedElement, StudyStateBlock, Improved;
    lp::Ref<lp::GameObject> HelpStudyRedIcon, HelpImprovementRedIcon, HelpImprovementYellowIcon;
    lp::Ref<lp::Text> LevelProgress;
    lp::Ref<lp::GameObject> FullLevelProgressImage, RedCircle;
    lp::Ref<lp::Image> Background;

    // Defined in SkillBtn.cpp; does nothing while _iconBlock is empty.
    void ChangesIconImage(const std::string& sprite);
    void ChangesActiveStudyHelpIcon(bool on) { Show(HelpStudyRedIcon, on); }
    void ChangesActiveImproveHelpIcon(bool on) { Show(HelpImprovementRedIcon, on); }
    void ChangesActiveYellowImproveHelpIcon(bool on) { Show(HelpImprovementYellowIcon, on); }

    static void Show(const lp::Ref<lp::GameObject>& object, bool on) {
        if (object) object->SetActive(on);
    }
    // Switches the object that carries the component, not the component alone. A
    // Ref<lp::GameObject> goes to the plain overload above, since a non-template wins over a
    // template on an equal match.
    template <class C>
    static void Show(const lp::Ref<C>& component, bool on) {
        if (component) component->gameObject()->SetActive(on);
    }
};
