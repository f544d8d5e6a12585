#pragma once
// Leaving the account: the assets go to the server a last time, then the device forgets the
// player, keeping only the chosen language. Every caller waits for it before it goes on.

#include <optional>

#include "platform/time/Task.h"

struct ResponseStatusModel;

class ExitFromAccountUser {
 public:
  // Always completes with no record.
  lp::Task<std::optional<ResponseStatusModel>> ExitFromAccount();
};
