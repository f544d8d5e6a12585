/*
 * Walks the queues of unsent starts and ends, sends each id and marks it according to the status
 * the server answers. Between the two walks it reports the seconds of the running level. Each step
 * catches its own std::exception, so a failed step doesn't stop the ones after it. The queues are
 * the state shared between passes: whatever isn't marked as saved is tried again.
 */
#include "development/ControllerToRegServerMasterClass.h"

#include <exception>
#include <string>

#include "core/Global.h"
#include "core/HttpClient.h"
#include "core/PlayerPrefsSafe.h"
#include "development/MClassTime.h"
#include "development/MasterClassSaveServerUser.h"
#include "platform/services/Log.h"
#include "platform/services/NumberCast.h"
#include "platform/services/Strings.h"
#include "platform/time/Spawn.h"
#include "player/MClassCharacterIdDirectory.h"

void ControllerToRegServerMasterClass::CheckDataUpdateServer() {
    // A uid made only of whitespace counts as missing too, because it is trimmed before the test.
    if (lp::Trim(PlayerPrefsSafe::GetString(Global::PLAYER_UID)).empty()) return;
    lp::Spawn(RunPass());
}

lp::Task<void> ControllerToRegServerMasterClass::RunPass() {
    co_await SetStartUserTraining();
    co_await SetUserTrainingSecondsPassed();
    co_await SetCompleteUserTraining();
}

lp::Task<void> ControllerToRegServerMasterClass::SetStartUserTraining() {
    const auto& queues = MasterClassSaveServerUser::Instance();
    // The try surrounds the whole loop, so one failed request leaves the remaining ids unsent
    // until a later pass.
    try {
        for (int id : queues.Starts().Unsent()) {
            const auto answer = co_await HttpClient().StartUserMasterClass(id);
            lp::Log::Error("startUserMasterClass " + std::to_string(id) + ": " +
                           std::to_string(answer.status));
            // Any other status leaves the start unsent, so it stays in line for another try.
            if (answer.status == 1) queues.ChangesSaveMClas(id, true);
        }
    } catch (const std::exception& error) {
        lp::Log::Error(std::string(ERROR_MASTER_CLASS) + error.what());
    }
}

lp::Task<void> ControllerToRegServerMasterClass::SetUserTrainingSecondsPassed() {
    try {
        const auto running = GetLearningMasterClassId();
        if (!running) co_return;
        // The answer isn't examined; a lost report is made good by the next pass, which computes
        // the seconds afresh.
        co_await HttpClient().SetUserMasterClassSecondsPassed(running->mclass_level_id,
                                                              running->seconds_passed);
    } catch (const std::exception& error) {
        lp::Log::Error(std::string(ERROR_MASTER_CLASS) + error.what());
    }
}

lp::Task<void> ControllerToRegServerMasterClass::SetCompleteUserTraining() {
    const auto& queues = MasterClassSaveServerUser::Instance();
    try {
        for (int id : queues.Ends().Unsent()) {
            const auto answer = co_await HttpClient().CompleteUserMClass(id);
            lp::Log::Info("CompleteUserTraining: " + std::to_string(answer.status));
            // Only the start is reopened and the end stays unsent. For id 12 answered with -33,
            // this pass is already past the starts, so the next one sends start 12 and then end
            // 12.
            if (answer.status == NOT_FIND_MCLASS) {
                // The server holds no start of the level: the next pass sends the start again.
                queues.ChangesSaveMClas(id, false);
            } else if (answer.status == 1) {
                queues.ChangesSaveEndMClass(id, true);
            }
        }
    } catch (const std::exception& error) {
        lp::Log::Error(std::string(ERROR_MASTER_CLASS) + error.what());
    }
}

std::optional<MCTrainingModel::Data> ControllerToRegServerMasterClass::GetLearningMasterClassId() {
    for (auto& [id, record] : MClassCharacterIdDirectory::Instance().UserMasterClass) {
        if (!record.is_training_begin() || record.is_training_end()) continue;
        const auto left = MClassTime::SecondsLeft(record);
        // Ends the search at the first running record when its time can't be worked out; later
        // records aren't tried.
        if (!left) return std::nullopt;
        // Written through a reference, so the directory's record changes along with the returned
        // copy. The fraction is cut toward zero: 12.9 becomes 12 and -3.7 becomes -3.
        record.seconds_passed = lp::SaturatedTrunc<int>(*left);
        return record;
    }
    return std::nullopt;
}
