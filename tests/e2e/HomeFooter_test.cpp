// The home footer of the booted game against the in-process stand-in server: with every panel in
// the build, each feature button opens its panel and reports its screen as the access table of
// the server lets it, and the locked ones show the level they open at.
#include <gtest/gtest.h>

#include <string>

#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "core/OpenPopupAnimation.h"
#include "core/PlayerPrefsSafe.h"
#include "core/ResourcePopupLinks.h"
#include "core/Server.h"
#include "core/SliderPanel.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Localization.h"
#include "platform/services/Services.h"
#include "player/ButtonsStatusesDictionary.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "server/Db.h"
#include "server/GameServer.h"
#include "server/InProcessTransport.h"
#include "story/FooterActivityBlock.h"
#include "tests/support/GameHarness.h"

namespace {

std::int64_t VisitsOf(lp::GameHarness& game, const std::string& scene) {
    return game.server().db().QueryInt("SELECT count(*) FROM visits WHERE scene = ?", scene).value_or(0);
}

// Every shell filled, so every button the access table opens leads somewhere; the game enters the
// home scene at the level with the access table from the server.
void EnterHomeWithEveryPanel(lp::GameHarness& game, int level) {
    lp::GameHarness::GameOptions options;
    options.backend = lp::GameHarness::Backend::InProcessServer;
    game.PrepareGame(options);
    for (const std::string* name : HomePanelNames::kAll) {
        HomePanelRegistry::Register(*name, [](const HomePanelContext& context) {
            lp::GameObject::Create("Row", context.shell.list.get());
        });
    }
    PlayerPrefsSafe::SetString(PlayerConst::DEFAULT_SCENE, "HomeScene");
    PlayerAssetManagement::SavePlayerAsset stored;
    stored._money = 5000;
    stored._health = 90;
    stored._characterlevel = level;
    stored._clientsideData = R"({"DefaultScene":"HomeScene","MemoryLastStep":"finish"})";
    GetDataJsonFormatInPlayerPrefs::SaveDataOneElement(PlayerConst::PLAYER_ASSETS_DATA, stored);

    game.StartGame();
    ASSERT_TRUE(game.RunUntilScene("HomeScene"));
    PlayerAssetManagement::Instance().RestoringFromFile();
    // The first connection probe, the access table from the server and the life-end check.
    game.Run(7);
    ASSERT_TRUE(Server::Instance().IsConnectToServer);
    ASSERT_EQ(ButtonsStatusesDictionary::Instance().BSDictionary->Count(), 13u);
    ASSERT_EQ(PlayerAssetManagement::Instance().PlayerLevel, level);
}

std::string LevelText(int level) {
    return lp::Services::Localization().Get("HomeScene", "tooltip_opens_at_level", {std::to_string(level)});
}

TEST(HomeFooter, EachFeatureButtonOpensItsPanelAsTheServersAccessTableSays) {
    lp::GameHarness game;
    ASSERT_NO_FATAL_FAILURE(EnterHomeWithEveryPanel(game, 2));
    auto* footer = game.Find("FooterActivityBlock")->GetComponent<FooterActivityBlock>();

    // The built-in table the server is seeded from: achievements and rating open at level 2,
    // the tasks at 3, the IQ test at 4 and property at 5.
    namespace N = HomePanelNames;
    const struct {
        const char* button;
        const std::string* panel;
        const char* visit;  // the screen it reports; "": none
        int opensAt;        // 0: open at level 2
    } rows[] = {
        {"HomeCanvas/Footer/scene_job", &N::VacanciesPanel, "scene_job", 0},
        {"HomeCanvas/Footer/scene_education", &N::EducationPanel, "scene_education", 0},
        {"HomeCanvas/Footer/scene_quests", &N::QuestsPanel, "scene_quests", 0},
        {"HomeCanvas/Footer/scene_job_tasks", &N::TaskPanel, "scene_job_tasks", 3},
        {"HomeCanvas/Footer/scene_iq_test", &N::IQTestPanel, "", 4},
        {"HomeCanvas/scene_achievements", &N::MainAchievementsPanel, "", 0},
        {"HomeCanvas/scene_property", &N::PropertyPanel, "", 5},
        {"HomeCanvas/scene_budget", &N::BudgetPanel, "scene_budget", 0},
        {"HomeCanvas/scene_rating", &N::RatingPanel, "scene_rating", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        footer->CloseAllPanel();
        const std::string panel = "HomePanels/" + *row.panel;
        const std::int64_t before = *row.visit ? VisitsOf(game, row.visit) : 0;
        ASSERT_TRUE(game.IsActive(row.button));
        EXPECT_EQ(game.IsActive(std::string(row.button) + "/CloseBg"), row.opensAt != 0);
        EXPECT_FALSE(game.IsActive(std::string(row.button) + "/NoConnectBg"));
        game.Tap(row.button);
        game.Run(0.5);
        if (row.opensAt != 0) {
            // The lock takes the tap and says from which level the feature opens.
            EXPECT_FALSE(game.IsActive(panel));
            const std::string acronym =
                std::string(row.button).substr(std::string(row.button).rfind('/') + 1);
            EXPECT_EQ(game.TextOf("HomeCanvas/Tooltips/Tooltip_" + acronym + "/Text"),
                      LevelText(row.opensAt));
            continue;
        }
        EXPECT_TRUE(game.IsActive(panel));
        EXPECT_TRUE(
            game.Find(panel + "/" + HomePanelShell::kSheetPath)->GetComponent<SliderPanel>()->IsOpen());
        if (*row.visit) {
            EXPECT_EQ(VisitsOf(game, row.visit), before + 1);
        }
        auto* sheet = game.Find(panel + "/" + HomePanelShell::kSheetPath)->GetComponent<SliderPanel>();
        sheet->_isMomentClose = true;
        sheet->ClosePanel();
        game.Run(1);
    }
}

// Offline, a feature that needs the connection and is locked by the level shows both covers, the
// lock above: a tap tells the level, not the missing connection.
TEST(HomeFooter, OfflineALockedFeatureTellsItsLevelFirst) {
    lp::GameHarness game;
    ASSERT_NO_FATAL_FAILURE(EnterHomeWithEveryPanel(game, 2));
    game.serverTransport().SetReachable(false);
    game.Run(6);
    ASSERT_FALSE(Server::Instance().IsConnectToServer);
    const std::string tasks = "HomeCanvas/Footer/scene_job_tasks";
    EXPECT_TRUE(game.IsActive(tasks + "/NoConnectBg"));
    EXPECT_TRUE(game.IsActive(tasks + "/CloseBg"));
    ASSERT_TRUE(game.Tap(tasks));
    game.Run(0.5);
    EXPECT_FALSE(game.IsActive("HomePanels/TaskPanel"));
    EXPECT_EQ(game.TextOf("HomeCanvas/Tooltips/Tooltip_scene_job_tasks/Text"), LevelText(3));
    EXPECT_TRUE(game.Find("HomeCanvas/Tooltips/Tooltip_scene_job_tasks")
                    ->GetComponent<OpenPopupAnimation>()
                    ->IsOpenInfo());
}

// The missing-IQ popup's way to the IQ test is locked below the test's level and says so.
TEST(HomeFooter, TheMissingIqPopupLeadsToTheIqTestOnlyFromItsLevel) {
    lp::GameHarness game;
    ASSERT_NO_FATAL_FAILURE(EnterHomeWithEveryPanel(game, 3));
    const std::string popup = "HomeModals/LinkPopupNoPlayerResource/MainNotEnoughIqPopupWindow";
    const std::string toTest = popup + "/" + HomePanelShell::kListPath + "/Body/Buttons/ToIqTestBtn";
    for (const int level : {3, 4}) {
        SCOPED_TRACE(level);
        PlayerAssetManagement::Instance().PlayerLevel = level;
        ResourcePopupLinks::Get().OpenNotEnoughIQPopupWindow();
        game.Run(1);
        ASSERT_TRUE(game.IsActive(toTest));
        EXPECT_EQ(game.IsActive(toTest + "/CloseBg"), level < 4);
        ASSERT_TRUE(game.Tap(toTest));
        game.Run(1);
        EXPECT_EQ(game.IsActive("HomePanels/IQTestPanel"), level >= 4);
        if (level < 4) {
            EXPECT_EQ(game.TextOf("SnackbarCanvas/Snackbar/MessageText"), LevelText(4));
        }
    }
}

}  // namespace
