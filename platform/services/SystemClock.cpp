/*
 * Reads the system clock once and splits that reading into local calendar fields and milliseconds,
 * so both parts belong to the same instant.
 */
#include <chrono>
#include <ctime>

#include "platform/services/IClock.h"

namespace lp {

DateTime SystemClock::Now() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    const int second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second reads as :59
    // tm counts years from 1900 and months from 0: 125 and 0 become 2025 and 1.
    return DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                               local.tm_min, second, static_cast<int>(ms.count()))
        .value_or(DateTime());
}

}  // namespace lp
