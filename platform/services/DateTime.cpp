/*
 * Converts between calendar parts and a count of 100 ns ticks. FromParts checks the parts, turns
 * the date into days and adds the time of day; Civil runs the same arithmetic backwards for
 * year(), month() and day(), which repeat it on each call. Both count years from March, so that a
 * leap day comes last in its year, and the two must change together.
 */
#include "platform/services/DateTime.h"

#include <cmath>

#include "platform/services/NumberCast.h"

namespace lp {
namespace {

constexpr std::int64_t kTicksPerDay = TimeSpan::kTicksPerSecond * 86400;

// Days from 0001-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(int year, int month, int day) {
    // January and February become months 10 and 11 of the year before: 0001-01-01 gives y 0, mp 10
    // and doy 306, so the result is 0.
    const int y = year - (month <= 2 ? 1 : 0);
    const int era = y / 400;
    const int yoe = y - era * 400;
    const int mp = (month + 9) % 12;
    const int doy = (153 * mp + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 0000-03-01 is day 0 of this count; 0001-01-01 is day 306.
    return static_cast<std::int64_t>(era) * 146097 + doe - 306;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return TimeSpan(SaturatedRound<std::int64_t>(seconds * kTicksPerSecond));
}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
    // Checked before the day arithmetic, which would turn month 13 into some other date without
    // complaint. Second 60 is refused too.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        return std::nullopt;
    }
    const std::int64_t days = DaysFromCivil(year, month, day);
    const std::int64_t ms =
        ((static_cast<std::int64_t>(hour) * 60 + minute) * 60 + second) * 1000 + millisecond;
    return DateTime(days * kTicksPerDay + ms * 10'000);
}

void DateTime::Civil(int& year, int& month, int& day) const {
    // Rounds down instead of toward zero, so tick -1 falls on day -1, the eve of 0001-01-01.
    std::int64_t z = (ticks_ >= 0 ? ticks_ / kTicksPerDay : (ticks_ - kTicksPerDay + 1) / kTicksPerDay) + 306;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<int>(z - era * 146097);
    // Leap days are taken out before the division by 365. Day 306 gives yoe 0, doy 306 and mp 10,
    // hence day 1, month 1, year 1.
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    day = doy - (153 * mp + 2) / 5 + 1;
    month = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int>(yoe + era * 400) + (month <= 2 ? 1 : 0);
}

int DateTime::year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}

int DateTime::month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}

int DateTime::day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}

}  // namespace lp
