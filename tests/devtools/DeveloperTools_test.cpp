// The developer tools: the cheats and shortcuts change what they say, the probes keep their
// results, and the DEV button on the home screen opens the sheet that runs them.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/ControllerAnimationMoveElement.h"
#include "core/HttpClient.h"
#include "core/IHSButtonEvents.h"
#include "core/PlayerPrefsSafe.h"
#include "core/RewardBursts.h"
#include "devtools/AddedAssetsPlayerButton.h"
#include "devtools/AssetCheats.h"
#include "devtools/ClickBtnInShop.h"
#include "devtools/DeveloperTools.h"
#include "devtools/Probes.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/RecordingTransport.h"
#include "platform/ui/RectTransform.h"
#include "player/EducationDirectory.h"
#include "player/LevelDirectory.h"
#include "player/OpenNewLevelPanel.h"
#include "player/PlayerAssetManagement.h"
#include "tests/support/GameHarness.h"

namespace {

PlayerAssetManagement& Assets() { return PlayerAssetManagement::Instance(); }

// The home screen's opener of the level-up sheet, counting the openings it is asked for.
class CountingLevelOpener : public IHSButtonEvents {
 public:
    int opened = 0;
    void OpenShopPanel() override {}
    void OpenNewLevelPanel() override { ++opened; }
    void ClosePanel() override {}
};

class DevToolsTest : public ::testing::Test {
 protected:
    void SetUp() override {
        game.PrepareGame();
        HttpClient::SetServerPath("http://game.test/");
        game.transport().Answer("addUserExperience", R"({"status":1})");
        game.transport().Answer("setUser", R"({"status":1})");
        PlayerPrefsSafe::SetInt("EntryAccount", 1);
        Assets().ClearMemory();
        LevelDirectory::Instance().CharacterLevelLevelData.Clear();
        lp::SceneManager::Register("ToolScene", [this] {
            tools = lp::GameObject::Create("Tools");
            assets = tools->AddComponent<AddedAssetsPlayerButton>();
        });
        game.LoadScene("ToolScene");
    }
    void TearDown() override {
        LevelDirectory::Instance().CharacterLevelLevelData.Clear();
        EducationDirectory::Instance().UserEducationData.reset();
        OpenNewLevelPanel::Instance = nullptr;
    }
    // What the store holds for the player now.
    PlayerAssetManagement::SavePlayerAsset Saved() const { return Assets().TestGetAssetsSaveInFile(); }

    lp::GameHarness game{lp::GameHarness::Options{{1080, 1920}, 1.0 / 60.0, false}};
    lp::GameObject* tools = nullptr;
    AddedAssetsPlayerButton* assets = nullptr;
};

TEST_F(DevToolsTest, CheatsChangeTheAssetsAndSaveThem) {
    Assets().PlayerHealth = 37.6;
    assets->AddPLayerHealth();
    EXPECT_DOUBLE_EQ(Assets().PlayerHealth, 100);
    EXPECT_DOUBLE_EQ(Saved()._health, 100);

    tools->AddComponent<TestAddDiamondsPlayer>()->AddDiamonds();
    EXPECT_EQ(Saved()._diamonds, 1000);
    tools->AddComponent<TestAddExpPlayer>()->AddExpPlayer();
    assets->AddExpPlayer();
    EXPECT_DOUBLE_EQ(Saved()._experience, 101);
    game.RunFrames(3);
    EXPECT_EQ(game.transport().CountFor("addUserExperience"), 2);

    auto* task = tools->AddComponent<::Test::GetAllTask>();
    Assets().PlayerMoney = 500;
    task->ChangesMoney();
    EXPECT_EQ(Saved()._money, 0);
    task->ChangesHealth();
    EXPECT_DOUBLE_EQ(Saved()._health, 0);
}

TEST_F(DevToolsTest, HalfTheNextLevelNeedsTheNextRow) {
    Assets().PlayerLevel = 2;
    assets->SetExpPlayer();
    EXPECT_DOUBLE_EQ(Assets().PlayerExperience, 0) << "no level table: nothing changes";
    CharacterLevelModel::Data row;
    row.character_level_id = 3;
    row.character_experience = 501;
    LevelDirectory::Instance().CharacterLevelLevelData.Set(3, row);
    assets->SetExpPlayer();
    EXPECT_DOUBLE_EQ(Assets().PlayerExperience, 250);
}

TEST_F(DevToolsTest, ANextLevelStaysInMemoryAndOpensTheLevelUp) {
    auto* opener = tools->AddComponent<CountingLevelOpener>();
    auto* panel = tools->AddComponent<OpenNewLevelPanel>();
    panel->_openNewLevelPanel = lp::Ref<IHSButtonEvents>(opener);
    OpenNewLevelPanel::Instance = panel;
    Assets().PlayerLevel = 4;
    Assets().UpdateDataInFile(false);
    assets->AddPlayerLevel();
    EXPECT_EQ(Assets().PlayerLevel, 5);
    EXPECT_EQ(Saved()._characterlevel, 4);
    EXPECT_EQ(opener->opened, 1);
}

TEST_F(DevToolsTest, FastLearningReopensTheFirstFinishedProgram) {
    OrderedDictionary<int, UserEProgramsModel::Data> programs;
    for (int id : {11, 12, 13}) {
        UserEProgramsModel::Data program;
        program.eprogram_id = id;
        program.training_end = id == 11 ? "" : "01.02.2025 10:00:00";
        programs.Set(id, program);
    }
    EducationDirectory::Instance().UserEducationData = programs;
    assets->FastLearnEducation();
    const auto& after = *EducationDirectory::Instance().UserEducationData;
    EXPECT_TRUE(after.Find(12)->training_end.empty());
    EXPECT_EQ(after.Find(12)->acceleration_count, 10);
    EXPECT_EQ(after.Find(12)->training_seconds, 15);
    EXPECT_FALSE(after.Find(13)->training_end.empty());
    EXPECT_DOUBLE_EQ(Assets().PlayerExperience, 20000);

    assets->SkipEducationBtn();
    EXPECT_EQ(PlayerPrefsSafe::GetString("MemoryLastStep"), "finish");
}

TEST_F(DevToolsTest, ProbesKeepTheirResults) {
    auto* text = tools->AddComponent<TestConvertText>();
    for (const auto& [input, expected] :
         {std::pair<std::string, std::string>{"Путь к успеху начинается", "Путь к усп"},
          {"short", "short"},
          {"", ""}}) {
        text->ConvertTextT = input;
        text->ConvertText();
        EXPECT_EQ(text->EndConvertTextT, expected);
    }

    auto* money = tools->AddComponent<TestCalculateValue>();
    for (const auto& [code, expected] :
         {std::pair<int, std::string>{1, "100 000"}, {2, "100,000"}, {3, "100.000"}, {4, ""}}) {
        money->LocValue = code;
        money->Calculate();
        EXPECT_EQ(money->Result, expected) << code;
    }

    auto* record = tools->AddComponent<TestConvertData>();
    record->fileConvert = R"({"status":1,"data":{"uid":"x","money":77}})";
    record->ConvertClass();
    ASSERT_TRUE(record->classConvert && record->classConvert->data);
    EXPECT_EQ(record->classConvert->data->money, 77);

    auto* moment = tools->AddComponent<TestDataParse>();
    moment->ParseData();
    ASSERT_TRUE(moment->_parseData);
    EXPECT_EQ(moment->_parseData->year(), 2024);
    auto* span = tools->AddComponent<TestConvertTime>();
    span->TestTime();
    EXPECT_FALSE(span->EndTimeValue.empty());

    auto* skills = tools->AddComponent<TestGetUserSkill>();
    skills->Text = R"({"status":1,"data":[{"lifestyle_id":4},{"lifestyle_id":9}]})";
    skills->Convert();
    EXPECT_NE(PlayerPrefsSafe::GetString("skill_save").find(R"("lifestyle_id":9)"), std::string::npos);
}

TEST_F(DevToolsTest, TheMasterClassProbeStoresNothingWithoutAnAnswer) {
    game.transport().Answer("getUserMasterClasses", R"({"status":-1})");
    auto* skills = tools->AddComponent<TestGetUserSkill>();
    PlayerPrefsSafe::SetString("mc_player_save", "kept");
    skills->StartRoutine(skills->GetDataServer());
    game.RunFrames(3);
    EXPECT_EQ(PlayerPrefsSafe::GetString("mc_player_save"), "kept");
}

TEST_F(DevToolsTest, TheDevButtonOpensTheSheetOfTools) {
    lp::SceneManager::Register("DevScene", [] {
        ControllerAnimationMoveElement* bursts = RewardBursts::Build();
        lp::GameObject* counter = lp::GameObject::Create("MoneyCounter", bursts->gameObject());
        counter->AddComponent<lp::RectTransform>()->Place({0.2f, 0.95f}, {200, 80});
        RewardBursts::MarkDestination(counter);
        DeveloperTools::Build();
    });
    game.LoadScene("DevScene");
    EXPECT_FALSE(game.IsActive("DeveloperCanvas/DeveloperSheet"));
    ASSERT_TRUE(game.Tap("DeveloperCanvas/DevButton"));
    game.Run(0.6);
    EXPECT_TRUE(game.IsActive("DeveloperCanvas/DeveloperSheet"));

    // "+1000 diamonds" is the second action.
    const int before = Assets().PlayerDiamonds;
    ASSERT_TRUE(
        game.Tap("DeveloperCanvas/DeveloperSheet/Panel/Wrapper/Content/ScrollBlock/Mask/Content/Action1"));
    EXPECT_EQ(Assets().PlayerDiamonds, before + 1000);

    // The coin button sends a burst to the counter.
    auto* tools = game.Find("DeveloperCanvas/DeveloperTools");
    tools->GetComponent<ClickBtnInShop>()->GetPlayerMoney();
    int flying = 0;
    for (lp::GameObject* icon : game.Find("RewardBurstCanvas/MoneyPool")->children())
        flying += icon->activeSelf();
    EXPECT_EQ(flying, 25);
}

TEST_F(DevToolsTest, TheToolsComeWithEveryHomeSceneOnceRegistered) {
    Assets().PlayerMoney = 1000;  // alive, so the home stays open
    Assets().PlayerHealth = 100;
    game.LoadScene("HomeScene");
    EXPECT_FALSE(game.Exists("DeveloperCanvas"));
    DeveloperTools::Register();
    DeveloperTools::Register();
    game.LoadScene("HomeScene");
    EXPECT_TRUE(game.Exists("DeveloperCanvas/DevButton"));
    int canvases = 0;
    for (lp::GameObject* root : game.engine().roots()) canvases += root->name() == "DeveloperCanvas";
    EXPECT_EQ(canvases, 1);
}

}  // namespace

// A later engine in the storage of a destroyed one is a new engine: the tools hook its scene
// loads too.
TEST(DevToolsRegistration, AnEngineAtTheAddressOfAnEarlierOneIsRegisteredAgain) {
    std::optional<lp::Engine> engine;
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(life);
        engine.emplace();
        DeveloperTools::Register();
        DeveloperTools::Register();
        EXPECT_EQ(lp::SceneManager::sceneLoaded().listenerCount(), 1u);
        engine.reset();
    }
}
