// The first-steps tutorial played by taps on the booted game against the in-process stand-in
// server: a new life from the father's first dialogue to the home scene, the starting money, the
// first thought, the janitor hired through the tutorial's vacancies, the job quest's reward booked
// by the server, the second and third thoughts, the master-class quest, the profile, a skill and
// its master class, to level 2 and "finish"; each step reaches the server in the client-side data
// of "setUser"; a restart resumes at the stored step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/HomePanels.h"
#include "core/LearnGameLinks.h"
#include "core/OpenPopupAnimation.h"
#include "core/PlayerPrefsSafe.h"
#include "core/SliderPanel.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "player/JobDictionary.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "server/Db.h"
#include "server/GameServer.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ResumedPlayer.h"

namespace {

const std::string kOverlay = "LearnGameCanvas/StepsLearnGame";
const std::string kButtons = "LearnGameCanvas/HomeSceneBtns/";
const std::string kWork = kButtons + "Footer/ActivityBlock/Work/BtnActiveImage";
const std::string kGoals = kButtons + "Content/Buttons/Goals";
const std::string kList = "/" + HomePanelShell::kListPath;
const std::string kCopyVacancies =
    "LearnHomePanels/VacanciesPanel" + kList + "/VacanciesContent/CompanyContent";
const std::string kVacancies = "HomePanels/VacanciesPanel" + kList + "/VacanciesContent/CompanyContent";
const std::string kModal = "HomePanels/VacanciesPanel/Panel/Wrapper/GoToWorkConfirmModal";
const std::string kCopyCards = "LearnHomePanels/QuestsPanel" + kList + "/QuestCards";

// A player whose life reached the home scene with the starting capital, at the given step.
std::string StartNewLifeAtHome(lp::GameHarness& game, const std::string& step) {
    lp::GameHarness::GameOptions options;
    options.backend = lp::GameHarness::Backend::InProcessServer;
    game.PrepareGame(options);
    lp::testing::ResumedPlayer player;
    player.money = 10000;
    player.health = 100;
    player.level = 1;
    player.characterId = 2;
    const std::string id = lp::testing::SeedResumedPlayer(game, player);
    auto stored =
        GetDataJsonFormatInPlayerPrefs::GetDataInFileOneElement<PlayerAssetManagement::SavePlayerAsset>(
            PlayerConst::PLAYER_ASSETS_DATA);
    stored->_clientsideData = R"({"DefaultScene":"HomeScene","MemoryLastStep":")" + step + "\"}";
    GetDataJsonFormatInPlayerPrefs::SaveDataOneElement(PlayerConst::PLAYER_ASSETS_DATA, *stored);
    PlayerPrefsSafe::SetString(PlayerConst::MEMORY_LAST_STEP, step);
    game.StartGame();
    EXPECT_TRUE(game.RunUntilScene("HomeScene"));
    return id;
}

class TutorialE2E : public ::testing::Test {
 protected:
    std::string ServerStep() {
        auto query = game.server().db().Query("SELECT clientside_data FROM users WHERE uid = ?", uid);
        return query.Step() && !query.IsNull(0) ? query.Text(0) : std::string();
    }
    bool ServerHolds(const std::string& step) {
        return ServerStep().find("\"MemoryLastStep\":\"" + step + "\"") != std::string::npos;
    }
    std::string Step() { return PlayerPrefsSafe::GetString(PlayerConst::MEMORY_LAST_STEP); }
    void Press(const std::string& path) {
        lp::GameObject* object = game.Find(path);
        ASSERT_NE(object, nullptr) << path;
        // Lists may lie further down than the sheet shows: pressed as a scrolled list would.
        object->GetComponent<lp::Button>()->Invoke();
    }
    void Continue(const std::string& next) {
        game.Run(2.5);
        ASSERT_TRUE(game.Tap("Canvas/Button"));
        ASSERT_TRUE(game.RunUntilScene(next, 2));
    }

    lp::GameHarness game{lp::GameHarness::Quiet(0.1)};
    std::string uid;
};

TEST_F(TutorialE2E, ANewLifeIsLedFromTheStartingMoneyToLevelTwo) {
    lp::GameHarness::GameOptions options;
    options.backend = lp::GameHarness::Backend::InProcessServer;
    game.BootGame(options);
    ASSERT_TRUE(game.RunUntilScene("DialogueWithTheFather_1", 5));
    Continue("DialogueWithTheFather_2");
    Continue("ChoosingTheAppearanceScene");
    Continue("CharacterSelectionScene");
    game.Run(2);
    ASSERT_TRUE(game.Tap("Canvas/NextButton"));  // the first character, 2
    ASSERT_TRUE(game.RunUntilScene("DialogueWithTheFather_3", 5));
    EXPECT_EQ(PlayerAssetManagement::Instance().PlayerMoney, 10000) << "the starting capital";
    Continue("DialogueWithTheFather_4");
    Continue("HomeScene");
    uid = PlayerPrefsSafe::GetString(PlayerConst::PLAYER_UID);
    ASSERT_FALSE(uid.empty());

    // The start: coins, the capital kept, the first thought.
    game.Run(0.5);
    EXPECT_TRUE(game.IsActive(kOverlay));
    ASSERT_TRUE(game.RunUntilScene("CharacterThoughtsScene_1", 8));
    EXPECT_EQ(PlayerAssetManagement::Instance().PlayerMoney, 10000) << "the capital is not granted twice";
    EXPECT_TRUE(ServerHolds("Step_CharacterThoughtsScene_1"));
    Continue("HomeScene");
    EXPECT_EQ(Step(), "Step_SLGJob");

    // The job: the highlighted work button, the tutorial's vacancies, the home screen's confirmation.
    game.Run(6);  // the connection and the catalogues
    EXPECT_TRUE(ServerHolds("Step_SLGJob"));
    ASSERT_TRUE(game.Tap(kWork));
    game.Run(1);
    EXPECT_EQ(Step(), "Step_SLGJobOrVacancies");
    ASSERT_TRUE(game.IsActive("LearnHomePanels/VacanciesPanel"));
    std::vector<std::string> rows;
    for (lp::GameObject* row : game.Find(kCopyVacancies)->children())
        if (row->activeSelf() && row->name().starts_with("Vacancy_")) rows.push_back(row->name());
    ASSERT_EQ(rows.size(), 2u) << "two vacancies, the first locked";
    Press(kCopyVacancies + "/" + rows[1] + "/BtnGetAJob");
    EXPECT_EQ(Step(), "Step_LearnModalGoToJob");
    EXPECT_FALSE(game.IsActive("LearnHomePanels/VacanciesPanel"));
    game.Run(1.5);
    EXPECT_TRUE(game.Find(kModal)->GetComponent<OpenPopupAnimation>()->IsOpenInfo());
    EXPECT_TRUE(game.IsActive(kModal + "/Content/ArrowGoToJob"));
    EXPECT_FALSE(game.Find(kModal + "/CloseButton")->GetComponent<lp::Button>()->interactable());
    ASSERT_TRUE(game.Tap(kModal + "/ConfirmButton"));
    game.Run(1);
    ASSERT_NE(JobDictionary::Instance().CurrentRecord(), nullptr) << "hired";
    EXPECT_FALSE(game.IsActive("HomePanels/JobPanel")) << "the job sheet stays closed";
    EXPECT_TRUE(game.Find(kModal + "/CloseButton")->GetComponent<lp::Button>()->interactable());
    game.Run(3.5);

    // The job quest: its reward booked by the server and applied.
    EXPECT_EQ(Step(), "Step_TargetBtn");
    ASSERT_TRUE(game.Tap(kGoals));
    game.Run(1.5);
    EXPECT_EQ(Step(), "Step_TargetPanel");
    const std::string card = kCopyCards + "/quest_get_job_janitor";
    ASSERT_TRUE(game.IsActive(card));
    ASSERT_TRUE(game.IsActive(card + "/PickupBtn")) << "the hire completed the quest";
    const int money = PlayerAssetManagement::Instance().PlayerMoney;
    Press(card + "/PickupBtn");
    game.Run(0.5);
    EXPECT_EQ(Step(), "Step_GetReward");
    ASSERT_TRUE(game.RunUntilScene("CharacterThoughtsScene_2", 15));
    EXPECT_GT(PlayerAssetManagement::Instance().PlayerMoney, money);
    EXPECT_TRUE(ServerHolds("Step_CharacterThoughtsScene_2"));
    Continue("CharacterThoughtsScene_3");
    Continue("HomeScene");
    EXPECT_EQ(Step(), "Step_TargetBtn2");

    // The master-class quest leads on to the profile.
    game.Run(1);
    ASSERT_TRUE(game.Tap(kGoals));
    game.Run(1);
    EXPECT_EQ(Step(), "Step_TargetPanel2");
    const std::string masterClassQuest = kCopyCards + "/quest_take_master_class_healthy_fast_food_01";
    ASSERT_TRUE(game.IsActive(masterClassQuest));
    Press(masterClassQuest + "/StartBtn");
    game.Run(1);
    EXPECT_EQ(Step(), "Step_ShowArrowToProfile");
    EXPECT_TRUE(game.IsActive("LearnGameCanvas/PanelArrows/ArrowProfile"));
    ASSERT_TRUE(game.Tap(kOverlay + "/Header/Player"));
    EXPECT_EQ(Step(), "Step_OpenProfile");

    // The character's lifestyle block, its skill and the master class.
    const std::string block =
        "LearnHomePanels/ProfilePlayerPanel/Panel/Wrapper/Content/LifestyleBlock/Nutrition";
    game.Run(1);
    ASSERT_TRUE(game.IsActive(block + "/IndexArrowImageBlock")) << "the character's lifestyle is pointed at";
    ASSERT_TRUE(game.Tap(block + "/BlockImage"));
    game.Run(1);
    EXPECT_EQ(Step(), "Step_OpenSkill");
    const std::string skills = "LearnHomePanels/SkillPanel" + kList;
    ASSERT_TRUE(game.IsActive(skills + "/Skill_1/Buttons/ImprovementBtn"));
    Press(skills + "/Skill_1/Buttons/ImprovementBtn");
    game.Run(1.5);
    EXPECT_FALSE(game.IsActive("LearnHomePanels/SkillPanel"));
    ASSERT_TRUE(game.IsActive("LearnHomePanels/MasterClassPanel"));
    // The card is drawn again after a tap: its study button is looked up each time.
    const auto tapStudy = [this] {
        for (lp::Button* button :
             game.Find("LearnHomePanels/MasterClassPanel" + kList)->GetComponentsInChildren<lp::Button>())
            if (button->gameObject()->name() == "StudyBtn") {
                button->Invoke();
                return true;
            }
        return false;
    };
    ASSERT_TRUE(tapStudy());
    game.Run(0.5);
    EXPECT_EQ(PlayerPrefsSafe::GetString("StepsLearnGameData"), R"({"_countClickStudyBtn":1})");
    EXPECT_FALSE(tapStudy()) << "the master class is being studied";

    // Level 2 ends it, in the store and on the server.
    PlayerAssetManagement::Instance().AddExperience(150, true, false);
    ASSERT_EQ(PlayerAssetManagement::Instance().PlayerLevel, 2);
    game.Run(0.5);
    EXPECT_EQ(Step(), "finish");
    EXPECT_TRUE(ServerHolds("finish"));
    EXPECT_FALSE(game.IsActive(kOverlay));
    EXPECT_TRUE(game.Find("HomePanels/NewLevelPanel/Panel/Wrapper/ArrowInNewLevelPanelFood")->activeSelf());
}

TEST(TutorialRestartE2E, ARestartResumesAtTheStoredStep) {
    const struct {
        const char* step;
        const char* shown;  // "" when a scene opens instead
        const char* scene;
    } rows[] = {{"Step_SLGJob", "LearnGameCanvas/HomeSceneBtns/Footer/ActivityBlock/Work", "HomeScene"},
                {"Step_TargetPanel2", "LearnGameCanvas/HomeSceneBtns/Content/Buttons/Goals", "HomeScene"},
                {"Step_CharacterThoughtsScene_3", "", "CharacterThoughtsScene_3"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.step);
        lp::GameHarness restarted{lp::GameHarness::Quiet(0.1)};
        ASSERT_FALSE(StartNewLifeAtHome(restarted, row.step).empty());
        ASSERT_TRUE(restarted.RunUntilScene(row.scene, 3));
        restarted.Run(1);
        if (*row.shown != '\0') {
            EXPECT_TRUE(restarted.IsActive(row.shown));
        }
    }
}

}  // namespace
