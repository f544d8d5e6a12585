#pragma once
// Leaving the account: the assets go to the server a last time, then the device forgets the
// player, keeping only the chosen language. Every caller waits for it before it goes on.

#include <optional>
#include <string>

#include "core/models/ResponseStatusModel.h"
#include "platform/time/Task.h"

class ExitFromAccountUser {
 public:
    // Always completes with no record.
    lp::Task<std::optional<ResponseStatusModel>> ExitFromAccount();

    // A new life from the start: the account exit, then the boot scene again. A failing exit is
    // logged under the caller's name and the boot scene still loads.
    static lp::Task<void> StartNewLife(std::string caller);

    // The exit's clears of the account's process-wide state (the assets and their marks, the
    // player, the features' data of the player), each with the stored keys it owns; the next
    // account starts from them as from a fresh process.
    static void ClearAccountState();
};
