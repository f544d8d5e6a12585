// The process-wide poller of server-side operations: a poll pass every 70 s of play, and one at
// once when a feature expects a booking. Passes never overlap: a pass lasts until its
// acknowledgement is answered or failed, an immediate poll during one waits for it and then runs
// its own, and the periodic poll skips a turn while one runs. So an answer fetched before the
// server took an acknowledgement is never handled after that acknowledgement's confirmation.
#pragma once

#include <optional>

#include "core/models/ResponseGetUserServerSideOperations.h"
#include "platform/time/Routine.h"
#include "platform/time/Task.h"
#include "player/UserServerSideOperations.h"

class UserSideOperationController {
 public:
    static constexpr double kPollSeconds = 70.0;

    // The poller; the first call creates it and starts the periodic poll on the surviving routine
    // host (a later call starts it again should the host have gone, as between test engines).
    static UserSideOperationController& Instance();

    // One poll pass now. Completes once the fetch and the applying are done (the acknowledgement
    // may still be on its way), with the answer, or none without a uid; a transport failure raises.
    lp::Task<std::optional<ResponseGetUserServerSideOperations>> GetUserOperationInServer();

    // A pass is fetching, applying or waiting for its acknowledgement.
    bool IsPassRunning() const;

    UserServerSideOperations& Worker() { return _userServerSideOperations; }

 private:
    UserSideOperationController() = default;
    void EnsurePeriodicPoll();
    lp::Routine GetServerSideOperationEachMinute();

    UserServerSideOperations _userServerSideOperations;
    lp::RoutineHandle _periodicPoll;
    bool _fetching = false;
    bool _reportedNoHost = false;
};
