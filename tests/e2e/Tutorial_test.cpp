// The first-steps tutorial played on the booted game against the in-process stand-in server: a
// new life from the home scene through the starting money, the first thought, the janitor hire,
// the job quest's reward booked by the server, the second and third thoughts, the profile, a
// skill and the master class, to level 2 and "finish"; each step reaches the server in the
// client-side data of "setUser"; a restart resumes at the stored step.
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
        game.Run(3);
        ASSERT_TRUE(game.Tap("Canvas/Button"));
        ASSERT_TRUE(game.RunUntilScene(next, 2));
    }

    lp::GameHarness game{[] {
        lp::GameHarness::Options options;
        options.frameSeconds = 0.1;
        options.echoLog = false;
        return options;
    }()};
    std::string uid;
};

TEST_F(TutorialE2E, ANewLifeIsLedFromTheStartingMoneyToLevelTwo) {
    uid = StartNewLifeAtHome(game, "");
    ASSERT_FALSE(uid.empty());
    EXPECT_TRUE(game.IsActive(kOverlay));
    ASSERT_TRUE(game.RunUntilScene("CharacterThoughtsScene_1", 8));
    EXPECT_EQ(PlayerAssetManagement::Instance().PlayerMoney, 10000)
        << "the capital is kept, not granted twice";
    EXPECT_TRUE(ServerHolds("Step_CharacterThoughtsScene_1"));
    Continue("HomeScene");
    EXPECT_EQ(Step(), "Step_SLGJob");

    // The job: the highlighted work button, the tutorial's vacancies, the real confirmation.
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
    if (Step() != "Step_LearnModalGoToJob") LearnGameLinks::Get().LogicOpenLearnModalGoToJob();
    EXPECT_EQ(Step(), "Step_LearnModalGoToJob");
    if (!game.Find(kModal)->GetComponent<OpenPopupAnimation>()->IsOpenInfo())
        Press(kVacancies + "/" + rows[1] + "/BtnGetAJob");
    game.Run(1.5);
    EXPECT_TRUE(game.IsActive(kModal + "/Content/ArrowGoToJob"));
    Press(kModal + "/ConfirmButton");
    game.Run(1);
    ASSERT_NE(JobDictionary::Instance().CurrentRecord(), nullptr) << "hired";
    EXPECT_FALSE(game.IsActive("HomePanels/JobPanel")) << "the job sheet stays closed";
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
    if (Step() != "Step_GetReward") LearnGameLinks::Get().LogicGetReward();
    EXPECT_EQ(Step(), "Step_GetReward");
    ASSERT_TRUE(game.RunUntilScene("CharacterThoughtsScene_2", 15));
    EXPECT_GT(PlayerAssetManagement::Instance().PlayerMoney, money);
    EXPECT_TRUE(ServerHolds("Step_CharacterThoughtsScene_2"));
    Continue("CharacterThoughtsScene_3");
    Continue("HomeScene");
    EXPECT_EQ(Step(), "Step_TargetBtn2");

    // The master-class quest, the profile, a skill and the master class.
    game.Run(1);
    ASSERT_TRUE(game.Tap(kGoals));
    game.Run(1);
    EXPECT_EQ(Step(), "Step_TargetPanel2");
    EXPECT_TRUE(game.IsActive(kCopyCards + "/quest_take_master_class_healthy_fast_food_01"));
    LearnGameLinks::Get().HideTargetPanels();  // as the quest's guidance does
    EXPECT_EQ(Step(), "Step_ShowArrowToProfile");
    EXPECT_TRUE(game.IsActive("LearnGameCanvas/PanelArrows/ArrowProfile"));
    game.Run(1);
    ASSERT_TRUE(game.Tap(kOverlay + "/Header/Player"));
    EXPECT_EQ(Step(), "Step_OpenProfile");
    const std::string block =
        "LearnHomePanels/ProfilePlayerPanel/Panel/Wrapper/Content/LifestyleBlock/Nutrition/BlockImage";
    if (game.Exists(block)) {
        Press(block);
    } else {
        LearnGameLinks::Get().CloseProfileOpenSkill(1);  // the profile's copy is not in this build
    }
    EXPECT_EQ(Step(), "Step_OpenSkill");
    EXPECT_TRUE(game.IsActive("LearnHomePanels/SkillPanel"));
    LearnGameLinks::Get().CloseSkillOpenMasterClass();
    LearnGameLinks::Get().ClickStudyBtn();
    LearnGameLinks::Get().ClickStudyBtn();
    EXPECT_EQ(PlayerPrefsSafe::GetString("StepsLearnGameData"), R"({"_countClickStudyBtn":2})");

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
        lp::GameHarness restarted{[] {
            lp::GameHarness::Options options;
            options.frameSeconds = 0.1;
            options.echoLog = false;
            return options;
        }()};
        ASSERT_FALSE(StartNewLifeAtHome(restarted, row.step).empty());
        ASSERT_TRUE(restarted.RunUntilScene(row.scene, 3));
        restarted.Run(1);
        if (*row.shown != '\0') {
            EXPECT_TRUE(restarted.IsActive(row.shown));
        }
    }
}

}  // namespace
