// Quests played on the booted game's home scene against the in-process stand-in server: a level
// quest is completed by reaching the level, reported, picked up on the quests sheet and its money
// booked and applied; a report lost while the server was away is kept and replayed.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/HomePanels.h"
#include "core/PlayerPrefsSafe.h"
#include "core/Server.h"
#include "core/SliderPanel.h"
#include "goals/CheckingEndTargetsPlayer.h"
#include "goals/QuestsDirectory.h"
#include "platform/scene/Objects.h"
#include "platform/time/Spawn.h"
#include "platform/ui/Button.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "player/ShopSwitchingCurrency.h"
#include "server/Db.h"
#include "server/GameServer.h"
#include "server/InProcessTransport.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ResumedPlayer.h"

namespace {

const std::string kButton = "HomeCanvas/Footer/scene_quests";
const std::string kPanel = "HomePanels/QuestsPanel";
const std::string kCards = kPanel + "/Panel/Wrapper/Content/ScrollBlock/Mask/Content/QuestCards";
// The built-in catalogue's "reach level 2" quest and its money.
constexpr int kLevel2Quest = 8;
constexpr int kLevel2Money = 300;

class QuestsE2E : public ::testing::Test {
 protected:
    void SetUp() override {
        lp::testing::ResumedPlayer player;
        player.characterId = 2;
        player.level = 1;
        uid = lp::testing::StartResumedPlayer(game, player, 5);
        ASSERT_FALSE(uid.empty());
        ASSERT_TRUE(QuestsDirectory::Instance().QuestsData.Contains(kLevel2Quest));
    }

    // The server's state of the player's quest: 1 completed, 2 claimed, -1 none.
    int ServerState(int questId) { return lp::testing::ServerQuestState(game, uid, questId); }
    void ReachLevel2() {
        PlayerAssetManagement::Instance().AddExperience(150, true, false);
        ASSERT_EQ(PlayerAssetManagement::Instance().PlayerLevel, 2);
        game.Run(3);  // the level check runs 2 s after the level changed
    }

    lp::GameHarness game{lp::GameHarness::Quiet(0.1)};
    std::string uid;
};

TEST_F(QuestsE2E, ALevelQuestIsReportedPickedUpAndItsMoneyBookedAndApplied) {
    ASSERT_TRUE(game.IsActive(kButton));
    EXPECT_EQ(ServerState(kLevel2Quest), -1);
    ReachLevel2();
    EXPECT_EQ(ServerState(kLevel2Quest), 1);

    // The level-up sheet that the level opened goes first.
    if (game.IsActive("HomePanels/NewLevelPanel")) {
        game.Find("HomePanels/NewLevelPanel/" + HomePanelShell::kSheetPath)
            ->GetComponent<SliderPanel>()
            ->ClosePanel();
        game.Run(1.5);
    }
    ASSERT_TRUE(game.Tap(kButton));
    game.Run(1.5);
    ASSERT_TRUE(game.IsActive(kPanel));
    const std::string card = kCards + "/" + std::to_string(kLevel2Quest);
    ASSERT_TRUE(game.IsActive(card));
    EXPECT_EQ(game.TextOf(card + "/TitleT"), "Reach level 2");
    ASSERT_TRUE(game.IsActive(card + "/PickupBtn"));
    // The next level quest is open now, its predecessor no longer in the way once claimed.
    const int money = PlayerAssetManagement::Instance().PlayerMoney;
    ASSERT_TRUE(game.Tap(card + "/PickupBtn"));
    game.Run(1.5);
    EXPECT_EQ(ServerState(kLevel2Quest), 2);
    EXPECT_EQ(PlayerAssetManagement::Instance().PlayerMoney, money + kLevel2Money);
    EXPECT_EQ(game.server().db().QueryInt("SELECT COUNT(*) FROM server_operations WHERE received = 0"), 0);
    EXPECT_FALSE(game.IsActive(card));
    EXPECT_TRUE(game.IsActive(kCards + "/9")) << "the level-3 quest follows";
}

TEST_F(QuestsE2E, ASkillQuestsStartButtonLeadsToItsSkill) {
    ASSERT_TRUE(game.Tap(kButton));
    game.Run(1.5);
    const std::string card = kCards + "/13";  // learn the healthy-eating skill
    ASSERT_TRUE(game.IsActive(card + "/StartBtn"));
    // The card lies further down the list than the sheet shows: pressed as a scrolled list would.
    game.Find(card + "/StartBtn")->GetComponent<lp::Button>()->Invoke();
    game.Run(1.5);
    // Through the profile: the skill's category button is pointed at and opens the skill panel.
    const std::string category =
        "HomePanels/ProfilePlayerPanel/Panel/Wrapper/Content/LifestyleBlock/Nutrition";
    ASSERT_TRUE(game.IsActive(category + "/IndexArrowImageBlock"));
    ASSERT_TRUE(game.Tap(category + "/BlockImage"));
    game.Run(1.5);
    EXPECT_FALSE(game.IsActive(category + "/IndexArrowImageBlock"));
    ASSERT_TRUE(game.IsActive("HomePanels/SkillPanel"));
    lp::GameObject* skill = lp::FindObject("Skill_3");
    ASSERT_NE(skill, nullptr) << "the skill's category is shown";
    EXPECT_TRUE(skill->IsChildOf(game.Find("HomePanels/SkillPanel")));
}

TEST_F(QuestsE2E, TheAdvertQuestsStartButtonOpensTheShopOnItsMoneyTab) {
    auto* tabs = game.Find("HomePanels/ShopPanel")->GetComponentInChildren<ShopSwitchingCurrency>(true);
    ASSERT_NE(tabs, nullptr);
    tabs->OpenDiamonds();  // the tab last used
    ASSERT_TRUE(game.Tap(kButton));
    game.Run(1.5);
    const std::string card = kCards + "/18";  // watch 3 adverts
    ASSERT_TRUE(game.IsActive(card + "/StartBtn"));
    game.Find(card + "/StartBtn")->GetComponent<lp::Button>()->Invoke();
    game.Run(1.5);
    EXPECT_TRUE(game.IsActive("HomePanels/ShopPanel"));
    EXPECT_FALSE(game.Find(kPanel + "/" + HomePanelShell::kSheetPath)->GetComponent<SliderPanel>()->IsOpen());
    EXPECT_TRUE(tabs->_moneyContext->activeSelf());
    EXPECT_FALSE(tabs->_diamondsContext->activeSelf());
}

TEST_F(QuestsE2E, AReportLostWhileTheServerWasAwayIsReplayedAtTheNextStart) {
    game.serverTransport().SetReachable(false);
    ReachLevel2();
    EXPECT_EQ(ServerState(kLevel2Quest), -1);
    EXPECT_EQ(PlayerPrefsSafe::GetString(CheckingEndTargetsPlayer::SAVE_FAIl_COMPLETED_TARGET),
              R"({"Items":[{"quest_id":8}]})");

    // What the next start's checker does when it is created: load the list and replay it.
    game.serverTransport().SetReachable(true);
    game.Run(5);
    auto& checker = CheckingEndTargetsPlayer::Instance();
    checker.LoadingSaveDic();
    lp::Spawn(checker.TargetCompServerRequest());
    game.Run(1);
    EXPECT_EQ(ServerState(kLevel2Quest), 1);
    EXPECT_EQ(PlayerPrefsSafe::GetString(CheckingEndTargetsPlayer::SAVE_FAIl_COMPLETED_TARGET),
              R"({"Items":[]})");
}

}  // namespace
