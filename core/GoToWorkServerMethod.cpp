/*
 * Resends a hiring to the server and handles its refusals. RunChain loops over single attempts; an
 * attempt sends the request, runs the repair its refusal calls for and returns the status, from
 * which RepeatDelay decides whether and when to try again. The stored flag GO_TO_WORK_IN_SERVER
 * ends the work for good once the server accepts, while the static chain mark keeps two chains
 * from overlapping.
 */
#include "core/GoToWorkServerMethod.h"

#include <exception>
#include <string>

#include "core/Global.h"
#include "core/PlayerPrefsSafe.h"
#include "core/Server.h"
#include "core/ServerConst.h"
#include "core/models/ResponseStatusModel.h"
#include "core/models/UserHRRecordsModel.h"
#include "platform/services/Log.h"
#include "platform/time/Awaitables.h"

namespace {

constexpr const char* kAttemptLog = "Попытка_трудоустройства_на_сервере: ";

// Clears the chain mark however the chain's frame ends (done, or destroyed with its host).
struct ChainMark {
    ChainMark() { GoToWorkServerMethod::IsChainRunning = true; }
    ~ChainMark() { GoToWorkServerMethod::IsChainRunning = false; }
    // A copy's destructor would clear the mark while the chain still runs, so copying is ruled
    // out.
    ChainMark(const ChainMark&) = delete;
    ChainMark& operator=(const ChainMark&) = delete;
};

// The uid stays out of the log.
std::string Vacancy(int vacancyId) { return " vacancyId: " + std::to_string(vacancyId); }

}  // namespace

GoToWorkServerMethod::Links& GoToWorkServerMethod::GetLinks() {
    // Every link starts with a callable stand-by, since calling an empty std::function throws.
    // Until a feature sets CurrentJob there is no job, so an attempt returns before sending
    // anything.
    static Links links = [] {
        Links made;
        made.CurrentJob = [] { return std::optional<Job>(); };
        made.JobAccepted = [](int) {};
        made.RaiseServerFreeTime = [](float) -> lp::Task<void> { co_return; };
        made.ResendEducation = [] {};
        return made;
    }();
    return links;
}

// Delays are in seconds. A status without a case gives none, which ends the chain; that is how
// StatusAwaitServerRequestWork stops it.
std::optional<double> GoToWorkServerMethod::RepeatDelay(int status) {
    switch (status) {
        case ServerConst::STATUS_QUERY_ERROR:
            return 5.0;
        case ServerConst::STATUS_FAIL:
        case ServerConst::STATUS_VAC_ERR_PARAMS:
        case ServerConst::STATUS_VAC_ERR_MORE_ONE_JOB:
            return 10.0;
        case ServerConst::STATUS_VAC_ERR_NOT_FREE_TIME:
            return 3.0;
        case ServerConst::STATUS_VAC_ERR_NOT_EDUCATION_PROFESSION:
            return 20.0;
        default:
            return std::nullopt;
    }
}

lp::Task<int> GoToWorkServerMethod::GoToWorkServerMethods(int attempt) {
    Links& links = GetLinks();
    // Held by value in the coroutine's frame, so the request, the repair and the log lines speak
    // of the same job even if the employment changes during an await.
    const std::optional<Job> job = links.CurrentJob();
    if (!job || IsRequestServerParameters) co_return StatusAwaitServerRequestWork;
    const std::string uid = PlayerPrefsSafe::GetString(Global::PLAYER_UID);
    // An accepted hiring is not sent again, however often a chain is started.
    if (PlayerPrefsSafe::GetInt(GO_TO_WORK_IN_SERVER) == 1) co_return StatusAwaitServerRequestWork;

    lp::Log::Info(std::string(kAttemptLog) + " перед вызовом метода устройства на сервер! attempt " +
                  std::to_string(attempt) + Vacancy(job->vacancyId));
    std::optional<ResponseStatusModel> answer;
    try {
        answer = co_await _httpClient.GoToWorkAsync(uid, job->vacancyId);
    } catch (const std::exception& error) {
        lp::Log::Error(std::string(kAttemptLog) + error.what());
    }
    // Reached with no value both after an exception, already logged above, and when the client
    // itself returns none.
    if (!answer) {
        lp::Log::Error(std::string(kAttemptLog) + "no answer" + Vacancy(job->vacancyId));
        co_return StatusAwaitServerRequestWork;
    }
    const int status = answer->status;
    if (status == ServerConst::STATUS_SUCCESS) {
        lp::Log::Info(std::string(kAttemptLog) + " успешное трудоустройство! На сервере! " +
                      Vacancy(job->vacancyId));
        // The flag is stored before the link is told, so code run by JobAccepted already sees the
        // hiring as confirmed.
        PlayerPrefsSafe::SetInt(GO_TO_WORK_IN_SERVER, 1);
        links.JobAccepted(job->professionId);
        co_return status;
    }

    if (status == ServerConst::STATUS_VAC_ERR_MORE_ONE_JOB) {
        // The server still holds an older job: end it, then the repeat hires again.
        try {
            // The first record returned is the one ended. An empty list or an exception returns
            // the waiting status, so the chain stops instead of hiring again with the old job in
            // place.
            const UserHRRecordsModel records = co_await _httpClient.GetUserHRRecordsAsync(uid, true, 0);
            if (records.data.empty()) {
                lp::Log::Error(std::string(kAttemptLog) + "no active record to end");
                co_return StatusAwaitServerRequestWork;
            }
            co_await _httpClient.DismissalEmployeeAsync(uid, records.data.front().vacancy_id);
        } catch (const std::exception& error) {
            Server::Instance().ShowMessageError(error.what());
            co_return StatusAwaitServerRequestWork;
        }
    } else if (status == ServerConst::STATUS_VAC_ERR_NOT_FREE_TIME) {
        // The sign is flipped because the link expects the hours to add: a job with freeTime -8
        // asks for a raise of 8.
        co_await links.RaiseServerFreeTime(static_cast<float>(-job->freeTime));
    } else if (status == ServerConst::STATUS_VAC_ERR_NOT_EDUCATION_PROFESSION) {
        links.ResendEducation();
    }
    lp::Log::Error(std::string(kAttemptLog) + "Ошибка  трудоустройствa На сервере, со статусом: " +
                   std::to_string(status) + Vacancy(job->vacancyId));
    // The refusal is returned even after a repair, because the repeat it leads to is what sends
    // the hiring again.
    co_return status;
}

lp::Task<void> GoToWorkServerMethod::RunChain() {
    // Tested before the mark is made: a chain turned away here must not own a mark, whose
    // destructor would clear the running chain's.
    if (IsChainRunning) co_return;
    ChainMark mark;
    for (int attempt = 0;; ++attempt) {
        const int status = co_await GoToWorkServerMethods(attempt);
        const std::optional<double> delay = RepeatDelay(status);
        if (!delay) co_return;
        lp::Log::Error("GoToWorkRepeatRequest statusError: " + std::to_string(status) +
                       " attemptRequest: " + std::to_string(attempt));
        // Attempts 0, 1 and 2 are followed by a wait, and attempt 3 is the last. With
        // STATUS_QUERY_ERROR each time, that makes four requests and 15 seconds of waiting. The
        // repair step of attempt 3 has already run by then.
        if (attempt > 2) {
            lp::Log::Error("Ошибка трудоустройства на сервере!");
            co_return;
        }
        co_await lp::WaitForSeconds(*delay);
    }
}
