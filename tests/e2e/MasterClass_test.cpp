// Master classes played by taps on the booted game's home scene against the in-process stand-in
// server: character 2 opens the master-class panel of its fast-food lifestyle, studies level 1,
// finishes it at once for diamonds, and the server holds both reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ConvertTime.h"
#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/PlayerPrefsSafe.h"
#include "core/Server.h"
#include "development/MClassOpenPanel.h"
#include "development/MasterClassLogicBtn.h"
#include "development/MasterClassSaveServerUser.h"
#include "platform/services/Culture.h"
#include "platform/services/IClock.h"
#include "platform/services/Services.h"
#include "player/LifeStylesDictionary.h"
#include "player/MClassCharacterIdDirectory.h"
#include "player/NewLevelBtnUI.h"
#include "player/OpenNewLevelPanel.h"
#include "player/PPPlayerEvents.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "server/Db.h"
#include "server/GameServer.h"
#include "server/InProcessTransport.h"
#include "story/FooterActivityBlock.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ResumedPlayer.h"

namespace {

const std::string kList = "HomePanels/MasterClassPanel/Panel/Wrapper/Content/ScrollBlock/Mask/Content";

std::string Card(int id) { return kList + "/MasterClass_" + std::to_string(id); }

class MasterClassE2E : public ::testing::Test {
 protected:
    // A guest of character 2 the server made earlier, resumed on the home scene at level 1.
    void SetUp() override {
        lp::testing::ResumedPlayer player;
        player.diamonds = 30;
        player.level = 1;
        player.characterId = 2;
        // The connection probe, the catalogue bands and the player's levels from the server.
        uid = lp::testing::StartResumedPlayer(game, player);
        ASSERT_FALSE(uid.empty());
    }

    // The server's row of the level: "none", "running" or "ended".
    std::string ServerState(int id) {
        auto st = game.server().db().Query(
            "SELECT m.training_end FROM mclass_trainings m JOIN users u ON u.id = m.user_id "
            "WHERE u.uid = ? AND m.mclass_level_id = ?",
            uid, id);
        if (!st.Step()) return "none";
        return st.Text(0).empty() ? "running" : "ended";
    }

    lp::GameHarness game{lp::GameHarness::Quiet(0.1)};
    std::string uid;
};

TEST_F(MasterClassE2E, CharacterTwoStudiesLevelOneAndFinishesItAtOnce) {
    const auto* table = MClassCharacterIdDirectory::Instance().GetMClassCurrentCharacterId();
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->Find(201), nullptr);

    // The way the level-up sheet and the skill panel's improve button open it.
    OpenNewLevelPanel::Links::Get().OpenMasterClass(201, false);
    game.Run(1.5);
    ASSERT_TRUE(game.IsActive("HomePanels/MasterClassPanel"));
    ASSERT_TRUE(game.IsActive(Card(201)));
    EXPECT_TRUE(game.IsActive(Card(202) + "/InfoBlockNextToMc"));
    EXPECT_EQ(game.TextOf(Card(201) + "/FastLearnBtn/Price"), "10");

    ASSERT_TRUE(game.Tap(Card(201) + "/StudyBtn"));
    game.Run(1);
    EXPECT_EQ(ServerState(201), "running");
    ASSERT_TRUE(game.IsActive(Card(201) + "/StudyStateBlock"));
    EXPECT_FALSE(game.IsActive(Card(201) + "/StudyBtn"));

    auto& assets = PlayerAssetManagement::Instance();
    const int diamonds = assets.PlayerDiamonds;
    const double experience = assets.PlayerExperience;
    ASSERT_TRUE(game.Tap(Card(201) + "/FastLearnBtn"));
    game.Run(1.5);
    ASSERT_TRUE(game.IsActive("HomeModals/OffDiamondsConfirmModal"));
    // Ten minutes just begun: the whole minutes left plus one.
    const int price = MasterClassLogicBtn::GetPriceDiamondsFastLearned(201);
    EXPECT_TRUE(price == 10 || price == 11) << price;
    ASSERT_TRUE(game.Tap("HomeModals/OffDiamondsConfirmModal/Card/OkBtn"));
    game.Run(2);
    EXPECT_EQ(assets.PlayerDiamonds, diamonds - price);
    // The tutorial's class gives the first level's whole threshold: level 2 with nothing over.
    EXPECT_EQ(assets.PlayerLevel, 2);
    EXPECT_DOUBLE_EQ(assets.PlayerExperience, experience + 50 - 50);
    const std::string message = game.TextOf("SnackbarCanvas/Snackbar/MessageText");
    EXPECT_FALSE(message.empty());
    EXPECT_NE(message, "mclass_end_learn");
    EXPECT_EQ(ServerState(201), "ended");
    // The level-up sheet takes the master classes' place; opened again they go on at level 2.
    EXPECT_FALSE(game.IsActive("HomePanels/MasterClassPanel"));
    OpenNewLevelPanel::Links::Get().OpenMasterClass(202, false);
    game.Run(1.5);
    EXPECT_FALSE(game.Exists(Card(201)));
    ASSERT_TRUE(game.IsActive(Card(202)));
    EXPECT_TRUE(game.IsActive(Card(202) + "/InfoBlock"));
    const auto& queues = MasterClassSaveServerUser::Instance();
    EXPECT_FALSE(queues.Starts().IsUnsent(201));
    EXPECT_FALSE(queues.Ends().IsUnsent(201));

    // The completion check and the resend pass grant and send nothing more.
    game.Run(25);
    EXPECT_EQ(assets.PlayerLevel, 2);
    EXPECT_DOUBLE_EQ(assets.PlayerExperience, experience + 50 - 50);
    EXPECT_EQ(assets.PlayerDiamonds, diamonds - price);
}

// The profile follows the master classes: fast learning opens it, and a level that ends while it
// is open redraws its effect lines.
TEST_F(MasterClassE2E, FastLearningOpensTheProfileAndACompletionRedrawsIt) {
    const std::string profile = "HomePanels/ProfilePlayerPanel";
    const std::string life =
        profile + "/Panel/Wrapper/Content/Content1/InfoBlocks/Nutrition/DataBlock/Life/CountText";
    const auto* table = MClassCharacterIdDirectory::Instance().GetMClassCurrentCharacterId();
    ASSERT_NE(table, nullptr);
    // The fast-food line: the lifestyle's health with its finished master classes' share.
    const float lifestyleHealth = PPPlayerEvents::GetLifestyleData(1)->lifestyle_health;
    const auto lifeLine = [&] {
        return lp::Culture::Current().FormatFloat(lifestyleHealth +
                                                  MClassOpenPanel::GetMaxCategoryMClass(1).Health);
    };

    // Past the first level, whose threshold this class's experience is: no level-up sheet takes
    // the profile's place.
    PlayerAssetManagement::Instance().PlayerLevel = 2;
    // Fast food in force, the lifestyle of level 1.
    SkillTraningModel::Data fastFood;
    fastFood.lifestyle_id = 1;
    fastFood.lifestyle_category_id = 1;
    fastFood.active = 1;
    fastFood.training_begin = fastFood.training_end = "+";
    LifeStylesDictionary::Instance().TrainingUserSkill.Set(1, fastFood);

    OpenNewLevelPanel::Links::Get().OpenMasterClass(201, false);
    game.Run(1.5);
    ASSERT_TRUE(game.Tap(Card(201) + "/StudyBtn"));
    game.Run(1);
    EXPECT_FALSE(game.IsActive(profile));
    ASSERT_TRUE(game.Tap(Card(201) + "/FastLearnBtn"));
    game.Run(1.5);
    ASSERT_TRUE(game.Tap("HomeModals/OffDiamondsConfirmModal/Card/OkBtn"));
    game.Run(0.3);
    EXPECT_TRUE(game.IsActive(profile)) << "fast learning opens the profile";
    EXPECT_EQ(game.TextOf(life), lifeLine());
    const std::string afterLevelOne = game.TextOf(life);
    game.Run(2);
    ASSERT_EQ(ServerState(201), "ended");
    // The level it brings opens the level-up sheet over the profile; the profile comes back.
    PPPlayerEvents::Instance()->OpenProfilePlayerPanel();
    game.Run(1.5);

    // Level 2 runs with the profile open and comes due on the device clock.
    auto& record = MClassCharacterIdDirectory::Instance().UserMasterClass;
    MCTrainingModel::Data running = record.At(201);
    running.mclass_level_id = 202;
    running.level = table->At(202).level;
    running.training_end = "";
    running.training_begin = ConvertTime::MomentText(lp::Services::Clock().Now().AddSeconds(-100000));
    record.Set(202, running);
    ASSERT_TRUE(game.IsActive(profile));
    EXPECT_EQ(game.TextOf(life), afterLevelOne);
    game.Run(2);
    ASSERT_TRUE(record.At(202).is_training_end());
    EXPECT_NE(lifeLine(), afterLevelOne);
    EXPECT_EQ(game.TextOf(life), lifeLine()) << "the completion redraws the open profile";
}

TEST_F(MasterClassE2E, TheSelfDevelopmentPopupFinishesARunningLevelForItsPrice) {
    OpenNewLevelPanel::Links::Get().OpenMasterClass(201, false);
    game.Run(1.5);
    ASSERT_TRUE(game.Tap(Card(201) + "/StudyBtn"));
    game.Run(1);
    ASSERT_EQ(ServerState(201), "running");
    game.Find("FooterActivityBlock")->GetComponent<FooterActivityBlock>()->CloseAllPanel();
    game.Run(1.5);
    ASSERT_TRUE(game.Tap("HomeCanvas/SelfDevelopmentButton"));
    game.Run(1.5);
    const std::string block = "HomePanels/ProgressPanel/Window/SortBlock/MClassBlock/ProgressInfoBlock";
    ASSERT_TRUE(game.IsActive(block + "/SpeedUpButton")) << "a running level can be finished at once";

    auto& assets = PlayerAssetManagement::Instance();
    const int diamonds = assets.PlayerDiamonds;
    const double experience = assets.PlayerExperience;
    const int price = MasterClassLogicBtn::GetPriceDiamondsFastLearned(201);
    ASSERT_TRUE(game.Tap(block + "/SpeedUpButton"));
    game.Run(1.5);
    ASSERT_TRUE(game.Tap("HomeModals/OffDiamondsConfirmModal/Card/OkBtn"));
    game.Run(2);
    EXPECT_EQ(assets.PlayerDiamonds, diamonds - price);
    EXPECT_EQ(assets.PlayerLevel, 2);
    EXPECT_DOUBLE_EQ(assets.PlayerExperience, experience + 50 - 50);
    EXPECT_EQ(ServerState(201), "ended");
}

TEST_F(MasterClassE2E, TheLevelUpSheetListsTheMasterClassesTheNewLevelOpens) {
    auto& assets = PlayerAssetManagement::Instance();
    assets.AddExperience(100 - assets.PlayerExperience, true, false);
    game.Run(3);
    ASSERT_EQ(assets.PlayerLevel, 2);
    ASSERT_TRUE(OpenNewLevelPanel::Instance);
    // Character 2's "Smart routes" opens at level 2.
    std::vector<std::string> icons;
    for (NewLevelBtnUI* item :
         OpenNewLevelPanel::Instance->gameObject()->GetComponentsInChildren<NewLevelBtnUI>())
        if (item->Icon && item->gameObject()->activeSelf()) icons.push_back(item->Icon->sprite());
    EXPECT_NE(std::find(icons.begin(), icons.end(), "HomeScene/MasterClass/smart_routes"), icons.end());
    EXPECT_EQ(std::find(icons.begin(), icons.end(), "HomeScene/MasterClass/healthy_fast_food"), icons.end());
}

TEST_F(MasterClassE2E, OfflineTheStartAndEndWaitAndTheNextPassSendsThem) {
    OpenNewLevelPanel::Links::Get().OpenMasterClass(201, false);
    game.Run(1.5);
    // Offline the connection watch covers the screen, so the card's logic is pressed directly.
    game.serverTransport().SetReachable(false);
    MasterClassLogicBtn logic(MClassOpenPanel::Instance, nullptr);
    logic.Study(201);
    game.Run(1);
    logic.FastLearned(201);
    game.Run(2);
    const auto* record = MClassCharacterIdDirectory::Instance().UserMasterClass.Find(201);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->is_training_end());
    EXPECT_EQ(ServerState(201), "none");
    const auto& queues = MasterClassSaveServerUser::Instance();
    EXPECT_TRUE(queues.Starts().IsUnsent(201));
    EXPECT_TRUE(queues.Ends().IsUnsent(201));

    game.serverTransport().SetReachable(true);
    game.Run(21);
    EXPECT_EQ(ServerState(201), "ended");
    EXPECT_FALSE(queues.Starts().IsUnsent(201));
    EXPECT_FALSE(queues.Ends().IsUnsent(201));
}

}  // namespace
