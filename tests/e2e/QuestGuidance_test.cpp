// A job quest's start button on the booted game's home scene against the in-process stand-in
// server: it opens the vacancies, selects the quest's profession, points at the company row of its
// first vacancy and at the take-job popup's button, and the hire made there completes the quest;
// with a job, it first points the way out of it.
#include <gtest/gtest.h>

#include <string>

#include "core/HomePanels.h"
#include "core/SliderPanel.h"
#include "platform/ui/Button.h"
#include "player/JobDictionary.h"
#include "server/Db.h"
#include "server/GameServer.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ResumedPlayer.h"

namespace {

const std::string kQuestsButton = "HomeCanvas/Footer/scene_quests";
const std::string kQuestCards = "HomePanels/QuestsPanel/" + HomePanelShell::kListPath + "/QuestCards";
const std::string kVacancies = "HomePanels/VacanciesPanel";
const std::string kContent = kVacancies + "/" + HomePanelShell::kListPath + "/VacanciesContent";
const std::string kTakeJob = kVacancies + "/" + HomePanelShell::kBodyPath + "/GoToWorkConfirmModal";
// The built-in janitor quest, its profession's tile and the profession's first vacancy.
constexpr int kJanitorQuest = 1;
constexpr int kCleanerQuest = 5;
const std::string kJanitorTile = kContent + "/ProfessionContent/profession_janitor";
const std::string kFirstJanitorRow = kContent + "/CompanyContent/Vacancy_3";

class QuestGuidanceE2E : public ::testing::Test {
 protected:
    void SetUp() override {
        lp::testing::ResumedPlayer player;
        player.characterId = 2;
        player.level = 1;
        uid = lp::testing::StartResumedPlayer(game, player, 5);
        ASSERT_FALSE(uid.empty());
    }
    int ServerState(int questId) { return lp::testing::ServerQuestState(game, uid, questId); }
    void Press(const std::string& path) {
        lp::GameObject* object = game.Find(path);
        ASSERT_NE(object, nullptr) << path;
        // Pressed as the player would once the list is scrolled there.
        object->GetComponent<lp::Button>()->Invoke();
        game.RunFrames(1);
    }

    // The quest card's start button on the quests sheet, and the guidance's time.
    void StartQuest(int questId) {
        ASSERT_TRUE(game.Tap(kQuestsButton));
        game.Run(1.5);
        const std::string card = kQuestCards + "/" + std::to_string(questId);
        ASSERT_TRUE(game.IsActive(card + "/StartBtn"));
        Press(card + "/StartBtn");
        game.Run(2.5);
    }

    lp::GameHarness game{lp::GameHarness::Quiet(0.1)};
    std::string uid;
};

TEST_F(QuestGuidanceE2E, TheJobQuestsStartButtonPointsTheWayToTheHire) {
    StartQuest(kJanitorQuest);

    ASSERT_TRUE(game.IsActive(kVacancies));
    EXPECT_TRUE(game.IsActive(kJanitorTile + "/Selected"));
    EXPECT_TRUE(game.IsActive(kFirstJanitorRow + "/IndexArrowImage"));
    EXPECT_FALSE(game.IsActive(kContent + "/CompanyContent/Vacancy_4/IndexArrowImage"));
    EXPECT_TRUE(game.Find(kTakeJob + "/ConfirmButton/IndexArrowImageBlock")->activeSelf());

    Press(kFirstJanitorRow + "/BtnGetAJob");
    game.Run(0.6);
    EXPECT_FALSE(game.IsActive(kFirstJanitorRow + "/IndexArrowImage")) << "the row's arrow goes when pressed";
    ASSERT_TRUE(game.IsActive(kTakeJob + "/ConfirmButton/IndexArrowImageBlock"));
    Press(kTakeJob + "/ConfirmButton");
    game.Run(2);
    EXPECT_FALSE(game.Find(kTakeJob + "/ConfirmButton/IndexArrowImageBlock")->activeSelf());
    ASSERT_NE(JobDictionary::Instance().CurrentRecord(), nullptr);
    EXPECT_EQ(JobDictionary::Instance().CurrentRecord()->vacancy_id, 3);
    EXPECT_EQ(ServerState(kJanitorQuest), 1);
}

// An employed player is led out of the job first; once the server has ended it, the vacancies
// open and the guidance goes on to the cleaner's first vacancy.
TEST_F(QuestGuidanceE2E, AnEmployedPlayersJobQuestLeadsOutOfTheJobThenToTheVacancy) {
    StartQuest(kJanitorQuest);
    Press(kFirstJanitorRow + "/BtnGetAJob");
    game.Run(0.6);
    Press(kTakeJob + "/ConfirmButton");
    game.Run(2);
    ASSERT_NE(JobDictionary::Instance().CurrentRecord(), nullptr);
    // The job sheet the hire opened is put away.
    const std::string job = "HomePanels/JobPanel";
    ASSERT_TRUE(game.IsActive(job));
    game.Find(job + "/" + HomePanelShell::kSheetPath)->GetComponent<SliderPanel>()->ClosePanel();
    game.Run(4);

    StartQuest(kCleanerQuest);
    const std::string leave = job + "/" + HomePanelShell::kListPath + "/Header/DismissalButton";
    const std::string confirm =
        job + "/" + HomePanelShell::kBodyPath + "/DismissalEmployeeConfirmModal/ConfirmButton";
    ASSERT_TRUE(game.IsActive(job));
    EXPECT_FALSE(game.IsActive(kVacancies));
    EXPECT_TRUE(game.IsActive(leave + "/IndexArrowImageBlock"));
    Press(leave);
    game.Run(0.6);
    EXPECT_FALSE(game.IsActive(leave + "/IndexArrowImageBlock"));
    EXPECT_TRUE(game.IsActive(confirm + "/IndexArrowImageBlock"));
    Press(confirm);
    game.Run(2.5);
    EXPECT_EQ(JobDictionary::Instance().CurrentRecord(), nullptr) << "the server ended the job";
    ASSERT_TRUE(game.IsActive(kVacancies));
    EXPECT_TRUE(game.IsActive(kContent + "/ProfessionContent/profession_cleaner/Selected"));
    EXPECT_TRUE(game.IsActive(kContent + "/CompanyContent/Vacancy_1/IndexArrowImage"));
}

}  // namespace
