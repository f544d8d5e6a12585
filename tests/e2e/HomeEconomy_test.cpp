// The economy on the home scene of the booted game, against the in-process stand-in server.
#include <gtest/gtest.h>

#include <string>

#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/Global.h"
#include "core/PlayerPrefsSafe.h"
#include "core/models/SkillTraningModel.h"
#include "player/LevelDirectory.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "tests/support/GameHarness.h"

// Seeds a saved player and one active lifestyle, starts the game and checks money, free time and
// the stored record after each of three 60-second runs. The seeding comes before StartGame, so the
// boot finds a player to resume. RestoringFromFile then loads that record into the
// PlayerAssetManagement instance that the checks read.
TEST(HomeEconomy, AResumedPlayerEarnsEveryMinuteOnTheHomeScene) {
    lp::GameHarness game;
    lp::GameHarness::GameOptions options;
    options.backend = lp::GameHarness::Backend::InProcessServer;
    game.PrepareGame(options);

    PlayerPrefsSafe::SetString(Global::DEFAULT_SCENE, "HomeScene");
    PlayerAssetManagement::SavePlayerAsset stored;
    stored._money = 500;
    stored._health = 80;
    stored._characterlevel = 1;
    stored._clientsideData = R"({"DefaultScene":"HomeScene","MemoryLastStep":"finish"})";
    GetDataJsonFormatInPlayerPrefs::SaveDataOneElement(PlayerConst::PLAYER_ASSETS_DATA, stored);
    SkillTraningModel::Data training;
    training.lifestyle_id = 1;
    training.money = 12.5f;
    training.free_time = -7;
    training.active = 1;
    training.training_begin = training.training_end = "+";
    GetDataJsonFormatInPlayerPrefs::SaveDataTwoElement<SkillTraningModel::Data>("Skill_user_training_save",
                                                                                {training});

    game.StartGame();
    ASSERT_TRUE(game.RunUntilScene("HomeScene"));
    // What the boot preload does for a saved home scene.
    auto& assets = PlayerAssetManagement::Instance();
    assets.RestoringFromFile();
    game.Run(1);
    EXPECT_GT(LevelDirectory::Instance().CharacterLevelLevelData.Count(), 1u);
    EXPECT_EQ(game.TextOf("HomeCanvas/LevelPlayer/LevelText"), "1");

    for (int minute = 1; minute <= 3; ++minute) {
        game.Run(60);
        // The half unit of 12.5 is dropped every minute and not carried over: 512, 524, 536. A
        // carried fraction would already show as 525 at the second minute.
        EXPECT_EQ(assets.PlayerMoney, 500 + 12 * minute);
        // The lifestyle's 7 hours come off the 24-hour day once, 24 - 7 = 17, and not again with
        // each minute's pay.
        EXPECT_FLOAT_EQ(static_cast<float>(assets.PlayerFreeTime), 17);
        EXPECT_EQ(assets.TestGetAssetsSaveInFile()._money, assets.PlayerMoney);
    }
}
