/*
 * Runs poll passes one at a time for two kinds of caller: a routine that starts one on a timer,
 * and code that awaits one directly. Both test IsPassRunning() first, which covers the fetch as
 * well as acknowledgements still in flight. The routine needs a host that may not exist yet, so
 * every Instance() call makes sure it is running.
 */
#include "player/UserSideOperationController.h"

#include "core/StartCoroutinesConst.h"
#include "platform/services/Log.h"
#include "platform/time/Awaitables.h"
#include "platform/time/Spawn.h"

namespace {

// Holds the flag for as long as the frame lives, also when it is freed without finishing.
class Raised {
 public:
    explicit Raised(bool& flag) : flag_(flag) { flag_ = true; }
    ~Raised() { flag_ = false; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

 private:
    bool& flag_;
};

}  // namespace

UserSideOperationController& UserSideOperationController::Instance() {
    static UserSideOperationController instance;
    instance.EnsurePeriodicPoll();
    return instance;
}

void UserSideOperationController::EnsurePeriodicPoll() {
    if (_periodicPoll.running()) return;
    StartCoroutinesConst* host = StartCoroutinesConst::Instance();
    // No handle is stored here, so the next Instance() call tries again; the flag keeps the
    // warning to one.
    if (host == nullptr) {
        if (!_reportedNoHost)
            lp::Log::Warning("UserSideOperationController: no StartCoroutinesConst; no periodic poll yet");
        _reportedNoHost = true;
        return;
    }
    _periodicPoll = host->StartRoutine(GetServerSideOperationEachMinute());
}

bool UserSideOperationController::IsPassRunning() const {
    return _fetching || _userServerSideOperations.AcknowledgementsInFlight() > 0;
}

lp::Task<std::optional<ResponseGetUserServerSideOperations>>
UserSideOperationController::GetUserOperationInServer() {
    // Re-checked after every wake: several polls may wait for the same pass to end.
    while (IsPassRunning()) co_await lp::WaitUntil([this] { return !IsPassRunning(); });
    // Nothing suspends between the loop's last check and this line, so another woken waiter sees
    // the flag and goes on waiting.
    Raised fetching(_fetching);
    co_return co_await _userServerSideOperations.GetUserServerSideOperations();
}

lp::Routine UserSideOperationController::GetServerSideOperationEachMinute() {
    for (;;) {
        co_await lp::WaitForSeconds(kPollSeconds);
        lp::Log::Info("GetServerSideOpearationEachMinute");
        if (IsPassRunning()) continue;
        lp::Spawn(GetUserOperationInServer());
    }
}
