// The home screen's frame: its feature buttons and what a tap on each opens, the buttons of
// features not in this build, the shop and level-up openers, tooltips, the portrait and the
// header's menu pair.

#include <algorithm>
#include <string>
#include <vector>

#include "core/HomePanelRegistry.h"
#include "core/OpenPopupAnimation.h"
#include "core/PlayerPrefsSafe.h"
#include "core/Server.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "player/PlayerConst.h"
#include "story/HSButtonEvents.h"
#include "story/HSOpenTooltip.h"
#include "story/HSSetPhotoPerson.h"
#include "story/HomeFrame.h"
#include "tests/story/HomeFixture.h"

namespace {

using HomeFrameTest = storytest::HomeTest;
namespace N = HomePanelNames;

std::string ButtonPath(const homeframe::FeatureButton& button) {
    return (button.inFooter ? "HomeCanvas/Footer/" : "HomeCanvas/") + button.acronym;
}

TEST_F(HomeFrameTest, ATapOnEachFeatureButtonOpensItsPanel) {
    const struct {
        const char* acronym;
        const std::string* panel;
        const char* visit;  // "": none
    } rows[] = {
        {"scene_job", &N::VacanciesPanel, "scene_job"},
        {"scene_education", &N::EducationPanel, "scene_education"},
        {"scene_quests", &N::QuestsPanel, "scene_quests"},
        {"scene_job_tasks", &N::TaskPanel, "scene_job_tasks"},
        {"scene_iq_test", &N::IQTestPanel, ""},
        {"scene_achievements", &N::MainAchievementsPanel, ""},
        {"scene_property", &N::PropertyPanel, ""},
        {"scene_budget", &N::BudgetPanel, "scene_budget"},
        {"scene_rating", &N::RatingPanel, "scene_rating"},
    };
    // Online and at a level where every feature of the built-in access table is open.
    Server::Instance().IsConnectToServer = true;
    PlayerAssetManagement::Instance().PlayerLevel = 5;
    PlayerAssetManagement::Instance().PlayerExperience = 0;
    LoadHome();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.acronym);
        const auto& buttons = homeframe::FeatureButtons();
        const auto button = std::find_if(buttons.begin(), buttons.end(),
                                         [&](const auto& b) { return b.acronym == row.acronym; });
        ASSERT_NE(button, buttons.end());
        lp::GameObject* object = game().Find(ButtonPath(*button));
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->tag(), row.acronym);
        ASSERT_TRUE(object->Find("CloseBg") && object->Find("NoConnectBg"));
        // Close whatever the rating left open: it opens over the others.
        footer->CloseAllPanel();
        visits.clear();
        EXPECT_TRUE(game().Tap(ButtonPath(*button)));
        EXPECT_TRUE(Shown(*row.panel));
        EXPECT_TRUE(Sheet(*row.panel)->IsOpen());
        if (*row.visit) {
            ASSERT_FALSE(visits.empty());
            EXPECT_EQ(visits.back(), std::make_pair(std::string(row.visit), true));
        }
        // Down again before the next tap, so nothing covers the buttons.
        Sheet(*row.panel)->_isMomentClose = true;
        Sheet(*row.panel)->ClosePanel();
        game().Run(1);
    }
}

TEST_F(HomeFrameTest, TheButtonsOfFeaturesNotInThisBuildStayHidden) {
    FillShells({&N::VacanciesPanel, &N::EducationPanel, &N::ShopPanel});
    ButtonsStatusesDictionary::Instance().BSDictionary = ButtonsStatusesDictionary::MakeMap({});
    LoadHome();
    game().Run(3);  // the access table loads and the overlays apply it
    for (const auto& button : homeframe::FeatureButtons()) {
        SCOPED_TRACE(button.acronym);
        // The work button needs both of its panels; business and politics have none.
        EXPECT_EQ(game().IsActive(ButtonPath(button)), button.acronym == "scene_education");
    }
    EXPECT_TRUE(game().IsActive("HomeCanvas/Assets/Money/MoneyLink"));
    EXPECT_TRUE(game().IsActive("HomeCanvas/Assets/Diamonds/DiamondsLink"));
    EXPECT_FALSE(game().IsActive("HomeCanvas/Assets/Health/HealthLink"));
    EXPECT_FALSE(game().Exists("HomeCanvas/CharacterIcon") &&
                 game().Find("HomeCanvas/CharacterIcon")->GetComponent<lp::Button>() != nullptr);
}

TEST_F(HomeFrameTest, TheShopOpensOnceAndStaysReachableAfterTheFooterHidIt) {
    LoadHome();
    auto* events = Component<HSButtonEvents>("HomeScene");
    ASSERT_NE(events, nullptr);
    visits.clear();
    events->OpenShopPanel();
    events->OpenShopPanel();
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0], std::make_pair(std::string("scene_shop"), false));
    EXPECT_TRUE(Shown(N::ShopPanel));

    // Another footer panel hides the shop without closing its sheet; the shop links still work.
    footer->OpenEducationPanel();
    ASSERT_FALSE(Shown(N::ShopPanel));
    events->OpenShopPanel();
    EXPECT_TRUE(Shown(N::ShopPanel));

    // Once its sheet is down the shop panel is hidden within a tick.
    Sheet(N::ShopPanel)->_isMomentClose = true;
    Sheet(N::ShopPanel)->ClosePanel();
    game().Run(0.04);
    EXPECT_FALSE(Shown(N::ShopPanel));
}

TEST_F(HomeFrameTest, AnEmptyShopOrLevelUpShellOnlySaysSo) {
    FillShells({&N::EducationPanel});
    LoadHome();
    auto* events = Component<HSButtonEvents>("HomeScene");
    visits.clear();
    events->OpenShopPanel();
    events->OpenNewLevelPanel();
    EXPECT_FALSE(Shown(N::ShopPanel));
    EXPECT_FALSE(Shown(N::NewLevelPanel));
    EXPECT_TRUE(visits.empty());
    EXPECT_EQ(game().CountLog(lp::LogType::Info, "ShopPanel is not in this build"), 1);
    EXPECT_EQ(game().CountLog(lp::LogType::Info, "NewLevelPanel is not in this build"), 1);
}

TEST_F(HomeFrameTest, AReopenedTooltipGetsItsFullTime) {
    ButtonsStatusesDictionary::Instance().BSDictionary = ButtonsStatusesDictionary::MakeMap({});
    LoadHome();
    auto* opener = Component<HSOpenTooltip>("HomeCanvas/Footer/scene_education/CloseBg");
    ASSERT_NE(opener, nullptr);
    OpenPopupAnimation* tooltip = opener->_tooltip.get();
    opener->OpenTooltip();
    game().Run(1.5);
    EXPECT_TRUE(tooltip->IsOpenInfo());
    // Another tooltip closes this one; opening this one again starts its wait anew.
    Component<HSOpenTooltip>("HomeCanvas/scene_budget/CloseBg")->OpenTooltip();
    EXPECT_FALSE(tooltip->IsOpenInfo());
    opener->OpenTooltip();
    game().Run(1.0);  // past the first opening's 2 s
    EXPECT_TRUE(tooltip->IsOpenInfo());
    game().Run(1.2);
    EXPECT_FALSE(tooltip->IsOpenInfo());
}

TEST_F(HomeFrameTest, TheButtonsAndThePortraitDrawTheirPictures) {
    PlayerPrefsSafe::SetString(PlayerConst::CHARACTER_IMAGE_NAME, "appearance_euroman");
    LoadHome();
    game().RunFrames(2);
    for (const auto& button : homeframe::FeatureButtons()) {
        SCOPED_TRACE(button.acronym);
        auto* icon = Component<lp::Image>(ButtonPath(button) + "/Icon");
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->hasSprite());
        EXPECT_EQ(icon->color().a, 1.0f) << "a picture shown fully transparent";
    }
    EXPECT_EQ(Component<lp::Image>("HomeCanvas/PersonImage")->color().a, 1.0f);
}

TEST_F(HomeFrameTest, ThePortraitFollowsTheAppearanceAndKeepsItsPictureWithoutOne) {
    PlayerPrefsSafe::SetString(PlayerConst::CHARACTER_IMAGE_NAME, "");
    LoadHome();
    game().RunFrames(2);
    auto* person = Component<lp::Image>("HomeCanvas/PersonImage");
    auto* icon = Component<lp::Image>("HomeCanvas/CharacterIcon");
    EXPECT_FALSE(person->hasSprite());

    PlayerPrefsSafe::SetString(PlayerConst::CHARACTER_IMAGE_NAME, "appearance_euroman");
    game().RunFrames(2);
    const std::string folder = HSSetPhotoPerson::kFolder + "default/appearance_euroman";
    EXPECT_EQ(person->sprite(), folder);
    EXPECT_EQ(icon->sprite(), folder + "_icon");

    // A profession without its own pictures leaves the ones shown.
    UserHRRecordsModel::Data job;
    job.profession_acronym = "profession_without_pictures";
    JobDictionary::Instance().UserHRRecordsData[0] = job;
    game().RunFrames(2);
    EXPECT_EQ(person->sprite(), folder);
    EXPECT_EQ(icon->sprite(), folder + "_icon");
}

TEST_F(HomeFrameTest, TheMenuBuilderGetsTheHeadersPairAfterTheShells) {
    bool sawPair = false;
    bool sawShells = false;
    HomePanelRegistry::Register(N::Menu, [&](const HomePanelContext& context) {
        sawPair = context.home.menuBtnBurger && context.home.menuBtnClose && context.shell.name.empty();
        sawShells = static_cast<bool>(context.home.Shell(N::ShopPanel).sheet);
        context.home.menuBtnBurger->SetActive(true);
    });
    LoadHome();
    EXPECT_TRUE(sawPair);
    EXPECT_TRUE(sawShells);
    EXPECT_TRUE(game().IsActive("HomeCanvas/MenuBtnBurger"));
    EXPECT_FALSE(game().IsActive("HomeCanvas/MenuBtnClose"));
}

}  // namespace
