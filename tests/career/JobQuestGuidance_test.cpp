// The job quests' guidance on the real vacancies and job sheets: an unemployed player is led to
// the profession's first company row and the popups' buttons; an employed one first out of the
// job, then on to the vacancies.
#include <gtest/gtest.h>

#include <string>

#include "career/EFacultyLoadEducationProgram.h"
#include "career/HelpJobQuests.h"
#include "career/HelpVacancyQuests.h"
#include "career/JobCatalogueLoaders.h"
#include "career/JobPanel.h"
#include "career/VPSelectProfession.h"
#include "career/VacanciesPanel.h"
#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "core/Language.h"
#include "core/LearnGameLinks.h"
#include "core/OpenPopupAnimation.h"
#include "core/PlayerPrefsSafe.h"
#include "core/StartCoroutinesConst.h"
#include "core/UiKit.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "player/EducationDirectory.h"
#include "player/JobDictionary.h"
#include "player/Player.h"
#include "player/PlayerAssetManagement.h"
#include "player/VacanciesDictionary.h"
#include "tests/core/KitWorld.h"

namespace {

// The mock catalogue's janitors (profession 2): vacancies 3, 4 and 5.
constexpr int kJanitor = 2;

class JobQuestGuidance : public ::testing::Test {
 protected:
    JobQuestGuidance() {
        PlayerPrefsSafe::SetString(Language::LocAcronym, "en");
        EFacultyLoadEducationProgram::LoadMockFactoryQualificationsData();
        JPLoadFactoryQualifications::LoadMockFactoryQualificationsData();
        JPLoadFactoryQualificationsExperience::LoadMockFactoryQualificationsExperienceData();
        VPLoadVacancies::LoadMockVacancies();
        EducationDirectory::Instance().UserEducationData.emplace();
        lp::GameObject::Create("Host")->AddComponent<StartCoroutinesConst>();

        lp::GameObject* canvas = uikit::Canvas("HomeCanvas", uikit::kBackground, true);
        panels = lp::GameObject::Create("HomePanels", canvas);
        HomePanelContext context;
        context.home.homePanels = panels;
        context.shell = MakeHomePanelShell(panels, HomePanelNames::VacanciesPanel);
        vacancies = context.shell;
        BuildVacanciesPanel(context);
        context.shell = MakeHomePanelShell(panels, HomePanelNames::JobPanel);
        job = context.shell;
        BuildJobPanel(context);
        // The education feature's popup, built after the vacancies.
        lp::GameObject* noEducation = lp::GameObject::Create("NoEducationConfirmModal", panels);
        uikit::MakePopup(noEducation);
        for (const char* name : {"GoToEducationButton", "CloseButton"})
            uikit::Rect(name, noEducation, {0.5f, 0.5f}, {100, 50})->AddComponent<lp::Button>();
        world.Run(0.1);
    }

    void Employ() {
        UserHRRecordsModel::Data record;
        record.vacancy_id = 1;
        record.profession_id = 1;
        JobDictionary::Instance().ChangesUserHRRecordsData(record, 0);
    }
    static void Show(const HomePanelShell& shell, bool on) { shell.panel->SetActive(on); }
    lp::GameObject* InVacancies(const std::string& path) const {
        return vacancies.list->Find("VacanciesContent/" + path);
    }
    bool Shown(lp::GameObject* object) const { return object != nullptr && object->activeSelf(); }
    bool RowArrow(int vacancyId) const {
        return Shown(InVacancies("CompanyContent/Vacancy_" + std::to_string(vacancyId) + "/IndexArrowImage"));
    }
    lp::GameObject* PopupArrow(const std::string& popupAndButton) const {
        return panels->Find(popupAndButton + "/IndexArrowImageBlock");
    }
    lp::GameObject* TakeJobArrow() const {
        return vacancies.body->Find("GoToWorkConfirmModal/ConfirmButton/IndexArrowImageBlock");
    }
    lp::GameObject* EducationArrow() const {
        return PopupArrow("NoEducationConfirmModal/GoToEducationButton");
    }
    void Press(lp::GameObject* root, const std::string& path) {
        lp::GameObject* object = root->Find(path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<lp::Button>()->Invoke();
    }

    kit::KitWorld world;
    lp::GameObject* panels = nullptr;
    HomePanelShell vacancies;
    HomePanelShell job;
};

TEST_F(JobQuestGuidance, AnUnemployedPlayerIsLedToTheProfessionsFirstVacancyAndItsPopups) {
    GuideToQuestVacancy(kJanitor);
    Show(vacancies, true);  // the work button opens the vacancies
    world.Run(0.45);
    EXPECT_FALSE(Shown(InVacancies("ProfessionContent/profession_janitor/Selected"))) << "not before 0.5 s";
    world.Run(0.4);
    EXPECT_TRUE(Shown(InVacancies("ProfessionContent/profession_janitor/Selected")));
    EXPECT_FALSE(RowArrow(3)) << "the rows scroll first";
    world.Run(0.8);
    // The row of the profession's first vacancy, not the row whose number is the profession's.
    EXPECT_TRUE(RowArrow(3));
    EXPECT_FALSE(RowArrow(4));
    EXPECT_FALSE(Shown(job.list->Find("Header/DismissalButton/IndexArrowImageBlock")));
    ASSERT_TRUE(Shown(TakeJobArrow()));
    ASSERT_TRUE(Shown(EducationArrow()));

    // Any of the popups' buttons puts both popup arrows away.
    Press(panels, "NoEducationConfirmModal/CloseButton");
    EXPECT_FALSE(Shown(TakeJobArrow()));
    EXPECT_FALSE(Shown(EducationArrow()));
}

TEST_F(JobQuestGuidance, WithoutAVacancyOrWithTheSheetHiddenNothingIsPointedAt) {
    struct Case {
        const char* what;
        int profession;
        bool hideSheet;
        bool popupArrows;
    };
    const Case cases[] = {
        {"no vacancy of the profession", 99, false, false},
        {"the sheet hidden before the search", kJanitor, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* help = vacancies.panel->GetComponent<HelpVacancyQuests>();
        help->ShowIndexArrowInConfirmP(false);
        Show(vacancies, true);
        help->ChangesFindVacancyId(c.profession);
        help->EntryStage();
        if (c.hideSheet) Show(vacancies, false);
        EXPECT_EQ(help->_findProfessionId, c.hideSheet ? 0 : c.profession) << "hiding forgets the target";
        world.Run(2);
        EXPECT_FALSE(Shown(InVacancies("ProfessionContent/profession_janitor/Selected")));
        for (int row : {3, 4, 5}) EXPECT_FALSE(RowArrow(row));
        EXPECT_EQ(Shown(TakeJobArrow()), c.popupArrows);
        Show(vacancies, false);
    }
}

TEST_F(JobQuestGuidance, AnEmployedPlayerIsLedOutOfTheJobThenToTheVacancies) {
    Employ();
    GuideToQuestVacancy(kJanitor);
    Show(job, true);  // the work button opens the job sheet
    lp::GameObject* leaveArrow = job.list->Find("Header/DismissalButton/IndexArrowImageBlock");
    lp::GameObject* confirmArrow =
        job.body->Find("DismissalEmployeeConfirmModal/ConfirmButton/IndexArrowImageBlock");
    ASSERT_TRUE(Shown(leaveArrow));
    EXPECT_FALSE(Shown(confirmArrow));
    world.Run(2);
    EXPECT_FALSE(Shown(InVacancies("ProfessionContent/profession_janitor/Selected")))
        << "no vacancy guidance yet";

    Press(job.list.get(), "Header/DismissalButton");
    EXPECT_FALSE(Shown(leaveArrow));
    EXPECT_TRUE(Shown(confirmArrow));
    Press(job.body.get(), "DismissalEmployeeConfirmModal/ConfirmButton");
    EXPECT_FALSE(Shown(confirmArrow));
    // The leaving opens the vacancies; the guidance goes on there.
    JobDictionary::Instance().ChangesUserHRRecordsData(std::nullopt, 0);
    Show(job, false);
    Show(vacancies, true);
    world.Run(2);
    EXPECT_TRUE(Shown(InVacancies("ProfessionContent/profession_janitor/Selected")));
    EXPECT_TRUE(RowArrow(3));

    // The guidance has led on once: the job sheet's guidance is disarmed, so a later leave, though
    // its hooks stay and show the confirm arrow again, starts no vacancy guidance of its own.
    EXPECT_FALSE(job.panel->GetComponent<HelpJobQuests>()->_isOpenVacancy);
    Press(job.list.get(), "Header/DismissalButton");
    EXPECT_TRUE(Shown(confirmArrow));
}

}  // namespace

namespace {

// The tutorial's copy of the vacancies beside the home screen's sheet: two rows, the first locked
// and unseen; the open row's button opens the home screen's take-job popup and hands on to the
// tutorial, whose take-a-job step hears of the hire.
class VacanciesCopy : public JobQuestGuidance {
 protected:
    VacanciesCopy() {
        LearnGameLinks::Get().LogicOpenLearnModalGoToJob = [this] { ++opened; };
        LearnGameLinks::Get().LogicHideLearnModalGoToJob = [this] { ++hired; };
        lp::GameObject* learnPanels = lp::GameObject::Create("LearnHomePanels", panels->parent());
        HomePanelContext context;
        context.isLearn = true;
        context.home.homePanels = learnPanels;
        context.shell = MakeHomePanelShell(learnPanels, HomePanelNames::VacanciesPanel);
        copy = context.shell;
        BuildVacanciesPanel(context);
        copy.panel->SetActive(true);
        world.Run(0.1);
    }

    lp::GameObject* CopyRow(int vacancyId) const {
        return copy.list->Find("VacanciesContent/CompanyContent/Vacancy_" + std::to_string(vacancyId));
    }

    HomePanelShell copy;
    int opened = 0;
    int hired = 0;
};

TEST_F(VacanciesCopy, TheOpenRowHiresThroughTheHomeScreensPopupAndTellsTheTutorial) {
    EXPECT_EQ(copy.body->Find("GoToWorkConfirmModal"), nullptr) << "the copy has no popup of its own";
    copy.list->Find("VacanciesContent/ProfessionContent/profession_janitor")
        ->GetComponent<VPSelectProfession>()
        ->SelectProfession();
    ASSERT_NE(CopyRow(3), nullptr);
    ASSERT_NE(CopyRow(4), nullptr);
    EXPECT_EQ(CopyRow(5), nullptr) << "two rows only";
    EXPECT_EQ(CopyRow(3)->GetComponent<lp::CanvasGroup>()->alpha(), 0.0f);
    EXPECT_TRUE(CopyRow(3)->Find("BtnGetAJob/BlockBtnJOb")->activeSelf());
    EXPECT_FALSE(CopyRow(4)->Find("BtnGetAJob/BlockBtnJOb")->activeSelf());

    auto* takeJob = vacancies.body->Find("GoToWorkConfirmModal")->GetComponent<OpenPopupAnimation>();
    Press(CopyRow(4), "BtnGetAJob");
    EXPECT_TRUE(takeJob->IsOpenInfo());
    EXPECT_EQ(Player::Instance().TMPVacancyId, 4);
    EXPECT_EQ(opened, 1);

    // The hire: the tutorial hears of it only while it waits at its take-a-job step.
    struct Case {
        const char* step;
        int heard;
    };
    const Case cases[] = {{"Step_SLGJobOrVacancies", 0}, {"Step_LearnModalGoToJob", 1}};
    PlayerAssetManagement::Instance().PlayerFreeTime = 24;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        JobDictionary::Instance().ChangesUserHRRecordsData(std::nullopt, 0);
        PlayerPrefsSafe::SetString("MemoryLastStep", c.step);
        hired = 0;
        Press(vacancies.body.get(), "GoToWorkConfirmModal/ConfirmButton");
        world.Run(1);
        ASSERT_NE(JobDictionary::Instance().CurrentRecord(), nullptr);
        EXPECT_EQ(JobDictionary::Instance().CurrentRecord()->vacancy_id, 4);
        EXPECT_EQ(hired, c.heard);
    }
}

}  // namespace
