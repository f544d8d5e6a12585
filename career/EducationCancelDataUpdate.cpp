/*
 * Runs an endless routine that sends the saved cancels to the server and takes the settled ones
 * off the saved queue.
 */
#include "career/EducationCancelDataUpdate.h"

#include <exception>

#include "career/SaveCancelEduc.h"
#include "core/HttpClient.h"
#include "core/models/ResponseStatusModel.h"
#include "platform/services/Log.h"
#include "platform/time/Awaitables.h"

void EducationCancelDataUpdate::Start() { StartRoutine(Resend()); }

lp::Routine EducationCancelDataUpdate::Resend() {
    while (true) {
        // The wait comes first, so nothing is sent at the moment the scene starts.
        co_await lp::WaitForSeconds(_waitForSeconds);
        co_await UpdateData();
    }
}

lp::Task<void> EducationCancelDataUpdate::UpdateData() {
    auto queue = SaveCancelEduc::LoadData();
    if (queue.empty()) co_return;
    try {
        for (const auto& entry : queue) {
            auto answer = co_await HttpClient().CancelUserTraining(entry.IdProgram);
            if (!answer) throw std::runtime_error("no answer to cancelUserTraining");
            lp::Log::Info("Status: " + std::to_string(answer->status));
            // Only statuses 1 and -6 take the entry off the queue; after any other answer it stays
            // for a later pass.
            if (answer->status == 1 || answer->status == -6) SaveCancelEduc::RemoveEducation(entry.IdProgram);
        }
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("EducationCancelDataUpdate: ") + error.what());
    }
}
