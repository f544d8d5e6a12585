#pragma once
// Leaving the account: the assets go to the server a last time, then the device forgets the
// player, keeping only the chosen language. Every caller waits for it before it goes on.

#include <optional>

#include "core/models/ResponseStatusModel.h"
#include "platform/time/Task.h"

class ExitFromAccountUser {
 public:
    // Always completes with no record.
    lp::Task<std::optional<ResponseStatusModel>> ExitFromAccount();
};
