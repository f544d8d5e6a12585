// Skills played by taps on the booted game's home scene against the in-process stand-in server:
// character 2 studies a skill from the self-development popup, the device clock runs its study
// time out, the player makes it the active lifestyle of its category, another study is finished
// at once through the diamond confirmation, and a study that ends while the server is away is
// reported once it is back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "career/JPLoadUserHRRecords.h"
#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/PlayerPrefsSafe.h"
#include "core/Server.h"
#include "development/ControllerToRegServerSkill.h"
#include "development/SkillDirectory.h"
#include "development/SkillLoadUser.h"
#include "platform/services/IClock.h"
#include "platform/services/Services.h"
#include "player/LifeStylesDictionary.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "server/Db.h"
#include "server/GameServer.h"
#include "server/InProcessTransport.h"
#include "story/FooterActivityBlock.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ResumedPlayer.h"

namespace {

const std::string kList = "HomePanels/SkillPanel/Panel/Wrapper/Content/ScrollBlock/Mask/Content";
const std::string kSkillBlock = "HomePanels/ProgressPanel/Window/SortBlock/SkillBlock";

std::string Card(int lifestyleId) { return kList + "/Skill_" + std::to_string(lifestyleId); }

class SkillsE2E : public ::testing::Test {
 protected:
    // A guest the server made earlier with character 2 bound, resumed on the home scene at level 1.
    void SetUp() override {
        // The employment record's loader comes with the jobs; without it the economy would wait.
        JPLoadUserHRRecords::isLoadUserData = true;

        lp::GameHarness::GameOptions options;
        options.backend = lp::GameHarness::Backend::InProcessServer;
        game.PrepareGame(options);
        clock = std::make_shared<lp::ManualClock>(*lp::DateTime::FromParts(2026, 3, 10, 9, 0, 0));
        lp::Services::SetClock(clock);
        const auto reply = game.server().HandleBody("method=createGuest");
        uid = nlohmann::json::parse(reply.body)["data"]["uid"].get<std::string>();
        game.server().db().Run("UPDATE users SET money = 5000, health = 90 WHERE uid = ?", uid);
        ASSERT_NE(game.server()
                      .HandleBody("method=setUserCharacterID&uid=" + uid + "&character_id=2")
                      .body.find("\"status\":1"),
                  std::string::npos);
        lp::testing::ResumedPlayer player;
        player.diamonds = 0;
        player.level = 1;
        player.characterId = 2;
        lp::testing::StoreResumedPlayer(uid, player);
        // The connection probe, the catalogues and the player's trainings from the server.
        ASSERT_TRUE(lp::testing::EnterHome(game));
        ASSERT_TRUE(SkillLoadUser::IsLoadingData);
    }

    // The server's row of this player's training: "running", "ended", "none"; and its active flag.
    std::string ServerState(int lifestyleId, int* active = nullptr) {
        auto st = game.server().db().Query(
            "SELECT t.training_end, t.active FROM skill_trainings t JOIN users u ON u.id = t.user_id "
            "WHERE u.uid = ? AND t.lifestyle_id = ?",
            uid, lifestyleId);
        if (!st.Step()) return "none";
        if (active) *active = static_cast<int>(st.Int(1));
        return st.Text(0).empty() ? "running" : "ended";
    }

    const SkillTraningModel::Data* Training(int lifestyleId) {
        return LifeStylesDictionary::Instance().TrainingUserSkill.Find(lifestyleId);
    }

    // Opens the popup and follows the skill block's go button to the skill panel.
    void GoFromThePopup(const std::string& skillName) {
        ASSERT_TRUE(game.Tap("HomeCanvas/SelfDevelopmentButton"));
        game.Run(1.5);
        ASSERT_TRUE(game.IsActive(kSkillBlock + "/StartBlock"));
        EXPECT_EQ(game.TextOf(kSkillBlock + "/StartBlock/Name"), skillName);
        ASSERT_TRUE(game.Tap(kSkillBlock + "/StartBlock/GoToButton"));
        game.Run(1.5);
        ASSERT_TRUE(game.IsActive("HomePanels/SkillPanel"));
    }

    lp::GameHarness game{lp::GameHarness::Quiet(0.1)};
    std::shared_ptr<lp::ManualClock> clock;
    std::string uid;
};

TEST_F(SkillsE2E, CharacterTwoStudiesASkillFromThePopupAndMakesItTheActiveLifestyle) {
    // The starting lifestyles came from the server; home cooking is the first skill to study.
    ASSERT_NE(Training(1), nullptr);
    EXPECT_EQ(Training(1)->active, 1);
    EXPECT_EQ(game.TextOf("HomeCanvas/SelfDevelopmentButton/MarkerProgress/Count"), "0/3")
        << "the education, skill and master-class tracks have something to start";
    GoFromThePopup("\"Home cooking\"");
    EXPECT_FALSE(game.IsActive("HomePanels/ProgressPanel")) << "the popup closes on the way";
    ASSERT_TRUE(game.IsActive(Card(2)));
    EXPECT_TRUE(game.IsActive(Card(1) + "/SelectedElement"))
        << "fast food is the category's active lifestyle";
    ASSERT_TRUE(game.Tap(Card(2) + "/Buttons/StudyBtn"));
    game.Run(1);
    ASSERT_NE(Training(2), nullptr);
    EXPECT_EQ(ServerState(2), "running");
    EXPECT_TRUE(game.IsActive(Card(2) + "/StudyStateBlock"));
    // Fifteen whole minutes to go: 15 + 1 diamonds.
    EXPECT_EQ(game.TextOf(Card(2) + "/Buttons/FastLearnedBtn/Price"), "16");

    // Fifteen minutes on the device clock; the next second's check ends it and reports it.
    clock->Advance(15 * 60 + 1);
    game.Run(2);
    ASSERT_TRUE(Training(2)->is_training_end());
    EXPECT_EQ(Training(2)->active, 0);
    EXPECT_EQ(ServerState(2), "ended");
    ASSERT_TRUE(game.IsActive(Card(2) + "/Buttons/SelectBtn"));

    const int totalBefore = PlayerAssetManagement::Instance().TotalMoneyValue;
    ASSERT_TRUE(game.Tap(Card(2) + "/Buttons/SelectBtn"));
    game.Run(1);
    EXPECT_EQ(Training(2)->active, 1);
    EXPECT_EQ(Training(1)->active, 0);
    int active = -1;
    EXPECT_EQ(ServerState(2, &active), "ended");
    EXPECT_EQ(active, 1);
    ServerState(1, &active);
    EXPECT_EQ(active, 0);
    // Home cooking costs 6 a minute where fast food cost 4.
    EXPECT_EQ(PlayerAssetManagement::Instance().TotalMoneyValue, totalBefore - 2);
    EXPECT_TRUE(game.IsActive(Card(2) + "/SelectedElement"));
    EXPECT_FALSE(game.IsActive(Card(1) + "/SelectedElement"));
}

TEST_F(SkillsE2E, AStudyEndedOfflineWaitsAndTheNextPassReportsIt) {
    // Home cooking first, so that the popup's next skill is short sleep.
    GoFromThePopup("\"Home cooking\"");
    ASSERT_TRUE(game.Tap(Card(2) + "/Buttons/StudyBtn"));
    game.Run(1);
    clock->Advance(15 * 60 + 1);
    game.Run(2);
    ASSERT_TRUE(Training(2)->is_training_end());
    game.Find("FooterActivityBlock")->GetComponent<FooterActivityBlock>()->CloseAllPanel();
    game.Run(2);

    game.serverTransport().SetReachable(false);
    GoFromThePopup("\"Short sleep\"");
    ASSERT_TRUE(game.IsActive(Card(10)));
    ASSERT_TRUE(game.Tap(Card(10) + "/Buttons/StudyBtn"));
    game.Run(1);
    ASSERT_NE(Training(10), nullptr);
    clock->Advance(10 * 60 + 1);
    game.Run(2);
    EXPECT_TRUE(Training(10)->is_training_end()) << "the study ends on the device without the server";
    EXPECT_EQ(ServerState(10), "none");

    // Back online, the next 20-second pass sends the start and then the end.
    game.serverTransport().SetReachable(true);
    game.Run(21);
    EXPECT_EQ(ServerState(10), "ended");
}

TEST_F(SkillsE2E, FastLearningThroughTheDiamondConfirmationChargesOnceAndReportsTheEnd) {
    GoFromThePopup("\"Home cooking\"");
    ASSERT_TRUE(game.Tap(Card(2) + "/Buttons/StudyBtn"));
    game.Run(1.5);
    clock->Advance(5 * 60);  // ten minutes still to go: 10 + 1 diamonds
    game.Run(1.5);
    PlayerAssetManagement::Instance().PlayerDiamonds = 30;
    ASSERT_TRUE(game.Tap(Card(2) + "/Buttons/FastLearnedBtn"));
    game.Run(1.5);
    ASSERT_TRUE(game.Tap("HomeModals/OffDiamondsConfirmModal/Card/OkBtn"));
    game.Run(1.5);
    ASSERT_TRUE(Training(2)->is_training_end());
    EXPECT_EQ(PlayerAssetManagement::Instance().PlayerDiamonds, 19);
    EXPECT_EQ(ServerState(2), "ended");
    EXPECT_TRUE(game.IsActive(Card(2) + "/Buttons/SelectBtn"));
    EXPECT_FALSE(game.IsActive(Card(2) + "/Buttons/FastLearnedBtn")) << "nothing left to speed up";
}

}  // namespace
