/*
 * Guides the player to a skill card: after a wait it finds the card by object name, scrolls to it,
 * waits again and shows the arrow on the button that matches the quest kind. The button is chosen
 * after the scroll, so it reflects the card's state at that moment.
 */
#include "development/HelpSkill.h"

#include "core/MoveContentPoint.h"
#include "core/StartCoroutinesConst.h"
#include "development/SkillModelUI.h"
#include "platform/services/Log.h"
#include "platform/time/Awaitables.h"

namespace {

const std::string kCardPrefix = "Skill_";

// An assigned button is not enough: it must also be visible in the hierarchy and accept presses.
bool CanPress(const lp::Ref<lp::Button>& button) {
    return button && button->gameObject()->activeInHierarchy() && button->IsInteractable();
}

}  // namespace

void HelpSkill::CheckFindSkill() {
    if (_findSkill == 0) return;
    StartCoroutinesConst::StartOnHost(*this, FindSkill(_findSkill, _acronymFindQuests));
}

// The pointer stays null for an unknown kind, and the chosen reference may itself be unset; both
// cases return null.
lp::GameObject* HelpSkill::ButtonFor(const SkillModelUI& card, const std::string& kind) {
    const lp::Ref<lp::Button>* button = nullptr;
    if (kind == "learn_skill")
        button = &card.StudyBtn;
    else if (kind == "activate_skill")
        button = CanPress(card.SelectBtn) ? &card.SelectBtn : &card.StudyBtn;
    else if (kind == "take_master_class")
        button = &card.ImprovementBtn;
    return button && *button ? (*button)->gameObject() : nullptr;
}

// The kind is taken by value because the routine outlives the call, and _acronymFindQuests may
// change during the waits.
lp::Routine HelpSkill::FindSkill(int findSkill, std::string kind) {
    lp::Ref<HelpSkill> self = this;
    co_await lp::WaitForSeconds(kFirstWait);
    if (!self) co_return;
    const std::string name = kCardPrefix + std::to_string(findSkill);
    lp::Ref<SkillModelUI> card;
    if (self->_parentSkillTemplate)
        for (SkillModelUI* each : self->_parentSkillTemplate->GetComponentsInChildren<SkillModelUI>())
            if (each->gameObject()->name() == name) {
                card = each;
                break;
            }
    if (!card) {
        lp::Log::Error("FindSkill in HelpSkill NOT FOUND!");
        co_return;
    }
    if (self->_moveContentPoint) self->_moveContentPoint->MovePosYS<SkillModelUI>(name);
    co_await lp::WaitForSeconds(kScrollWait);
    // The card can disappear while the list scrolls; without this check ButtonFor would be given a
    // dead card.
    if (!card) co_return;
    lp::GameObject* button = ButtonFor(*card, kind);
    if (button == nullptr) {
        lp::Log::Info("FindSkill in HelpSkill: no button for the kind '" + kind + "'");
        co_return;
    }
    // The arrow is looked up among the button's own children, and a button without one is left as
    // it is.
    if (lp::GameObject* arrow = button->Find(IndexArrowImageBlock)) arrow->SetActive(true);
}
