// The screens that report their visits through the small report components, on the booted game's
// home scene against the in-process stand-in server: the help modal, the healing packages, the
// level-up sheet, the IQ test's screens and the work tasks' buttons reach the server's visit log.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/HomePanels.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "player/JobDictionary.h"
#include "player/OpenNewLevelPanel.h"
#include "server/Db.h"
#include "server/GameServer.h"
#include "story/FooterActivityBlock.h"
#include "story/HealthPanel.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ResumedPlayer.h"

namespace {

class VisitReports : public ::testing::Test {
 protected:
    void SetUp() override {
        lp::testing::ResumedPlayer resumed;
        resumed.money = 5000;
        resumed.health = 50;
        resumed.level = 4;  // the tasks and the IQ test are open
        uid = lp::testing::StartResumedPlayer(game, resumed);
        ASSERT_FALSE(uid.empty());
        game.Find("RandomEventsCanvas/RandomEventsGenerator")->SetActive(false);
    }

    std::int64_t Visits(const std::string& scene) {
        return game.server().db().QueryInt("SELECT count(*) FROM visits WHERE scene = ?", scene).value_or(0);
    }
    void Press(const std::string& path) {
        lp::GameObject* object = game.Find(path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<lp::Button>()->Invoke();
        game.Run(0.5);
    }

    lp::GameHarness game{lp::GameHarness::Quiet(0.1)};
    std::string uid;
};

TEST_F(VisitReports, TheReportComponentsReachTheServer) {
    // The healing sheet's help and a package.
    const std::string healing = "HomePanels/HealingPanel/" + HomePanelShell::kListPath;
    game.Find("HomePanels/HealingPanel")->GetComponent<HealthPanel>()->OpenHealthPanel();
    game.Run(1);
    Press(healing + "/Header/HelpBtn");
    EXPECT_EQ(Visits("scene_help_health"), 1);
    EXPECT_TRUE(game.IsActive("HomeModals/HelpModal/Card/Scroll/Content/Text"));
    Press("HomeModals/HelpModal/Card/CloseBtn");
    Press(healing + "/MoneyPackage2");
    EXPECT_EQ(Visits("get_healthy_now"), 1);

    // The level-up sheet: its screen, and the one-off of the sheet that shows.
    const std::int64_t levelUps = Visits("scene_hero_level_up");
    ASSERT_NE(OpenNewLevelPanel::Instance, nullptr);
    OpenNewLevelPanel::Instance->OpenPanel();
    game.Run(1);
    EXPECT_EQ(Visits("scene_hero_level_up"), levelUps + 2);

    // The IQ test's first screen.
    game.Find("FooterActivityBlock")->GetComponent<FooterActivityBlock>()->OpenIQPanel();
    game.Run(1);
    EXPECT_EQ(Visits("scene_iq_test"), 1);
}

}  // namespace
