/*
 * Turns a confirmed vacancy into the player's job: it checks the conditions, asks the server, then
 * stores the job locally. GoToWork starts GoToWorkAsync, which builds the record before the
 * request and hands it to StoreJob once the request has ended in any of its handled ways. Two
 * static flags mark the time of the request, and a stored mark tells whether the server confirmed.
 * What touches the popup is kept apart in ShowHired, since the popup may be gone by then.
 */
#include "career/GoToWorkBtnsEvent.h"

#include <exception>
#include <string>

#include "career/JobPanelKit.h"
#include "career/JobSystemSaveServer.h"
#include "core/GoToWorkServerMethod.h"
#include "core/HttpClient.h"
#include "core/IFooterActivityBlock.h"
#include "core/LearnGameLinks.h"
#include "core/OpenPopupAnimation.h"
#include "core/PlayerPrefsSafe.h"
#include "core/ResourcePopupLinks.h"
#include "core/StartCoroutinesConst.h"
#include "core/models/ResponseStatusModel.h"
#include "platform/scene/Objects.h"
#include "platform/services/JsonRecord.h"
#include "platform/services/Log.h"
#include "platform/time/Spawn.h"
#include "player/AssetCalculation.h"
#include "player/JobDictionary.h"
#include "player/JobQualificationManager.h"
#include "player/Player.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "player/PlayerLinks.h"
#include "player/SaveWorkStruct.h"
#include "player/VacanciesDictionary.h"

namespace {

std::string Logged(const std::string& text) {
    return std::string(GoToWorkBtnsEvent::GO_TO_WORK_DEBUG_LOG) + text;
}

}  // namespace

void GoToWorkBtnsEvent::Start() { _snackbar = lp::FindObject("SnackbarCanvas"); }

// Copies the vacancy's fields into a new record; the salary is the exception, computed by
// jobkit::PayBasis. Fields not assigned here keep the model's defaults.
UserHRRecordsModel::Data GoToWorkBtnsEvent::RenderVacancyData(
    const ResponseVacanciesDataModel::Data& vacancy) {
    UserHRRecordsModel::Data record;
    record.vacancy_id = vacancy.vacancy_id;
    record.profession_id = vacancy.profession_id;
    record.profession_acronym = vacancy.profession_acronym;
    record.profession_icon_name = vacancy.profession_icon_name;
    record.company_name_ru = vacancy.company_name_ru;
    record.company_name_en = vacancy.company_name_en;
    record.company_name_pt = vacancy.company_name_pt;
    record.bline_icon_name = vacancy.bline_icon_name;
    record.free_time = vacancy.free_time;
    record.health = vacancy.health;
    record.efaculty_id = vacancy.efaculty_id;
    record.hr_record_salary = jobkit::PayBasis(vacancy);
    return record;
}

void GoToWorkBtnsEvent::GoToWork() {
    // On the shared host: the local hiring is made even when the popup's scene goes meanwhile.
    if (StartCoroutinesConst* host = StartCoroutinesConst::Instance()) {
        host->StartRoutine(GoToWorkAsync());
    } else {
        // Without a host the task is still started, so the hiring does not depend on one being
        // present.
        lp::Spawn(GoToWorkAsync());
    }
}

// The checks run from cheapest to last resort before anything is stored: an existing job, an
// unknown vacancy, a missing education and too little free time each end the task with the
// employment unchanged.
lp::Task<void> GoToWorkBtnsEvent::GoToWorkAsync() {
    lp::Ref<GoToWorkBtnsEvent> self = this;
    const auto* current = JobDictionary::Instance().CurrentRecord();
    // A record carrying the default vacancy id counts as having no job, so it does not block the
    // hiring.
    if (current != nullptr && current->vacancy_id != JobConst::USER_DEFAULT_ID_VACANCY) {
        jobkit::OpenSnackbar(_snackbar, "err_more_one_job");
        lp::Log::Error(Logged("Игрок уже трудоустроен!"));
        lp::Log::Error(Logged("Игрок_не_будет_трудоустроен!"));
        co_return;
    }
    // The popup's own vacancy wins and is written back, so both values agree from here on. With 12
    // opened and 7 in TMPVacancyId, 12 is hired and TMPVacancyId becomes 12; with 0 opened, 7 is
    // hired.
    const int vacancyId = _openedVacancyId != 0 ? _openedVacancyId : Player::Instance().TMPVacancyId;
    Player::Instance().TMPVacancyId = vacancyId;
    const auto* vacancy = VacanciesDictionary::Instance().VacanciesData.Find(vacancyId);
    if (vacancy == nullptr) {
        lp::Log::Error(Logged("no vacancy " + std::to_string(vacancyId)));
        lp::Log::Error(Logged("Игрок_не_будет_трудоустроен!"));
        co_return;
    }
    // The server refuses such a hiring for ever (-14), while the device would pay the job.
    if (!jobkit::IsVacancyOpen(*vacancy)) {
        lp::Log::Error(Logged("no education " + std::to_string(vacancy->efaculty_id) + " for vacancy " +
                              std::to_string(vacancyId)));
        lp::Log::Error(Logged("Игрок_не_будет_трудоустроен!"));
        co_return;
    }
    // A job's cost in time is a negative free_time. For -8 the player needs 8 free: 6 < 8 is
    // refused, exactly 8 passes.
    if (PlayerAssetManagement::Instance().PlayerFreeTime < -vacancy->free_time) {
        lp::Log::Error(Logged("Не_хватает_времени для трудоустройства!"));
        lp::Log::Error(Logged("Игрок_не_будет_трудоустроен!"));
        if (ResourcePopupLinks::Get().OpenNotEnoughTimePopupWindow)
            ResourcePopupLinks::Get().OpenNotEnoughTimePopupWindow(true);
        co_return;
    }

    // Built by value before the request because vacancy points into the catalogue table, which a
    // reload can replace while the answer is awaited. Use record, not vacancy, after the wait.
    const UserHRRecordsModel::Data record = RenderVacancyData(*vacancy);
    lp::Log::Warning(Logged("RenderVacancyData: Игрок_будет_трудоустроен_по_вакансии " +
                            record.profession_acronym + " " + std::to_string(record.profession_id) + " " +
                            lp::RecordToText(record)));
    // Cleared before the request and set to 1 only on status 1, so a refusal, an error or an
    // interrupted request leaves the hiring marked as unconfirmed.
    PlayerPrefsSafe::SetInt(GoToWorkServerMethod::GO_TO_WORK_IN_SERVER, 0);
    // This flag and the next one bracket the request and are both turned back after it. The catch
    // below keeps a failed request from skipping that and the local hiring.
    JobSystemSaveServer::IsUpdateWork = false;
    GoToWorkServerMethod::IsRequestServerParameters = true;

    std::optional<ResponseStatusModel> answer;
    try {
        // The stored uid: the one in memory can still be an account the player has left.
        answer = co_await HttpClient().GoToWorkAsync(PlayerPrefsSafe::GetString(PlayerConst::PLAYER_UID),
                                                     record.vacancy_id);
    } catch (const std::exception& error) {
        lp::Log::Error(Logged(error.what()));
    }
    GoToWorkServerMethod::IsRequestServerParameters = false;
    // Status 1 also checks the job target. Another status and no answer at all skip that, yet they
    // reach StoreJob just the same.
    if (answer && answer->status == 1) {
        lp::Log::Info(Logged("Игрок_будет_трудоустроен_по_вакансии- статус: 1"));
        PlayerLinks::Get().CheckJobTarget(record.profession_id);
        PlayerPrefsSafe::SetInt(GoToWorkServerMethod::GO_TO_WORK_IN_SERVER, 1);
    } else if (!answer) {
        lp::Log::Info(Logged("Игрок не был трудоустрен на сервере! Запуск локального трудоустройства!"));
    }
    JobSystemSaveServer::IsUpdateWork = true;
    // The job is kept even when the popup is gone meanwhile.
    StoreJob(record);
    if (self) self->ShowHired();
    // The tutorial waits at its take-a-job step for this hire.
    if (PlayerPrefsSafe::GetString("MemoryLastStep") == LEARN_GO_TO_JOB_STEP)
        LearnGameLinks::Get().LogicHideLearnModalGoToJob();
}

// Static, so it works without the popup. The economy's totals are refreshed last, after the slot
// and the qualification step have changed.
void GoToWorkBtnsEvent::StoreJob(const UserHRRecordsModel::Data& record) {
    SaveWorkStruct().SaveData({record});
    JobDictionary::Instance().ChangesUserHRRecordsData(record, 0);
    PlayerPrefsSafe::SetString(PlayerConst::PLAYER_PROFESSION_NAME, record.profession_acronym);
    // A new job starts from its own first step, not the old job's choice.
    JobQualificationManager::SetQualificationStepLadder(0);
    if (AssetCalculation* economy = AssetCalculation::Instance()) economy->UpdateActiveTotalCalculateRes();
}

// During the tutorial's take-a-job step the job panel stays closed. The step is read here before
// GoToWorkAsync tells the tutorial to hide its modal.
void GoToWorkBtnsEvent::ShowHired() {
    if (_goToWorkConfirmModal) _goToWorkConfirmModal->Close(0.5f);
    if (PlayerPrefsSafe::GetString("MemoryLastStep") != LEARN_GO_TO_JOB_STEP && _footerActivityBlock)
        _footerActivityBlock->OpenJobPanel();
    jobkit::OpenSnackbar(_snackbar, "go_to_work_success");
}
