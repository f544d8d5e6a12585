// The IQ test played by taps on the booted game's home scene against the in-process stand-in
// server: a player opens the sheet from the footer, answers one question right, one wrong and
// pays for the retry through the home's diamond confirmation, lets the third run out of time,
// and the record raises the IQ and reaches the server.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/PlayerPrefsSafe.h"
#include "core/Server.h"
#include "development/IQTestDirectory.h"
#include "development/SavingIQTest.h"
#include "platform/services/IClock.h"
#include "platform/services/Services.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "server/Db.h"
#include "server/GameServer.h"
#include "tests/support/GameHarness.h"

namespace {

const std::string kSheet = "HomePanels/IQTestPanel/Panel/Wrapper/Content/ScrollBlock/Mask/Content/IQTest/";

class IQTestE2E : public ::testing::Test {
 protected:
    // A level-4 player the server made earlier, resumed on the home scene.
    void SetUp() override {
        lp::GameHarness::GameOptions options;
        options.backend = lp::GameHarness::Backend::InProcessServer;
        game.PrepareGame(options);
        clock = std::make_shared<lp::ManualClock>();
        lp::Services::SetClock(clock);
        const auto reply = game.server().HandleBody("method=createGuest");
        uid = nlohmann::json::parse(reply.body)["data"]["uid"].get<std::string>();
        game.server().db().Run(
            "UPDATE users SET money = 5000, health = 90, diamonds = 100, character_level_id = 4 WHERE uid = "
            "?",
            uid);
        PlayerPrefsSafe::SetString(PlayerConst::PLAYER_UID, uid);
        PlayerPrefsSafe::SetString(PlayerConst::DEFAULT_SCENE, "HomeScene");
        PlayerAssetManagement::SavePlayerAsset stored;
        stored._money = 5000;
        stored._diamonds = 100;
        stored._health = 90;
        stored._freeTime = 24;
        stored._iqAttempts = 3;
        stored._characterlevel = 4;
        stored._clientsideData = R"({"DefaultScene":"HomeScene","MemoryLastStep":"finish"})";
        GetDataJsonFormatInPlayerPrefs::SaveDataOneElement(PlayerConst::PLAYER_ASSETS_DATA, stored);

        game.StartGame();
        ASSERT_TRUE(game.RunUntilScene("HomeScene"));
        PlayerAssetManagement::Instance().RestoringFromFile();
        Pass(7);
        ASSERT_TRUE(Server::Instance().IsConnectToServer);
    }

    // Play time and the device clock together.
    void Pass(double seconds) {
        for (double done = 0; done < seconds - 1e-9; done += 0.05) {
            clock->Advance(0.05);
            game.Run(0.05);
        }
    }

    // The answer button of the question on screen, right or wrong.
    std::string AnswerButton(bool right) const {
        const auto* answers = IQTestDirectory::Instance().IQAnswerData.Find(SavingIQTest::SaveD->id);
        for (std::size_t i = 0; answers && i < answers->size(); ++i) {
            if (((*answers)[i].Answer == 1) == right)
                return kSheet + "Running/Answers/Answer_" + std::to_string(i + 1);
        }
        return "";
    }

    int ServerCategory(int category) {
        auto st = game.server().db().Query(
            "SELECT p.value FROM achievement_progress p JOIN users u ON u.id = p.user_id "
            "WHERE u.uid = ? AND p.acategory_id = ?",
            uid, category);
        return st.Step() ? static_cast<int>(st.Int(0)) : -1;
    }

    lp::GameHarness game{lp::GameHarness::Quiet(0.05)};
    std::shared_ptr<lp::ManualClock> clock;
    std::string uid;
};

TEST_F(IQTestE2E, RightWrongAndExpiredAnswersEndInARecordOnTheServer) {
    PlayerAssetManagement& assets = PlayerAssetManagement::Instance();
    ASSERT_TRUE(game.IsActive("HomeCanvas/Footer/scene_iq_test"));
    ASSERT_TRUE(game.Tap("HomeCanvas/Footer/scene_iq_test"));
    Pass(1);
    ASSERT_TRUE(game.IsActive(kSheet + "Preview"));
    EXPECT_TRUE(game.IsActive("HomePanels/IQTestPanel/Panel/IQBg"));
    EXPECT_EQ(game.TextOf(kSheet + "Preview/AttemptsCount"), "3");
    EXPECT_EQ(game.TextOf(kSheet + "Preview/AttemptsLabel"), "attempts");
    EXPECT_EQ(assets.PlayerIQ(), 0);

    ASSERT_TRUE(game.Tap(kSheet + "Preview/StartButton"));
    ASSERT_TRUE(SavingIQTest::SaveD.has_value());
    EXPECT_EQ(assets.PlayerIqAttempts, 2);
    EXPECT_EQ(game.TextOf(kSheet + "Running/QuestionNumber"), "Question 1");

    // Right: points for the seconds left, and a reward window that pays.
    const int money = assets.PlayerMoney;
    ASSERT_TRUE(game.Tap(AnswerButton(true)));
    Pass(1.5);
    ASSERT_TRUE(game.IsActive(kSheet + "RewardWindow"));
    const int scored = SavingIQTest::SaveD->allPoint;
    EXPECT_GT(scored, 0);
    EXPECT_GT(assets.PlayerMoney, money);
    ASSERT_TRUE(game.Tap(kSheet + "RewardWindow/NextButton"));
    EXPECT_EQ(game.TextOf(kSheet + "Running/QuestionNumber"), "Question 2");

    // Wrong: the retry offer, paid through the home's diamond confirmation.
    const int wrongId = SavingIQTest::SaveD->id;
    ASSERT_TRUE(game.Tap(AnswerButton(false)));
    Pass(2.1);
    ASSERT_TRUE(game.IsActive(kSheet + "RetryOffer"));
    EXPECT_EQ(game.TextOf(kSheet + "RetryOffer/PriceButton/Price"), "50");
    ASSERT_TRUE(game.Tap(kSheet + "RetryOffer/PriceButton"));
    Pass(1.1);
    EXPECT_EQ(game.TextOf("HomeModals/OffDiamondsConfirmModal/Card/Title").find("50") != std::string::npos,
              true);
    ASSERT_TRUE(game.Tap("HomeModals/OffDiamondsConfirmModal/Card/OkBtn"));
    Pass(0.2);
    EXPECT_EQ(assets.PlayerDiamonds, 50);
    ASSERT_TRUE(SavingIQTest::SaveD.has_value());
    EXPECT_NE(SavingIQTest::SaveD->id, wrongId);
    EXPECT_EQ(SavingIQTest::SaveD->priceNextTo, 1);
    EXPECT_EQ(game.TextOf(kSheet + "Running/QuestionNumber"), "Question 3");

    // Expired: the record ends the test.
    Pass(SavingIQTest::SaveD->solutionSecondsMax + 2);
    EXPECT_FALSE(SavingIQTest::SaveD.has_value());
    EXPECT_TRUE(game.IsActive(kSheet + "NewRecord"));
    EXPECT_EQ(game.TextOf(kSheet + "NewRecord/Total"), std::to_string(scored));
    Pass(1);
    EXPECT_EQ(assets.PlayerIQ(), scored);
    EXPECT_EQ(assets.PlayerDiamonds, 75);
    EXPECT_EQ(assets.PlayerIqAttempts, 7);
    EXPECT_EQ(ServerCategory(19), scored);
    const auto user = nlohmann::json::parse(game.server().HandleBody("method=getUser&uid=" + uid).body);
    EXPECT_EQ(user["data"]["iq"].get<int>(), scored);
}

}  // namespace
