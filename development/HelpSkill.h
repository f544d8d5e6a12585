#pragma once
// The skill panel's guidance target: which lifestyle to point at and which card button gets the
// arrow ("learn_skill", "activate_skill" or "take_master_class"). The skill feature reads it.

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
};
