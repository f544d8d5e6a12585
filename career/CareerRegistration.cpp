#include "career/CareerRegistration.h"

#include "career/EFacultyLoadEducationProgram.h"
#include "career/ELoadUserProgram.h"
#include "career/EducationLogic.h"
#include "career/EducationPanel.h"
#include "career/JPLoadUserHRRecords.h"
#include "career/JobExpManager.h"
#include "career/JobPanel.h"
#include "career/VacanciesPanel.h"
#include "core/GoToWorkServerMethod.h"
#include "core/HomePanelRegistry.h"
#include "player/JobDictionary.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerLinks.h"

namespace {

void ConnectHiringResend() {
    GoToWorkServerMethod::Links& links = GoToWorkServerMethod::GetLinks();
    links.CurrentJob = []() -> std::optional<GoToWorkServerMethod::Job> {
        const auto* record = JobDictionary::Instance().CurrentRecord();
        if (record == nullptr) return std::nullopt;
        return GoToWorkServerMethod::Job{record->vacancy_id, record->profession_id, record->free_time};
    };
    links.JobAccepted = [](int professionId) { PlayerLinks::Get().CheckJobTarget(professionId); };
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
    links.IsLoadingUserProgramData = [] { return ELoadUserProgram::IsLoadingUserProgramData; };
    links.isLoadFacultyEProgram = [] { return EFacultyLoadEducationProgram::isLoadFacultyEProgram; };
    links.isLoadUserHRRecords = [] { return JPLoadUserHRRecords::isLoadUserData; };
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
    HomePanelRegistry::Register(HomePanelNames::EducationPanel, BuildEducationPanel);
    HomePanelRegistry::Register(HomePanelNames::VacanciesPanel, BuildVacanciesPanel);
    HomePanelRegistry::Register(HomePanelNames::JobPanel, BuildJobPanel);
}
