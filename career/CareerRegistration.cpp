/*
 * Connects the career code to layers that must not depend on it, by filling their link objects
 * with functions and registering the panel builders by name. The lambdas capture nothing and look
 * up their target when called, so registration can run before any scene or career object exists.
 * Where the target may be absent, they return false, log a line or do nothing.
 */
#include "career/CareerRegistration.h"

#include "career/CancelButtonEducation.h"
#include "career/EFacultyLoadEducationProgram.h"
#include "career/ELoadUserProgram.h"
#include "career/EducationLogic.h"
#include "career/EducationPanel.h"
#include "career/EducationUtil.h"
#include "career/GoToEducationInWorkPanel.h"
#include "career/HelpVacancyQuests.h"
#include "career/JPLoadUserHRRecords.h"
#include "career/JobExpManager.h"
#include "career/JobPanel.h"
#include "career/VacanciesPanel.h"
#include "core/GoToWorkServerMethod.h"
#include "core/HomePanelRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/services/Log.h"
#include "player/JobDictionary.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerLinks.h"
#include "player/ProgressPanel.h"

namespace {

// Supplies what the hiring request needs from the career side. GetLinks returns a reference, so
// these assignments change the shared object.
void ConnectHiringResend() {
    GoToWorkServerMethod::Links& links = GoToWorkServerMethod::GetLinks();
    // Returns a copy of three fields, so the caller holds no pointer into the job table. An empty
    // result means there is no current job.
    links.CurrentJob = []() -> std::optional<GoToWorkServerMethod::Job> {
        const auto* record = JobDictionary::Instance().CurrentRecord();
        if (record == nullptr) return std::nullopt;
        return GoToWorkServerMethod::Job{record->vacancy_id, record->profession_id, record->free_time};
    };
    links.JobAccepted = [](int professionId) { PlayerLinks::Get().CheckJobTarget(professionId); };
    // This lambda is a coroutine, so it must stay free of captures: they would live in the lambda
    // object, not in the coroutine frame. The float parameter is copied into the frame and stays
    // valid across the wait.
    links.RaiseServerFreeTime = [](float addFreeTime) -> lp::Task<void> {
        co_await PlayerAssetManagement::Instance().SetPlayerAddAssetFreeTimeToServer(addFreeTime);
    };
    links.ResendEducation = [] {
        if (EducationLogic* logic = EducationLogic::Instance()) logic->SetRequestEducationInServer();
    };
}

}  // namespace

void RegisterCareer() {
    PlayerLinks& links = PlayerLinks::Get();
    // The three load marks are wrapped in functions so that each call reads the flag as it is
    // then. Storing the value here would freeze it at its state during registration.
    links.IsLoadingUserProgramData = [] { return ELoadUserProgram::IsLoadingUserProgramData; };
    links.isLoadFacultyEProgram = [] { return EFacultyLoadEducationProgram::isLoadFacultyEProgram; };
    links.isLoadUserHRRecords = [] { return JPLoadUserHRRecords::isLoadUserData; };
    // False tells the caller that no manager exists and the experience was not handed over. True
    // means only that it was passed on.
    links.AddExpProfession = [](int professionId, int addExp) {
        if (JobExpManager::Instanse == nullptr) return false;
        JobExpManager::Instanse->AddExpProfession(professionId, addExp);
        return true;
    };
    links.AddExpNotServer = [](int professionId, int addExp) {
        if (JobExpManager::Instanse == nullptr) return false;
        JobExpManager::Instanse->AddExpNotServer(professionId, addExp);
        return true;
    };
    links.ClearEducationUserData = [] { EducationLogic::ClearUserData(); };
    ConnectHiringResend();
    links.GoToQuestVacancy = GuideToQuestVacancy;
    // The builders are passed, not called, so no panel is created at this point.
    HomePanelRegistry::Register(HomePanelNames::EducationPanel, BuildEducationPanel);
    HomePanelRegistry::Register(HomePanelNames::VacanciesPanel, BuildVacanciesPanel);
    HomePanelRegistry::Register(HomePanelNames::JobPanel, BuildJobPanel);

    // The self-development progress popup's education block.
    ProgressPanel::Links& progress = ProgressPanel::Links::Get();
    progress.OpenNotLearningEducation = [] { return EducationUtil::OpenNotLearningEducation(); };
    // The target is searched for on each call, since the education screen may not be in the
    // current scene.
    progress.SelectedOpenElement = [](const std::string& acronym, bool isOpenFaculty) {
        if (auto* goTo = lp::FindObjectOfType<GoToEducationInWorkPanel>())
            goTo->SelectedOpenElement(acronym, isOpenFaculty);
        else
            lp::Log::Info("ProgressPanel: the education screen is not open");
    };
    // The popup is reached in two steps, the root and then the path below it, and a miss at either
    // ends in the log line. The null profession means that confirming the cancel redraws no
    // profession block.
    progress.OpenConfirmCancelLearn = [](int programId) {
        lp::GameObject* popup = lp::FindObject("HomePanels");
        popup = popup ? popup->Find("EducationPanel/Panel/Wrapper/CancelLearnPopup") : nullptr;
        if (auto* cancel = popup ? popup->GetComponent<CancelButtonEducation>() : nullptr)
            cancel->OpenConfirmCancelLearn(programId, nullptr);
        else
            lp::Log::Info("ProgressPanel: no education cancel in this scene");
    };
}
