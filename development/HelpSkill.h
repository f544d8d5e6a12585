#pragma once
// The skill panel's guidance: which lifestyle to point at and which card button gets the arrow
// ("learn_skill": the study button; "activate_skill": the select button when it can be pressed,
// else the study button; "take_master_class": the improve button). The quests, level-up and
// progress panels set the target; the panel runs CheckFindSkill each time it opens. The target
// lasts while the panel stays shown.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"

class MoveContentPoint;
class SkillModelUI;

class HelpSkill : public lp::Component {
 public:
    static constexpr const char* IndexArrowImageBlock = "IndexArrowImageBlock";
    static constexpr double kFirstWait = 1.0;
    static constexpr double kScrollWait = 0.5;

    int _findSkill = 0;
    std::string _acronymFindQuests;
    lp::Ref<lp::GameObject> _parentSkillTemplate;  // the skill cards' parent
    lp::Ref<MoveContentPoint> _moveContentPoint;

    void ChangesFindSkill(int findSkill, const std::string& isActivateSkill) {
        _findSkill = findSkill;
        _acronymFindQuests = isActivateSkill;
    }
    void ZeroingOutFindId() { _findSkill = 0; }
    // Starts the guidance on the routine host when a target is set.
    void CheckFindSkill();
    // The button of the card that the quest kind points at; none for an unknown kind.
    static lp::GameObject* ButtonFor(const SkillModelUI& card, const std::string& kind);

    void OnDisable() override { ZeroingOutFindId(); }

 private:
    lp::Routine FindSkill(int findSkill, std::string kind);
};
