// The same stretch of play on the home scene against the in-process stand-in server, once in the
// usual frames of 1/60 s with fixed ticks of 0.02 s and once in frames and fixed ticks of 0.25 s
// (as long headless runs play): every economy minute runs in both and the player ends alike.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/Server.h"
#include "core/models/SkillTraningModel.h"
#include "platform/scene/SceneManager.h"
#include "player/PlayerAssetManagement.h"
#include "server/Db.h"
#include "server/GameServer.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ResumedPlayer.h"

namespace {

struct Figures {
    int money = 0;
    double health = 0;
    double freeTime = 0;
    std::int64_t serverMoney = 0;
};

// A resumed guest of character 2 with one lifestyle that costs money and health each minute.
Figures Play(double frameSeconds, double fixedStep, double seconds) {
    lp::GameHarness::Options screen;
    screen.echoLog = false;
    screen.frameSeconds = frameSeconds;
    screen.fixedStep = fixedStep;
    lp::GameHarness game(screen);
    lp::GameHarness::GameOptions options;
    options.backend = lp::GameHarness::Backend::InProcessServer;
    game.PrepareGame(options);
    lp::testing::ResumedPlayer player;
    player.money = 500;
    player.level = 1;
    player.characterId = 2;
    player.appearance = "appearance_euroman";
    const std::string uid = lp::testing::SeedResumedPlayer(game, player);
    SkillTraningModel::Data training;
    training.lifestyle_id = 1;
    training.money = -5;
    training.health = -0.25f;
    training.free_time = -7;
    training.active = 1;
    training.training_begin = training.training_end = "+";
    GetDataJsonFormatInPlayerPrefs::SaveDataTwoElement<SkillTraningModel::Data>("Skill_user_training_save",
                                                                                {training});
    game.StartGame();
    EXPECT_TRUE(game.RunUntilScene("HomeScene"));
    PlayerAssetManagement::Instance().RestoringFromFile();
    game.Run(seconds);
    EXPECT_TRUE(Server::Instance().IsConnectToServer);
    EXPECT_EQ(lp::SceneManager::ActiveSceneName(), "HomeScene");
    const auto& assets = PlayerAssetManagement::Instance();
    return {assets.PlayerMoney, assets.PlayerHealth, assets.PlayerFreeTime,
            game.server().db().QueryInt("SELECT money FROM users WHERE uid = ?", uid).value_or(-1)};
}

TEST(PlaySteps, QuarterSecondStepsPlayTheSameMinutesAsTheUsualOnes) {
    // Ten minutes and a little, so the last minute's push has reached the server.
    constexpr double kSeconds = 10 * 60 + 5;
    const Figures usual = Play(1.0 / 60, 0.02, kSeconds);
    const Figures coarse = Play(0.25, 0.25, kSeconds);
    EXPECT_LT(usual.money, 500) << "the minutes ran";
    EXPECT_EQ(coarse.money, usual.money);
    EXPECT_NEAR(coarse.health, usual.health, 1e-3);
    EXPECT_NE(usual.health, 90) << "health moved each minute";
    EXPECT_NEAR(coarse.freeTime, usual.freeTime, 1e-6);
    EXPECT_EQ(coarse.serverMoney, usual.serverMoney);
    EXPECT_EQ(usual.serverMoney, usual.money);
}

}  // namespace
