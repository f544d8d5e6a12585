/*
 * Brings the server up to date with the locally kept education state, in timed passes. A pass goes
 * through the start queue, the running program and the completion queue in that order, and spawns
 * its requests without waiting for them. The answers write back to the queues through
 * SaveServerUserProgram, so an entry without a settling answer stays unsent and goes out again on
 * the next pass. The queues and the directory tables are shared with the rest of the game; the
 * routine handle belongs to the instance.
 */
#include "career/SaveServerEducationData.h"

#include <exception>

#include "career/SaveServerUserProgram.h"
#include "core/Global.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/scene/Component.h"
#include "platform/services/Log.h"
#include "platform/services/Strings.h"
#include "platform/time/Awaitables.h"
#include "platform/time/Spawn.h"
#include "player/EducationDirectory.h"

void SaveServerEducationData::StartUpdateToServerEProgram(lp::Component& host) {
    // Without this stop a second call would leave two loops running and each report would go out
    // twice. The first wait also starts over.
    _updateCor.Stop();
    _updateCor = host.StartRoutine(PlayerSetEProgramServer());
}

lp::Routine SaveServerEducationData::PlayerSetEProgramServer() {
    // With these waits the passes come about 20, 50 and 80 seconds after the start. Requests are
    // not awaited in the loop, so a slow answer does not delay the next pass.
    co_await lp::WaitForSeconds(kFirstWait);
    while (true) {
        UpdateEProgram();
        co_await lp::WaitForSeconds(kInterval);
    }
}

void SaveServerEducationData::UpdateEProgram() {
    // A blank uid skips the pass but not the loop, so reporting begins by itself once a uid is
    // stored.
    if (lp::Trim(GetUidPlayer()).empty()) return;
    CheckDataUpdateServer();
}

void SaveServerEducationData::CheckDataUpdateServer() {
    // Each step stands alone: one bad record must not hold back the reports of the others.
    for (void (SaveServerEducationData::*step)() :
         {&SaveServerEducationData::SetStartUserTraining,
          static_cast<void (SaveServerEducationData::*)()>(
              &SaveServerEducationData::SetUserTrainingSecondsPassed),
          &SaveServerEducationData::SetCompleteUserTraining}) {
        // This covers the part of a step that runs directly, such as loading a queue or looking up
        // a program. Failures of the requests are caught inside their own coroutines.
        try {
            (this->*step)();
        } catch (const std::exception& error) {
            lp::Log::Error(std::string("ERROR TO: PlayerSetEProgramServer ") + error.what());
        }
    }
}

void SaveServerEducationData::SetStartUserTraining() {
    auto list =
        _getAllUserEProgramFromMemory.GetAllEProgram(SaveServerUserProgram::KEY_SET_START_USER_PROGRAM);
    if (!list) return;
    // Confirmed entries stay in the list and are passed over here.
    for (const auto& entry : *list)
        if (!entry.is_save_server_element) lp::Spawn(StartUserTraining(entry.eprogram_id));
}

void SaveServerEducationData::SetUserTrainingSecondsPassed() {
    auto running = GetLearningEducation();
    if (!running) return;
    const auto& row = EducationDirectory::Instance().EducationData.At(running->eprogram_id);
    // study_time is in minutes and training_seconds counts down, so the difference is the time
    // already studied: 60 minutes with 3000 seconds left reports 3600 - 3000 = 600.
    lp::Spawn(
        SetUserTrainingSecondsPassed(running->eprogram_id, row.study_time * 60 - running->training_seconds));
}

// A completion does not wait for the start of the same program spawned earlier in the pass. If the
// server does not know the program yet, the -6 answer in CompleteUserTraining deals with it.
void SaveServerEducationData::SetCompleteUserTraining() {
    auto list = _getAllUserEProgramFromMemory.GetAllEProgram(SaveServerUserProgram::KEY_SET_END_USER_PROGRAM);
    if (!list) return;
    for (const auto& entry : *list)
        if (!entry.is_save_server_element) lp::Spawn(CompleteUserTraining(entry.eprogram_id));
}

std::optional<UserEProgramsModel::Data> SaveServerEducationData::GetLearningEducation() const {
    const auto& table = EducationDirectory::Instance().UserEducationData;
    if (!table) return std::nullopt;
    // The server may hold two running programs; the one added last is the one reported.
    const UserEProgramsModel::Data* last = nullptr;
    // Each match overwrites the one before: rows with 500, 0 and 200 seconds left end on the row
    // with 200. A row at zero has nothing left to study and is passed over.
    for (const auto& [id, row] : *table)
        if (row.training_seconds > 0) last = &row;
    if (last == nullptr) return std::nullopt;
    // The result is a copy, so the caller holds no pointer into a table that may change.
    return *last;
}

lp::Task<void> SaveServerEducationData::StartUserTraining(int eprogramId) {
    const auto& queues = SaveServerUserProgram::Instance();
    try {
        auto answer = co_await _httpClient.StartUserTraining(eprogramId);
        // An empty answer leaves the queue as it was, so the entry is sent again.
        if (!answer) {
            lp::Log::Error("startUserTraining: no answer");
            co_return;
        }
        switch (answer->status) {
            // The failure cases that just log leave the mark unsent on purpose of the retry: the
            // next pass repeats the request.
            case -1:
                lp::Log::Error("startUserTraining: -1: ошибка в запросе(переданы не все параметры)");
                break;
            case 0:
                lp::Log::Error("startUserTraining: 0: ошибка добавления нового обучения");
                break;
            case 1:
                lp::Log::Info("startUserTraining: 1: успешная операция");
                queues.ChangesSaveStartEProgram(eprogramId, true);
                break;
            case -2:
                // The server holds it as completed: both reports are settled, or the start would
                // be sent again on every pass.
                lp::Log::Error("startUserTraining: -2: игрок уже обучен данной профессии");
                queues.ChangesSaveEndEProgram(eprogramId, true);
                queues.ChangesSaveStartEProgram(eprogramId, true);
                break;
            default:
                break;
        }
    } catch (const std::exception& error) {
        // The passes spawn this task and do not await it, so an error has to end here. The mark is
        // untouched and the start is retried.
        lp::Log::Error(std::string("startUserTraining: ") + error.what());
    }
}

lp::Task<void> SaveServerEducationData::CompleteUserTraining(int eprogramId) {
    const auto& queues = SaveServerUserProgram::Instance();
    try {
        auto answer = co_await _httpClient.CompleteUserTraining(eprogramId);
        switch (answer.status) {
            case -1:
                lp::Log::Error("completeUserTraining: -1: ошибка в запросе(переданы не все параметры)");
                break;
            case -6:
                lp::Log::Error("completeUserTraining: -6: eprogram_id не найдено в списке программ игрока");
                // The server lacks the program, so its start is marked unconfirmed again. The next
                // pass sends the start first, and the completion, whose mark is still unsent,
                // follows it.
                queues.ChangesSaveStartEProgram(eprogramId, false);
                break;
            case 0:
                lp::Log::Error("completeUserTraining: 0: ошибка выполнения операции");
                break;
            case 1:
                lp::Log::Info("completeUserTraining: 1: успешная операция");
                queues.ChangesSaveEndEProgram(eprogramId, true);
                break;
            default:
                break;
        }
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("completeUserTraining: ") + error.what());
    }
}

// The answer changes no local state. Nothing is queued for this report, because the next pass
// works out the seconds afresh from the running program.
lp::Task<void> SaveServerEducationData::SetUserTrainingSecondsPassed(int eprogramId, int secondsPassed) {
    try {
        auto answer = co_await _httpClient.SetUserTrainingSecondsPassed(eprogramId, secondsPassed);
        switch (answer.status) {
            case -1:
                lp::Log::Error(
                    "setUserTrainingSecondsPassed: -1: ошибка в запросе(переданы не все параметры)");
                break;
            case -6:
                lp::Log::Error(
                    "setUserTrainingSecondsPassed: -6: eprogram_id не найдено в списке программ игрока");
                break;
            case 0:
                lp::Log::Error("setUserTrainingSecondsPassed: 0: ошибка выполнения операции");
                break;
            case 1:
                lp::Log::Info("setUserTrainingSecondsPassed: 1: успешная операция");
                break;
            default:
                break;
        }
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("setUserTrainingSecondsPassed: ") + error.what());
    }
}

std::string SaveServerEducationData::GetUidPlayer() { return PlayerPrefsSafe::GetString(Global::PLAYER_UID); }
