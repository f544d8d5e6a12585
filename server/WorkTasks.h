// What the job operations need of the work tasks: a job that ends pays the rewards of its ended
// tasks that were never claimed, since its tasks go with it.
#pragma once

#include <cstdint>

#include "server/Db.h"
#include "server/Employment.h"

namespace lpserver {

// Books the rewards of the job's ended, unclaimed tasks and marks them claimed.
void PayEndedTasks(Db& db, std::int64_t player, const ActiveJob& job, std::int64_t nowSeconds);

}  // namespace lpserver
