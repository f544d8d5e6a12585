// Guidance from a quest card to where its target is met, for the screens that need no sheet of
// another feature: the lifestyle category on the profile, and the menu's entries for the system
// quests (rate the game, link an e-mail, follow the community page). Each points with an arrow
// object that it switches on and off.
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"

namespace lp {
class GameObject;
}

// The profile's lifestyle categories: waits for the profile to be built, then points at the
// category's button.
class HelpProfile : public lp::Component {
 public:
    static constexpr const char* IndexArrowImageBlock = "IndexArrowImageBlock";

    int _categoryFindSkill = 0;
    // The block of the six category buttons, each with its arrow child "IndexArrowImageBlock".
    lp::Ref<lp::GameObject> _profilePlayerPanelLifestyleBlock;

    // The category buttons' names: 1 "Nutrition" ... 6 "Housing"; "" for any other id.
    static std::string GetNameCategory(int category);
    void ChangesFindSkill(int category) { _categoryFindSkill = category; }
    // Starts the category guidance (0.7 s, then the arrow of the shown category button).
    void FindCategory();
    void ZeroingOutFindId() { _categoryFindSkill = 0; }
    void OnDisable() override { ZeroingOutFindId(); }

 private:
    lp::Routine PointAtCategory(int category);
};

// An arrow beside one control of the menu.
class QuestOpenLeaveReviewAboutGame : public lp::Component {
 public:
    lp::Ref<lp::GameObject> _indexArrowOpenQuests;
    void ChangesTarget(bool on);
};

// The menu guidance, on the menu sheet: the menu button's arrow for 10 s, and the arrows of the
// entries of one system quest for the next opening of the menu.
class QuestHelpLeaveReviewAboutGame : public lp::Component {
 public:
    static constexpr double kMenuArrowSeconds = 10;
    static constexpr const char* kArrowName = "IndexArrowImageBlock";

    lp::Ref<lp::GameObject> _indexArrowHamburgerMenu;
    lp::Ref<QuestOpenLeaveReviewAboutGame> _helpFeedBackBtn;
    lp::Ref<QuestOpenLeaveReviewAboutGame> _helpFeedPanel;
    lp::Ref<QuestOpenLeaveReviewAboutGame> _helpAccount;
    lp::Ref<QuestOpenLeaveReviewAboutGame> _helpVkBtn;
    bool _isOpenMenu = false;

    void OpenReviewBtn();
    void OpenLinkAccount();
    void OpenLinkVkBtn();

    // The menu opens and closes with this object.
    void OnEnable() override;
    void OnDisable() override { _isOpenMenu = false; }

 private:
    void StartMenuGuidance();
    void InnerArrows(bool on);
    lp::Routine HideMenuArrow(lp::Ref<lp::GameObject> arrow);
};
