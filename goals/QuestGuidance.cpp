/*
 * Switches arrow objects on and off to lead the player to a quest's target. The category guidance
 * is a delayed routine that looks its button up by name; the menu guidance sets its arrows at once
 * and relies on _isOpenMenu to carry them over the menu's next opening. Missing references are
 * skipped, so a partly wired screen shows fewer arrows.
 */
#include "goals/QuestGuidance.h"

#include "core/StartCoroutinesConst.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "platform/time/Awaitables.h"
#include "player/LifestyleCategories.h"

namespace {

void Show(const lp::Ref<QuestOpenLeaveReviewAboutGame>& help, bool on) {
    if (help) help->ChangesTarget(on);
}

}  // namespace

std::string HelpProfile::GetNameCategory(int category) { return LifestyleCategoryBlock(category); }

void HelpProfile::FindCategory() {
    StartCoroutinesConst::StartOnHost(*this, PointAtCategory(_categoryFindSkill));
}

lp::Routine HelpProfile::PointAtCategory(int category) {
    // Block and category are copies held by the routine, so a reset of _categoryFindSkill during
    // the wait does not change what is looked up.
    lp::Ref<lp::GameObject> block = _profilePlayerPanelLifestyleBlock;
    co_await lp::WaitForSeconds(0.7);
    const std::string name = GetNameCategory(category);
    lp::GameObject* button = nullptr;
    if (block && !name.empty()) {
        // Only a shown button counts: a hidden profile finds nothing.
        block->ForEachChild([&](lp::GameObject& child) {
            if (button == nullptr && child.name() == name && child.activeInHierarchy()) button = &child;
        });
    }
    if (button == nullptr) {
        lp::Log::Error("HelpProfile: no category button " + std::to_string(category));
        co_return;
    }
    if (lp::GameObject* arrow = button->Find(IndexArrowImageBlock)) arrow->SetActive(true);
}

void QuestOpenLeaveReviewAboutGame::ChangesTarget(bool on) {
    if (_indexArrowOpenQuests) _indexArrowOpenQuests->SetActive(on);
}

void QuestHelpLeaveReviewAboutGame::OpenReviewBtn() {
    StartMenuGuidance();
    Show(_helpFeedBackBtn, true);
    Show(_helpFeedPanel, true);
}

void QuestHelpLeaveReviewAboutGame::OpenLinkAccount() {
    StartMenuGuidance();
    Show(_helpAccount, true);
}

void QuestHelpLeaveReviewAboutGame::OpenLinkVkBtn() {
    StartMenuGuidance();
    Show(_helpVkBtn, true);
}

// Clears the arrows of an earlier quest, so callers must switch on their own entries after this
// call, not before.
void QuestHelpLeaveReviewAboutGame::StartMenuGuidance() {
    InnerArrows(false);
    _isOpenMenu = true;
    if (_indexArrowHamburgerMenu) _indexArrowHamburgerMenu->SetActive(true);
    StartCoroutinesConst::StartOnHost(*this, HideMenuArrow(_indexArrowHamburgerMenu));
}

lp::Routine QuestHelpLeaveReviewAboutGame::HideMenuArrow(lp::Ref<lp::GameObject> arrow) {
    co_await lp::WaitForSeconds(kMenuArrowSeconds);
    if (arrow) arrow->SetActive(false);
}

void QuestHelpLeaveReviewAboutGame::OnEnable() {
    if (_indexArrowHamburgerMenu) _indexArrowHamburgerMenu->SetActive(false);
    // The flag set by StartMenuGuidance spares the entry arrows for this opening; OnDisable drops
    // it, so the following one clears them.
    if (!_isOpenMenu) InnerArrows(false);
}

void QuestHelpLeaveReviewAboutGame::InnerArrows(bool on) {
    Show(_helpFeedBackBtn, on);
    Show(_helpFeedPanel, on);
    Show(_helpAccount, on);
    Show(_helpVkBtn, on);
}
