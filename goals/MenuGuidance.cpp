/*
 * Builds the home menu, hangs hidden arrows on its controls and later sends a system quest's start
 * button to the matching guidance. The builder leaves the finished guidance in a file-level
 * reference, and GoToSystemQuest reads it, so menu quests lead somewhere only after a successful
 * build in the current scene.
 */
#include "goals/MenuGuidance.h"

#include "core/HomePanelRegistry.h"
#include "core/UiKit.h"
#include "goals/OpenQuests.h"
#include "goals/QuestConst.h"
#include "goals/QuestGuidance.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/services/Log.h"
#include "platform/ui/Image.h"
#include "player/MenuSheets.h"
#include "player/PlayerLinks.h"
#include "player/SocialBlock.h"

namespace {

// The menu guidance of the open home scene; empty once that scene is gone.
lp::Ref<QuestHelpLeaveReviewAboutGame> g_menuGuidance;

// Makes a hidden arrow as a child of the control. A null control gives a null arrow, so the
// builder can pass in the result of a failed lookup unchecked.
lp::GameObject* Arrow(lp::GameObject* control) {
    if (control == nullptr) return nullptr;
    lp::Image* arrow = uikit::Image(QuestHelpLeaveReviewAboutGame::kArrowName, control, {0.5f, 1.0f},
                                    {80, 80}, lp::Color::white(), {0, 50});
    uikit::ShowPicture(arrow, OpenQuests::PATH_GET_ICON_QUESTS + "index_arrow");
    // The arrow is a child of the control and must not take the taps meant for it.
    arrow->SetRaycastTarget(false);
    arrow->gameObject()->SetActive(false);
    return arrow->gameObject();
}

// Puts an arrow and the component that holds it on the same control; null when the control is
// missing.
QuestOpenLeaveReviewAboutGame* Beside(lp::GameObject* control) {
    lp::GameObject* arrow = Arrow(control);
    if (arrow == nullptr) return nullptr;
    auto* help = control->AddComponent<QuestOpenLeaveReviewAboutGame>();
    help->_indexArrowOpenQuests = arrow;
    return help;
}

// Prefers the button the home context already holds and searches the header by name only without
// it.
lp::GameObject* MenuButton(const HomePanelContext& context) {
    if (context.home.menuBtnBurger) return context.home.menuBtnBurger.get();
    lp::GameObject* header = lp::FindObject("MenuHeader");
    return header ? header->Find("MenuButton") : nullptr;
}

}  // namespace

void BuildMenuWithQuestGuidance(const HomePanelContext& context) {
    MenuSheets::BuildForHome(context);
    // The sheets are looked up by name, so this has to come after BuildForHome.
    lp::GameObject* canvas = lp::FindObject(MenuSheets::kCanvas);
    // The menu sheet's backdrop shows while the menu is open.
    lp::GameObject* menuShown = canvas ? canvas->Find(MenuSheets::kMenuSheet + "Bg") : nullptr;
    lp::GameObject* menu = canvas ? canvas->Find(MenuSheets::kMenuSheet + "/Body") : nullptr;
    lp::GameObject* feedback = canvas ? canvas->Find(MenuSheets::kFeedbackSheet + "/Body") : nullptr;
    // A missing feedback sheet is no reason to stop: Beside then returns null and only that step
    // has no arrow.
    if (menuShown == nullptr || menu == nullptr) {
        lp::Log::Error("QuestHelpLeaveReviewAboutGame: the menu has no sheet to guide on");
        return;
    }
    auto* help = menuShown->AddComponent<QuestHelpLeaveReviewAboutGame>();
    help->_indexArrowHamburgerMenu = Arrow(MenuButton(context));
    help->_helpFeedBackBtn = Beside(menu->Find("FeedbackButton"));
    help->_helpFeedPanel = Beside(feedback ? feedback->Find("Stars") : nullptr);
    help->_helpAccount = Beside(menu->Find("AccountButton"));
    help->_helpVkBtn = Beside(menu->Find("CommunityButton"));
    // The community button hides its own arrow once the page is visited.
    if (auto* social = menu->GetComponent<SocialBlock>())
        if (help->_helpVkBtn) social->_indexArrowVkBtn = help->_helpVkBtn->_indexArrowOpenQuests;
    g_menuGuidance = help;
}

void GoToSystemQuest(const std::string& acronym) {
    // Handled before the menu reference is read, so the rename quest works in a scene without the
    // menu.
    if (acronym == QuestConst::QUEST_CHANGE_CHARACTER_NAME) {
        PlayerLinks::Get().OpenProfileChangesCharacterName();
        return;
    }
    QuestHelpLeaveReviewAboutGame* help = g_menuGuidance.get();
    if (help == nullptr) {
        lp::Log::Info("GoToSystemQuest: the menu is not in this scene");
        return;
    }
    if (acronym == QuestConst::QUEST_LEAVE_REVIEW_ABOUT_GAME)
        help->OpenReviewBtn();
    else if (acronym == QuestConst::QUEST_LINK_EMAIL)
        help->OpenLinkAccount();
    else if (acronym == QuestConst::QUEST_SUBSCRIBE_VK)
        help->OpenLinkVkBtn();
    else
        lp::Log::Error("GoToSystemQuest: no guidance for " + acronym);
}
