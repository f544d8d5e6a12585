#include "development/HelpSkill.h"

#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"

void HelpSkill::CheckFindSkill(lp::GameObject* cards) {
    if (_findSkill == 0 || cards == nullptr) return;
    lp::GameObject* card = cards->Find("Skill_" + std::to_string(_findSkill));
    if (card == nullptr) {
        lp::Log::Error("FindSkill in HelpSkill NOT FOUND!");
        ZeroingOutFindId();
        return;
    }
    const char* button = _isActivateSkill == "activate_skill"      ? "Buttons/SelectBtn"
                         : _isActivateSkill == "take_master_class" ? "Buttons/ImprovementBtn"
                                                                   : "Buttons/StudyBtn";
    if (lp::GameObject* arrow = card->Find(std::string(button) + "/IndexArrowImageBlock"))
        arrow->SetActive(true);
    ZeroingOutFindId();
}
