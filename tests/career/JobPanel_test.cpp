// The job panel: the ladder's rows for the stage reached and the experience, the choice of a
// rung and the pay it caps, the header's button states and the footer's work badge.
#include <gtest/gtest.h>

#include <string>

#include "career/EFacultyLoadEducationProgram.h"
#include "career/EducationLogic.h"
#include "career/JobCatalogueLoaders.h"
#include "career/JobPanel.h"
#include "career/JobRenderQualifications.h"
#include "career/MarkerWork.h"
#include "career/QualificationModel.h"
#include "career/VPButtonsEvent.h"
#include "career/VPRenderProfessionBlock.h"
#include "career/VPSelectProfession.h"
#include "career/VacanciesPanel.h"
#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "core/Language.h"
#include "core/LocalizeStringEvent.h"
#include "core/OpenPopupAnimation.h"
#include "core/PlayerPrefsSafe.h"
#include "core/Server.h"
#include "core/SliderPanel.h"
#include "core/UiKit.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/CalculateWork.h"
#include "player/EducationDirectory.h"
#include "player/JobDictionary.h"
#include "player/JobQualificationManager.h"
#include "player/Player.h"
#include "player/SaveExpStruct.h"
#include "player/VacanciesDictionary.h"
#include "tests/core/KitWorld.h"

namespace {

// In the built-in catalogue this vacancy belongs to the accountant, so the two constants must be
// changed together.
constexpr int kVacancy = 12;
constexpr int kAccountant = 5;

// Loads the built-in catalogues and employs the player at vacancy 12 with no program finished. A
// test then sets the education and the experience it needs and builds the panel last, since the
// rows are drawn from what is stored at that time.
class JobPanel : public ::testing::Test {
 protected:
    JobPanel() {
        PlayerPrefsSafe::SetString(Language::LocAcronym, "en");
        EFacultyLoadEducationProgram::LoadMockFactoryQualificationsData();
        JPLoadFactoryQualifications::LoadMockFactoryQualificationsData();
        JPLoadFactoryQualificationsExperience::LoadMockFactoryQualificationsExperienceData();
        VPLoadVacancies::LoadMockVacancies();
        EducationDirectory::Instance().UserEducationData.emplace();
        // The catalogues must be loaded before this line, because the record copies its
        // profession, faculty and hours from the vacancy's row.
        const auto& vacancy = VacanciesDictionary::Instance().VacanciesData.At(kVacancy);
        UserHRRecordsModel::Data record;
        record.vacancy_id = kVacancy;
        record.profession_id = vacancy.profession_id;
        record.efaculty_id = vacancy.efaculty_id;
        record.free_time = vacancy.free_time;
        JobDictionary::Instance().ChangesUserHRRecordsData(record, 0);
        Server::Instance().IsConnectToServer = true;
    }

    // The list and the sheet are null until this has run. The panel is switched on after its parts
    // are built, and the short run lets it draw its first rows.
    void Build() {
        lp::GameObject* canvas = uikit::Canvas("HomeCanvas", uikit::kBackground, true);
        HomePanelContext context;
        context.shell = MakeHomePanelShell(canvas, HomePanelNames::JobPanel);
        BuildJobPanel(context);
        context.shell.panel->SetActive(true);
        list = context.shell.list.get();
        sheet = context.shell.sheet.get();
        world.Run(0.1);
    }
    // Finishes the accountant's stage (program 7 is its college, 8 its bachelor).
    void Finish(int programId) {
        UserEProgramsModel::Data done;
        done.eprogram_id = programId;
        const auto& row = EducationDirectory::Instance().EducationData.At(programId);
        // The faculty and the stage come from the catalogue's row, so the program must be one that
        // the built-in copy holds.
        done.efaculty_id = row.efaculty_id;
        done.etype_id = row.etype_id;
        done.training_end = "2026-01-01 10:00:00";
        EducationDirectory::Instance().UserEducationData->Set(programId, done);
    }
    // Rows are named after the rung's acronym, or "Worker" for the rung without education. Gives
    // null when the ladder has no such row.
    QualificationModel* Row(const std::string& name) const {
        lp::GameObject* row = list->Find("Qualifications/" + name);
        return row ? row->GetComponent<QualificationModel>() : nullptr;
    }
    std::string Text(const std::string& path) const {
        lp::GameObject* object = list->Find(path);
        auto* text = object ? object->GetComponent<lp::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }

    kit::KitWorld world;
    lp::GameObject* list = nullptr;
    SliderPanel* sheet = nullptr;
};

TEST_F(JobPanel, WithoutEducationTheLadderIsTheWorkerRungAloneAndChosen) {
    Build();
    QualificationModel* worker = Row("Worker");
    ASSERT_NE(worker, nullptr);
    EXPECT_EQ(worker->gameObject()->tag(), "Worker");
    EXPECT_EQ(list->Find("Qualifications")->childCount(), 1);
    // The worker rung asks for no experience, so it is open although the player has gained none.
    EXPECT_TRUE(worker->IsFullExpStruct);
    EXPECT_TRUE(worker->SelectTitleBlock->activeSelf());
    EXPECT_EQ(worker->EducationProgress->key(), "No / Not required");
    // No test code chose a step: drawing the ladder chose the one open rung.
    EXPECT_EQ(JobQualificationManager::GetQualificationStepLadder(), 1);
    EXPECT_EQ(Text("Qualifications/Worker/AssetsActive/Money/Value"), "65/min");
}

TEST_F(JobPanel, RungsAboveTheExperienceOrTheStageAreLockedWithTheirWayThere) {
    Finish(7);
    // 120 lies between the trainee's rung, which is open, and the junior's, which needs 300.
    SaveExpStruct().SaveData({SaveExp{kAccountant, 120, false}});
    Build();
    const auto& rungs = JobDictionary::Instance().FactoryQualificationsExperienceData;
    // Rungs of stages not yet reached are listed as well. The senior's row is among the seven
    // though it needs a bachelor's degree and just the college is finished.
    ASSERT_EQ(list->Find("Qualifications")->childCount(), 7) << rungs.Count();

    QualificationModel* junior = Row("qualification_junior");
    ASSERT_NE(junior, nullptr);
    // The junior lacks experience but has the education, so its row offers the way to the tasks,
    // hides the way to the education and cannot be chosen. The amount still short is shown in red.
    EXPECT_FALSE(junior->IsFullExpStruct);
    EXPECT_EQ(junior->ExpProgress->text(),
              EducationLogic::StartRedTag + "120" + EducationLogic::EndRedTag + " / 300");
    EXPECT_TRUE(junior->GoToGetExpPanelButton->gameObject()->activeSelf());
    EXPECT_FALSE(junior->SelectQualificationButton->interactable());
    EXPECT_FALSE(junior->GoToEductionPanelButton->gameObject()->activeSelf());

    QualificationModel* senior = Row("qualification_senior");
    ASSERT_NE(senior, nullptr);
    // Here the education is what is missing, so the row leads to the education panel, with the
    // stage reached in red before the stage needed.
    EXPECT_TRUE(senior->GoToEductionPanelButton->gameObject()->activeSelf());
    EXPECT_EQ(senior->EducationProgress->key(),
              EducationLogic::StartRedTag + "College" + EducationLogic::EndRedTag + " / Bachelor");

    QualificationModel* trainee = Row("qualification_trainee");
    ASSERT_NE(trainee, nullptr);
    EXPECT_TRUE(trainee->IsFullExpStruct);
    EXPECT_EQ(trainee->EducationProgress->key(), "College / College");
    // Offline, a locked row's way to the tasks waits for the connection.
    Server::Instance().IsConnectToServer = false;
    // The rows follow the connection by themselves, with no redraw asked for: the button stays in
    // its place but cannot be pressed, and the notice about the connection appears.
    world.Run(0.1);
    EXPECT_FALSE(junior->GoToGetExpPanelButton->interactable());
    EXPECT_TRUE(junior->NotInternetExpBlock->activeSelf());
}

// A minute of work while the sheet is closed leaves its ladder as it was; opening the sheet
// draws the ladder with the experience gained, and an open sheet follows each minute at once.
TEST_F(JobPanel, TheLadderFollowsTheExperienceWhenTheSheetIsShown) {
    Finish(7);
    SaveExpStruct().SaveData({SaveExp{kAccountant, 120, false}});
    Build();
    ASSERT_NE(Row("qualification_junior"), nullptr);
    ASSERT_FALSE(Row("qualification_junior")->IsFullExpStruct);
    auto* ladder = list->Find("Qualifications")->GetComponent<JobRenderQualifications>();
    ASSERT_NE(ladder, nullptr);

    // Exactly the amount the junior's rung needs, which is enough to open it.
    SaveExpStruct().SaveData({SaveExp{kAccountant, 300, false}});
    ladder->ChangesExpProfession();
    world.Run(0.1);
    EXPECT_FALSE(Row("qualification_junior")->IsFullExpStruct) << "closed: drawn when it opens";

    // Opening the sheet is what draws the new state. Nothing reports the experience again between
    // the closed check and this one.
    sheet->OpenPanel();
    world.Run(0.5);
    ASSERT_NE(Row("qualification_junior"), nullptr);
    EXPECT_TRUE(Row("qualification_junior")->IsFullExpStruct);

    // Saving replaces the stored gains instead of adding to them, so the experience falls from 300
    // to 120 and the rung must lock again.
    SaveExpStruct().SaveData({SaveExp{kAccountant, 120, false}});
    ladder->ChangesExpProfession();
    world.Run(0.1);
    EXPECT_FALSE(Row("qualification_junior")->IsFullExpStruct) << "open: drawn at once";
}

TEST_F(JobPanel, ChoosingALowerOpenRungCapsThePay) {
    Finish(7);
    SaveExpStruct().SaveData({SaveExp{kAccountant, 1000, false}});
    // Step 0 stands for no choice made, which lets the pay rule pick the rung itself.
    JobQualificationManager::SetQualificationStepLadder(0);
    CalculateWork work;
    // The highest open rung pays while none is chosen: 65 × 1.33.
    EXPECT_DOUBLE_EQ(work.GetIncomeWorkPlayer(), static_cast<double>(1.33f * 65.0f));
    // Reading the pay has a side effect: it stored the highest open rung, step 3, as the chosen
    // one. The panel is not built yet, so the choice cannot have come from there.
    EXPECT_EQ(JobQualificationManager::GetQualificationStepLadder(), 3);
    Build();
    QualificationModel* trainee = Row("qualification_trainee");
    ASSERT_NE(trainee, nullptr);
    // Pressing the button goes through the same handler as a player's tap, so its wiring is tested
    // along with the choice.
    trainee->SelectQualificationButton->Invoke();
    EXPECT_EQ(JobQualificationManager::GetQualificationStepLadder(), 1);
    EXPECT_TRUE(trainee->SelectTitleBlock->activeSelf());
    EXPECT_FALSE(Row("qualification_specialist")->SelectTitleBlock->activeSelf());
    // The pay is worked out anew at each call: the same object now gives 65, the rate of step 1,
    // although the experience would still open step 3.
    EXPECT_DOUBLE_EQ(work.GetIncomeWorkPlayer(), 65);
}

TEST_F(JobPanel, TheHeaderButtonsAndTheTaskBadgeFollowTheConnection) {
    PlayerPrefsSafe::SetInt("CountTaskUser", 0);
    PlayerPrefsSafe::SetInt("Go_to_Work_In_Server", 1);
    Build();
    // The header catches up on its own, so each change is followed by a little over a second
    // before it is checked.
    world.Run(1.1);
    lp::GameObject* tasks = list->Find("Header/TasksButton");
    ASSERT_NE(tasks, nullptr);
    EXPECT_TRUE(tasks->GetComponent<lp::Button>()->interactable());
    EXPECT_TRUE(list->Find("Header/TasksButton/Marker")->activeSelf());
    // A count of 0 does not hide the marker while connected. It shows "!" in place of a number.
    EXPECT_EQ(Text("Header/TasksButton/Marker/Count"), "!");
    PlayerPrefsSafe::SetInt("CountTaskUser", 4);
    world.Run(1.1);
    EXPECT_EQ(Text("Header/TasksButton/Marker/Count"), "4");

    Server::Instance().IsConnectToServer = false;
    world.Run(1.1);
    // The count is still 4, so it is the lost connection alone that hides the marker and blocks
    // both buttons.
    EXPECT_FALSE(list->Find("Header/TasksButton/Marker")->activeSelf());
    EXPECT_FALSE(tasks->GetComponent<lp::Button>()->interactable());
    EXPECT_FALSE(list->Find("Header/DismissalButton")->GetComponent<lp::Button>()->interactable());
}

TEST_F(JobPanel, TheWorkBadgeCountsTasksOnlyWhileWorking) {
    auto* badge = lp::GameObject::Create("MarkerWork")->AddComponent<MarkerWork>();
    badge->MainMarker = lp::GameObject::Create("Badge");
    PlayerPrefsSafe::SetInt("CountTaskUser", 3);
    // There are three tasks, but the player is still looking through vacancies, so the badge stays
    // hidden and the number it saves is 0.
    PlayerPrefsSafe::SetString("PlayerTypeWorking", "vacancies");
    world.Run(1.5);
    EXPECT_FALSE(badge->MainMarker->activeSelf());
    EXPECT_EQ(PlayerPrefsSafe::GetInt(MarkerWork::SAVE_MARKER_WORK), 0);
    // The kind of work is the one thing changed, and it is enough to bring out the badge and save
    // the 3.
    PlayerPrefsSafe::SetString("PlayerTypeWorking", "working");
    world.Run(1.1);
    EXPECT_TRUE(badge->MainMarker->activeSelf());
    EXPECT_EQ(PlayerPrefsSafe::GetInt(MarkerWork::SAVE_MARKER_WORK), 3);
}

}  // namespace

namespace {

// Reuses the catalogues loaded by the job panel's fixture but builds the vacancies panel instead.
// The inherited list and sheet stay null here, so the helpers that read them must not be used.
class VacanciesSheet : public JobPanel {
 protected:
    void BuildVacancies() {
        // The base fixture has already given the player a job, which is dropped before the
        // vacancies are drawn.
        JobDictionary::Instance().ChangesUserHRRecordsData(std::nullopt, 0);
        lp::GameObject* canvas = uikit::Canvas("HomeCanvas", uikit::kBackground, true);
        lp::GameObject* panels = lp::GameObject::Create("HomePanels", canvas);
        // This modal stands beside the panel, not inside it, so it is made first and handed over
        // through the context's home panels. The modal for taking a job is found in the panel's
        // own body.
        lp::GameObject* noEducation = lp::GameObject::Create("NoEducationConfirmModal", panels);
        uikit::MakePopup(noEducation);
        notEducated = noEducation->GetComponent<OpenPopupAnimation>();
        HomePanelContext context;
        context.shell = MakeHomePanelShell(panels, HomePanelNames::VacanciesPanel);
        context.home.homePanels = panels;
        BuildVacanciesPanel(context);
        context.shell.panel->SetActive(true);
        content = context.shell.list->Find("VacanciesContent");
        takeJob = context.shell.body->Find("GoToWorkConfirmModal")->GetComponent<OpenPopupAnimation>();
        world.Run(0.1);
    }
    lp::GameObject* Tile(const std::string& profession) const {
        return content->Find("ProfessionContent/" + profession);
    }
    // Gives null when the vacancy belongs to a profession other than the selected one, which the
    // tests use to see that the rows were exchanged.
    lp::GameObject* CompanyRow(int vacancyId) const {
        return content->Find("CompanyContent/Vacancy_" + std::to_string(vacancyId));
    }

    lp::GameObject* content = nullptr;
    OpenPopupAnimation* notEducated = nullptr;
    OpenPopupAnimation* takeJob = nullptr;
};

TEST_F(VacanciesSheet, OpenProfessionsComeFirstAndALockedOneLeadsToItsEducation) {
    BuildVacancies();
    lp::GameObject* column = content->Find("ProfessionContent");
    // One tile for each of the nine professions. The cleaner and the janitor need no education and
    // stand first; the accountant is locked.
    ASSERT_EQ(column->childCount(), 9);
    EXPECT_EQ(column->child(0)->name(), "profession_cleaner");
    EXPECT_EQ(column->child(1)->name(), "profession_janitor");
    EXPECT_FALSE(Tile("profession_janitor")->Find("CloseBg")->activeSelf());
    EXPECT_TRUE(Tile("profession_accountant")->Find("CloseBg")->activeSelf());
    // Showing the sheet again builds the column anew, in the same places.
    const lp::Vector2 second = column->child(1)->GetComponent<lp::RectTransform>()->anchoredPosition();
    content->GetComponentInParent<VPRenderProfessionBlock>()->RenderProfessions();
    world.Frame();
    // Nine again and not eighteen: the old tiles are gone once the column is rebuilt. The equal
    // position below shows that they took no room in the layout of the new ones.
    ASSERT_EQ(column->childCount(), 9);
    EXPECT_EQ(column->child(1)->name(), "profession_janitor");
    EXPECT_EQ(column->child(1)->GetComponent<lp::RectTransform>()->anchoredPosition(), second);

    Tile("profession_janitor")->GetComponent<VPSelectProfession>()->SelectProfession();
    EXPECT_TRUE(Tile("profession_janitor")->Find("Selected")->activeSelf());
    for (int id : {3, 4, 5}) ASSERT_NE(CompanyRow(id), nullptr) << id;
    EXPECT_EQ(CompanyRow(3)->Find("AssetsActive/Money/Value")->GetComponent<lp::Text>()->text(), "25/min");
    // A single-precision health as the player reads it, not the widened double's long decimals.
    EXPECT_EQ(CompanyRow(3)->Find("AssetsActive/Live/Value")->GetComponent<lp::Text>()->text(), "-0.01/min");
    // The row stores its vacancy and then opens one of two modals. The janitor needs no education,
    // so it is the one for taking the job.
    CompanyRow(3)->GetComponent<VPButtonsEvent>()->OpenGoToWorkConfirmModal();
    EXPECT_EQ(Player::Instance().TMPVacancyId, 3);
    EXPECT_TRUE(takeJob->IsOpenInfo());
    EXPECT_FALSE(notEducated->IsOpenInfo());
    // Closed at once, so that the check on this modal for the locked profession below cannot be
    // upset by the one opened here.
    takeJob->Close(0);

    // A locked profession can still be selected and its vacancies read; it is the button for
    // taking the job that is covered.
    Tile("profession_accountant")->GetComponent<VPSelectProfession>()->SelectProfession();
    EXPECT_EQ(CompanyRow(3), nullptr) << "the other profession's rows go";
    EXPECT_FALSE(Tile("profession_janitor")->Find("Selected")->activeSelf());
    ASSERT_NE(CompanyRow(kVacancy), nullptr);
    EXPECT_TRUE(CompanyRow(kVacancy)->Find("BtnGetAJob/BlockBtnJOb")->activeSelf());
    EXPECT_FALSE(CompanyRow(kVacancy)->Find("AssetsActive/Live")->activeSelf()) << "no health change";
    CompanyRow(kVacancy)->GetComponent<VPButtonsEvent>()->OpenGoToWorkConfirmModal();
    // The vacancy and the profession are stored even though the job cannot be taken, while the
    // modal about the missing education opens instead.
    EXPECT_EQ(Player::Instance().TMPVacancyId, kVacancy);
    EXPECT_TRUE(notEducated->IsOpenInfo());
    EXPECT_FALSE(takeJob->IsOpenInfo());
    EXPECT_EQ(PlayerPrefsSafe::GetString("ProfessionName"), "profession_accountant");
}

TEST_F(VacanciesSheet, AReopenedSheetSelectsTheLastChosenTile) {
    BuildVacancies();
    lp::GameObject* panel = content->GetComponentInParent<VPRenderProfessionBlock>()->gameObject();
    // Presses the avatar's button instead of calling the tile's method, so the link between the
    // two is covered as well.
    Tile("profession_accountant")->Find("Avatar")->GetComponent<lp::Button>()->onClick.Invoke();
    EXPECT_EQ(PlayerPrefsSafe::GetString("ProfessionName"), "profession_accountant");
    // Hiding and showing the panel stands for closing and reopening it. The choice has to come
    // back from the stored profession name, and the tiles are looked up afresh afterwards.
    panel->SetActive(false);
    world.Frame();
    panel->SetActive(true);
    world.Run(0.1);
    EXPECT_TRUE(Tile("profession_accountant")->Find("Selected")->activeSelf());
    EXPECT_FALSE(Tile("profession_janitor")->Find("Selected")->activeSelf());
    // The company rows must follow the restored tile: the accountant's vacancy is listed and the
    // janitor's is not.
    EXPECT_NE(CompanyRow(kVacancy), nullptr);
    EXPECT_EQ(CompanyRow(3), nullptr);
}

}  // namespace
