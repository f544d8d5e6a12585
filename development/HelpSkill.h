#pragma once
// The skill panel's guidance target: which lifestyle to point at and which card button gets the
// arrow ("learn_skill", "activate_skill" or "take_master_class").

#include <string>

#include "platform/scene/Component.h"

class HelpSkill : public lp::Component {
 public:
    int _findSkill = 0;
    std::string _isActivateSkill;

    void ChangesFindSkill(int findSkill, const std::string& isActivateSkill) {
        _findSkill = findSkill;
        _isActivateSkill = isActivateSkill;
    }
    void ZeroingOutFindId() { _findSkill = 0; }
    // Run by the skill panel each time it opens: switches on the arrow of the target card's
    // button; the target is then spent.
    void CheckFindSkill(lp::GameObject* cards);
};
