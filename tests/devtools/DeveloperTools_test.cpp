// The developer tools: the cheats and shortcuts change what they say, the probes keep their
// results, and the DEV button on the home screen opens the sheet that runs them.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ControllerAnimationMoveElement.h"
#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/HomePanels.h"
#include "core/HttpClient.h"
#include "core/IHSButtonEvents.h"
#include "core/PlayerPrefsSafe.h"
#include "core/RewardBursts.h"
#include "devtools/AddedAssetsPlayerButton.h"
#include "devtools/AssetCheats.h"
#include "devtools/ClickBtnInShop.h"
#include "devtools/DeveloperTools.h"
#include "devtools/Probes.h"
#include "goals/TPLoadTasks.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/RecordingTransport.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "player/EducationDirectory.h"
#include "player/JobDictionary.h"
#include "player/LevelDirectory.h"
#include "player/OpenNewLevelPanel.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "player/SaveExpStruct.h"
#include "server/Db.h"
#include "server/Employment.h"
#include "server/GameServer.h"
#include "server/Players.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ResumedPlayer.h"

namespace {

// Hands out a reference to the singleton, so a test sets fields directly on the same object the
// tools read and change.
PlayerAssetManagement& Assets() { return PlayerAssetManagement::Instance(); }

// The home screen's opener of the level-up sheet, counting the openings it is asked for.
class CountingLevelOpener : public IHSButtonEvents {
 public:
    int opened = 0;
    // Closing and the shop request are accepted and ignored, so the count can rise only through a
    // request for the level-up sheet.
    void OpenShopPanel() override {}
    void OpenNewLevelPanel() override { ++opened; }
    void ClosePanel() override {}
};

// Runs the tools on a bare scene with canned server replies, so each test sees the effect of a
// tool alone, without the home screen around it.
class DevToolsTest : public ::testing::Test {
 protected:
    // The harness is prepared before anything else, since the transport, the preferences and the
    // scene registration below all work on the game it sets up.
    void SetUp() override {
        game.PrepareGame();
        // These tests do not go through the boot scene, so the server path is given by hand.
        HttpClient::SetServerPath("http://game.test/");
        game.transport().Answer("addUserExperience", R"({"status":1})");
        game.transport().Answer("setUser", R"({"status":1})");
        PlayerPrefsSafe::SetInt("EntryAccount", 1);
        Assets().ClearMemory();
        // The level table starts empty; the test of half the next level counts on that for its
        // first step and then adds the one row it needs.
        LevelDirectory::Instance().CharacterLevelLevelData.Clear();
        // The builder fills both pointers when the scene is loaded, so they stay null until the
        // LoadScene call below.
        lp::SceneManager::Register("ToolScene", [this] {
            tools = lp::GameObject::Create("Tools");
            assets = tools->AddComponent<AddedAssetsPlayerButton>();
        });
        game.LoadScene("ToolScene");
    }
    // What the store holds for the player now.
    PlayerAssetManagement::SavePlayerAsset Saved() const { return Assets().TestGetAssetsSaveInFile(); }

    lp::GameHarness game{lp::GameHarness::Options{{1080, 1920}, 1.0 / 60.0, false}};
    // Neither pointer owns anything: the object belongs to the loaded scene, and its component to
    // the object.
    lp::GameObject* tools = nullptr;
    AddedAssetsPlayerButton* assets = nullptr;
};

// Follows each cheat to the stored copy as well as the live fields. The expected sums count from
// zero, which is where ClearMemory leaves the player.
TEST_F(DevToolsTest, CheatsChangeTheAssetsAndSaveThem) {
    Assets().PlayerHealth = 37.6;
    assets->AddPLayerHealth();
    EXPECT_DOUBLE_EQ(Assets().PlayerHealth, 100);
    EXPECT_DOUBLE_EQ(Saved()._health, 100);

    tools->AddComponent<TestAddDiamondsPlayer>()->AddDiamonds();
    EXPECT_EQ(Saved()._diamonds, 1000);
    // Two different components add experience; together they bring the stored total from 0 to 101
    // and cause two reports to the server.
    tools->AddComponent<TestAddExpPlayer>()->AddExpPlayer();
    assets->AddExpPlayer();
    EXPECT_DOUBLE_EQ(Saved()._experience, 101);
    // Gives the reports a few frames to reach the transport before they are counted.
    game.RunFrames(3);
    EXPECT_EQ(game.transport().CountFor("addUserExperience"), 2);

    // The leading colons are needed: inside a fixture derived from testing::Test, a plain Test
    // would name that base class and not the namespace.
    auto* task = tools->AddComponent<::Test::GetAllTask>();
    // Starts above zero, so that the 0 read back shows the cheat at work and not the cleared
    // state. Health likewise comes down from the 100 set earlier.
    Assets().PlayerMoney = 500;
    task->ChangesMoney();
    EXPECT_EQ(Saved()._money, 0);
    task->ChangesHealth();
    EXPECT_DOUBLE_EQ(Saved()._health, 0);
}

// The cheat looks up the row after the player's level: at level 2 it reads row 3. Without that row
// it leaves the experience as it was.
TEST_F(DevToolsTest, HalfTheNextLevelNeedsTheNextRow) {
    Assets().PlayerLevel = 2;
    assets->SetExpPlayer();
    EXPECT_DOUBLE_EQ(Assets().PlayerExperience, 0) << "no level table: nothing changes";
    CharacterLevelModel::Data row;
    row.character_level_id = 3;
    // An odd threshold pins the rounding: half of 501 is 250.5, and the player must get 250.
    row.character_experience = 501;
    LevelDirectory::Instance().CharacterLevelLevelData.Set(3, row);
    assets->SetExpPlayer();
    EXPECT_DOUBLE_EQ(Assets().PlayerExperience, 250);
}

// The new level shows in memory at once while the store keeps the old one, so a change that makes
// this cheat save would fail here.
TEST_F(DevToolsTest, ANextLevelStaysInMemoryAndOpensTheLevelUp) {
    auto* opener = tools->AddComponent<CountingLevelOpener>();
    auto* panel = tools->AddComponent<OpenNewLevelPanel>();
    panel->_openNewLevelPanel = lp::Ref<IHSButtonEvents>(opener);
    // The cheat is given no panel, so the static instance is pointed at this one, whose opener
    // does the counting.
    OpenNewLevelPanel::Instance = panel;
    Assets().PlayerLevel = 4;
    // Writes level 4 to the store first. After the cheat, memory holds 5 and the store still 4,
    // which tells the two apart.
    Assets().UpdateDataInFile(false);
    assets->AddPlayerLevel();
    EXPECT_EQ(Assets().PlayerLevel, 5);
    EXPECT_EQ(Saved()._characterlevel, 4);
    EXPECT_EQ(opener->opened, 1);
}

// An empty training_end marks a program that is still running. Of 11 (running), 12 and 13 (both
// finished), only 12 may be reopened.
TEST_F(DevToolsTest, FastLearningReopensTheFirstFinishedProgram) {
    OrderedDictionary<int, UserEProgramsModel::Data> programs;
    for (int id : {11, 12, 13}) {
        UserEProgramsModel::Data program;
        program.eprogram_id = id;
        // Program 11 comes first but has no end, so a search that simply took the first entry
        // would be caught.
        program.training_end = id == 11 ? "" : "01.02.2025 10:00:00";
        programs.Set(id, program);
    }
    EducationDirectory::Instance().UserEducationData = programs;
    assets->FastLearnEducation();
    const auto& after = *EducationDirectory::Instance().UserEducationData;
    // Reopening clears the end time and gives the program 10 accelerations and 15 seconds of
    // training, while 13 keeps its end.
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
    // The cut counts characters, not bytes: the ten kept here are eight Cyrillic letters and two
    // spaces, 18 bytes in UTF-8. Text shorter than the limit and empty text come back unchanged.
    for (const auto& [input, expected] :
         {std::pair<std::string, std::string>{"Путь к успеху начинается", "Путь к усп"},
          {"short", "short"},
          {"", ""}}) {
        text->ConvertTextT = input;
        text->ConvertText();
        EXPECT_EQ(text->EndConvertTextT, expected);
    }

    auto* money = tools->AddComponent<TestCalculateValue>();
    // Codes 1 to 3 choose a space, a comma or a point as the thousands separator; a code outside
    // them, such as 4, gives an empty result. The first entry spells out the pair type because the
    // bare braces after it have none of their own to deduce.
    for (const auto& [code, expected] :
         {std::pair<int, std::string>{1, "100 000"}, {2, "100,000"}, {3, "100.000"}, {4, ""}}) {
        money->LocValue = code;
        money->Calculate();
        EXPECT_EQ(money->Result, expected) << code;
    }

    auto* record = tools->AddComponent<TestConvertData>();
    record->fileConvert = R"({"status":1,"data":{"uid":"x","money":77}})";
    record->ConvertClass();
    // Both the record and its nested data can be absent, so the test stops here before reading
    // through them.
    ASSERT_TRUE(record->classConvert && record->classConvert->data);
    EXPECT_EQ(record->classConvert->data->money, 77);

    auto* moment = tools->AddComponent<TestDataParse>();
    // No input is set: the probe parses a moment of its own, and the test looks only at its year.
    moment->ParseData();
    ASSERT_TRUE(moment->_parseData);
    EXPECT_EQ(moment->_parseData->year(), 2024);
    auto* span = tools->AddComponent<TestConvertTime>();
    span->TestTime();
    EXPECT_FALSE(span->EndTimeValue.empty());

    auto* skills = tools->AddComponent<TestGetUserSkill>();
    skills->Text = R"({"status":1,"data":[{"lifestyle_id":4},{"lifestyle_id":9}]})";
    skills->Convert();
    // Looks for the second record, which shows that the stored list goes beyond its first entry.
    EXPECT_NE(PlayerPrefsSafe::GetString("skill_save").find(R"("lifestyle_id":9)"), std::string::npos);
}

TEST_F(DevToolsTest, TheMasterClassProbeStoresNothingWithoutAnAnswer) {
    game.transport().Answer("getUserMasterClasses", R"({"status":-1})");
    auto* skills = tools->AddComponent<TestGetUserSkill>();
    // Puts a known value under the key, so that an overwrite with an empty or failed result would
    // show.
    PlayerPrefsSafe::SetString("mc_player_save", "kept");
    // The request is a routine that needs frames to advance, hence the run before the check.
    skills->StartRoutine(skills->GetDataServer());
    game.RunFrames(3);
    EXPECT_EQ(PlayerPrefsSafe::GetString("mc_player_save"), "kept");
}

TEST_F(DevToolsTest, TheDevButtonOpensTheSheetOfTools) {
    lp::SceneManager::Register("DevScene", [] {
        // The bursts and their marked counter are set up along with the tools because the coin
        // button at the end needs a destination for its icons.
        ControllerAnimationMoveElement* bursts = RewardBursts::Build();
        lp::GameObject* counter = lp::GameObject::Create("MoneyCounter", bursts->gameObject());
        counter->AddComponent<lp::RectTransform>()->Place({0.2f, 0.95f}, {200, 80});
        RewardBursts::MarkDestination(counter);
        DeveloperTools::Build();
    });
    game.LoadScene("DevScene");
    EXPECT_FALSE(game.IsActive("DeveloperCanvas/DeveloperSheet"));
    ASSERT_TRUE(game.Tap("DeveloperCanvas/DevButton"));
    // Lets the sheet finish opening before it is checked and its rows are tapped.
    game.Run(0.6);
    EXPECT_TRUE(game.IsActive("DeveloperCanvas/DeveloperSheet"));

    // "+1000 diamonds" is the second action.
    const int before = Assets().PlayerDiamonds;
    // Row names count from zero, so the second action is Action1.
    ASSERT_TRUE(
        game.Tap("DeveloperCanvas/DeveloperSheet/Panel/Wrapper/Content/ScrollBlock/Mask/Content/Action1"));
    EXPECT_EQ(Assets().PlayerDiamonds, before + 1000);

    // The coin button sends a burst to the counter.
    auto* tools = game.Find("DeveloperCanvas/DeveloperTools");
    tools->GetComponent<ClickBtnInShop>()->GetPlayerMoney();
    int flying = 0;
    // The pool also holds icons at rest, so only the active ones are added up, each true counting
    // as 1.
    for (lp::GameObject* icon : game.Find("RewardBurstCanvas/MoneyPool")->children())
        flying += icon->activeSelf();
    EXPECT_EQ(flying, 25);
}

// Loads the home once before registering and once after, so the DEV canvas can only come from the
// registration.
TEST_F(DevToolsTest, TheToolsComeWithEveryHomeSceneOnceRegistered) {
    Assets().PlayerMoney = 1000;  // alive, so the home stays open
    Assets().PlayerHealth = 100;
    game.LoadScene("HomeScene");
    EXPECT_FALSE(game.Exists("DeveloperCanvas"));
    DeveloperTools::Register();
    // The second call must add nothing; a second hook would build a second canvas, which the count
    // of roots below would reveal.
    DeveloperTools::Register();
    game.LoadScene("HomeScene");
    EXPECT_TRUE(game.Exists("DeveloperCanvas/DevButton"));
    int canvases = 0;
    for (lp::GameObject* root : game.engine().roots()) canvases += root->name() == "DeveloperCanvas";
    EXPECT_EQ(canvases, 1);
}

}  // namespace

namespace {

// Every action of the DEV sheet on a booted home scene against the in-process server, for a
// janitor at a tutorial step: each changes what it says.
class DevToolsOnHome : public ::testing::Test {
 protected:
    // The order matters: seeding yields the uid that hiring needs, and the tutorial step must be
    // stored before the home is entered, since the home reads it to decide what to show.
    void SetUp() override {
        lp::GameHarness::GameOptions options;
        options.backend = lp::GameHarness::Backend::InProcessServer;
        game.PrepareGame(options);
        lp::testing::ResumedPlayer resumed;
        resumed.money = 1000;
        resumed.health = 50;
        resumed.level = 1;  // the tutorial runs below level 2
        resumed.characterId = 2;
        uid = lp::testing::SeedResumedPlayer(game, resumed);
        lp::testing::HireJanitor(game, uid, "2026-12-29 10:00:00");
        // Reads the seeded record, changes one field and writes it back, so the money, health and
        // level seeded above survive.
        auto stored =
            GetDataJsonFormatInPlayerPrefs::GetDataInFileOneElement<PlayerAssetManagement::SavePlayerAsset>(
                PlayerConst::PLAYER_ASSETS_DATA);
        stored->_clientsideData = R"({"DefaultScene":"HomeScene","MemoryLastStep":"Step_SLGJob"})";
        GetDataJsonFormatInPlayerPrefs::SaveDataOneElement(PlayerConst::PLAYER_ASSETS_DATA, *stored);
        // The step is kept in two places, the client data above and this preference; both get the
        // same value so they cannot disagree.
        PlayerPrefsSafe::SetString(PlayerConst::MEMORY_LAST_STEP, "Step_SLGJob");
        ASSERT_TRUE(lp::testing::EnterHome(game));
        // Random events could change the assets or cover the screen while the actions are being
        // measured.
        game.Find("RandomEventsCanvas/RandomEventsGenerator")->SetActive(false);
        // As the home scene's load brings them in a developer build.
        DeveloperTools::Build();
        game.RunFrames(1);
    }

    // The action's button by its label.
    lp::Button* Action(const std::string& label) {
        // Finds a row by the text the player sees, so reordering the actions does not break the
        // test. Gives null when the list or the label is missing.
        lp::GameObject* list = game.Find(DeveloperTools::kCanvas + "/" + DeveloperTools::kSheet + "/" +
                                         HomePanelShell::kListPath);
        // The two branches share one vector type, so the loop runs over a copy that lives until it
        // ends, and over nothing when there is no list.
        for (lp::GameObject* row : list ? list->children() : std::vector<lp::GameObject*>{})
            if (game.TextOf(DeveloperTools::kCanvas + "/" + DeveloperTools::kSheet + "/" +
                            HomePanelShell::kListPath + "/" + row->name() + "/Label") == label)
                return row->GetComponent<lp::Button>();
        return nullptr;
    }
    // Adds the gains still held by the client to the total the server has confirmed. A gain that
    // is synced between two readings only moves from one part to the other: 3000 + 0 and 0 + 3000
    // give the same sum.
    static int JanitorExperience() {
        int total = 0;
        for (const SaveExp& gain : JobDictionary::Instance().UserExpInClient)
            if (gain.professionId == 2) total += gain.experience;
        if (const auto* confirmed = JobDictionary::Instance().ExpInServer.Find(2))
            total += confirmed->ExpInServer;
        return total;
    }
    // Reads the saved entries and keeps their order, so a test can tell an appended entry from one
    // put elsewhere.
    static std::vector<int> StoredPendingProfessions() {
        std::vector<int> out;
        for (const SaveExp& gain : SaveExpStruct().GetEntryData()) out.push_back(gain.professionId);
        return out;
    }

    lp::GameHarness game{lp::GameHarness::Quiet(0.1)};
    std::string uid;
};

// Presses the actions one after another in a single running game, so each case starts from what
// the earlier ones left behind.
TEST_F(DevToolsOnHome, EveryActionDoesWhatItSays) {
    ASSERT_TRUE(game.IsActive("LearnGameCanvas/HomeSceneBtns/Footer/ActivityBlock/Work"))
        << "the tutorial leads to the work button";
    auto& assets = Assets();
    const std::string tools = DeveloperTools::kCanvas + "/" + DeveloperTools::kTools;
    // The task list as the task sheet would have loaded it.
    auto* taskList = game.Find("HomePanels/TaskPanel")->GetComponentInChildren<TPLoadTasks>(true);
    ASSERT_NE(taskList, nullptr);
    ResponseTasksDataModel::Data task;
    // The id differs from the key 1 it is filed under, so a copy that took the key for the id
    // would fail.
    task.task_id = 41;
    (*taskList->TasksData)[1] = task;

    struct Case {
        const char* label;
        // Optional: notes the value before the press, for actions whose result is relative to it.
        std::function<void()> before;
        std::function<void()> check;
    };
    // Shared by the cases through reference captures; each case that compares with an earlier
    // value overwrites it in its own first step.
    int value = 0;
    std::vector<int> pending;
    // The order counts: the tutorial is skipped first, and the job is quit only after the cases
    // that add job experience. The money case allows 100 less than the full sum, as other changes
    // may land while the game runs on.
    const Case cases[] = {
        {"Skip the tutorial",
         {},
         [&] {
             EXPECT_EQ(PlayerPrefsSafe::GetString(PlayerConst::MEMORY_LAST_STEP), "finish");
             EXPECT_FALSE(game.IsActive("LearnGameCanvas/HomeSceneBtns/Footer/ActivityBlock/Work"));
         }},
        {"Health to 100", {}, [&] { EXPECT_FLOAT_EQ(assets.PlayerHealth, 100); }},
        {"+1000 diamonds", [&] { value = assets.PlayerDiamonds; },
         [&] { EXPECT_EQ(assets.PlayerDiamonds, value + 1000); }},
        {"+100000 money (achievements)", [&] { value = assets.PlayerMoney; },
         [&] { EXPECT_GE(assets.PlayerMoney, value + 100000 - 100); }},
        {"+1 experience", [&] { value = assets.PlayerExperience; },
         [&] { EXPECT_EQ(assets.PlayerExperience, value + 1); }},
        {"Next level now", [&] { value = assets.PlayerLevel; },
         [&] {
             EXPECT_EQ(assets.PlayerLevel, value + 1);
             EXPECT_TRUE(game.IsActive("HomePanels/NewLevelPanel"));
         }},
        {"+3000 job experience", [&] { value = JanitorExperience(); },
         [&] { EXPECT_EQ(JanitorExperience(), value + 3000); }},
        {"Pending job experience (1)", [&] { pending = StoredPendingProfessions(); },
         [&] {
             pending.push_back(1);
             EXPECT_EQ(StoredPendingProfessions(), pending);
         }},
        {"Pending job experience (3)", [&] { pending = StoredPendingProfessions(); },
         [&] {
             pending.push_back(3);
             EXPECT_EQ(StoredPendingProfessions(), pending);
         }},
        {"Copy the task list",
         {},
         [&] {
             const auto& copied = game.Find(tools)->GetComponent<::Test::GetAllTask>()->_allTask;
             // Inside a lambda a failed assertion leaves only the lambda; that is enough to
             // protect the element access below, and the remaining cases still run.
             ASSERT_EQ(copied.size(), 1u);
             EXPECT_EQ(copied[0].task_id, 41);
         }},
        {"Quit the job",
         {},
         [&] {
             // The job must be gone on both sides: no current record in the client and no active
             // row for this uid in the server's database.
             EXPECT_EQ(JobDictionary::Instance().CurrentRecord(), nullptr);
             EXPECT_EQ(game.server().db().QueryInt(
                           "SELECT COUNT(*) FROM hr_records h JOIN users u ON u.id = h.user_id "
                           "WHERE u.uid = ? AND h.active = 1",
                           uid),
                       0);
         }},
        {"Open the IQ test", {}, [&] { EXPECT_TRUE(game.IsActive("HomePanels/IQTestPanel")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Looked up afresh for each case and pressed directly, so the sheet need not be open.
        lp::Button* button = Action(c.label);
        ASSERT_NE(button, nullptr);
        // Calling an empty std::function throws, so cases without a first step are skipped here.
        if (c.before) c.before();
        button->Invoke();
        // Leaves time for panels to open and for requests to reach the in-process server and come
        // back.
        game.Run(1.5);
        c.check();
    }
}

}  // namespace

namespace {

// A later engine in the storage of a destroyed one is a new engine: the tools hook its scene
// loads too.
TEST(DevToolsRegistration, AnEngineAtTheAddressOfAnEarlierOneIsRegisteredAgain) {
    // The optional builds each engine in the same storage, so the second has the address of the
    // first. A registration that recognised engines by address alone would take it for the old one
    // and skip the hook.
    std::optional<lp::Engine> engine;
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(life);
        engine.emplace();
        DeveloperTools::Register();
        DeveloperTools::Register();
        // Both lives must show exactly one: zero would mean the new engine was missed, two that
        // the repeated call hooked twice.
        EXPECT_EQ(lp::SceneManager::sceneLoaded().listenerCount(), 1u);
        engine.reset();
    }
}

}  // namespace
