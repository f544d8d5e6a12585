/*
 * Keeps a moment and a span each as one signed 64-bit tick count, so adding, subtracting and
 * comparing are plain integer operations. Two moments subtract to a span, and a span shifts a
 * moment. The date is worked out from the count whenever it is asked for, while the time of day is
 * the remainder of a day's ticks.
 */
#pragma once
// A moment of the calendar (no time zone: the device clock's local time) and a span of time,
// both in ticks of 100 ns from 0001-01-01.

#include <cstdint>
#include <optional>

namespace lp {

// The Total methods express the entire span in one unit, the others give one component of it: 36
// hours has TotalHours 36, but Days 1 and Hours 12.
class TimeSpan {
 public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    static TimeSpan FromSeconds(double seconds);
    // Parts may exceed their usual range: 90 minutes makes the same span as 1 hour and 30 minutes.
    // The 64-bit days carries the whole sum in 64 bits.
    static constexpr TimeSpan FromParts(std::int64_t days, int hours, int minutes, int seconds) {
        return TimeSpan((((days * 24 + hours) * 60 + minutes) * 60 + seconds) * kTicksPerSecond);
    }

    constexpr std::int64_t ticks() const { return ticks_; }
    // A double holds each whole tick count up to 2^53, about 28 years; beyond that the last ticks
    // are rounded.
    double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60.0; }
    double TotalHours() const { return TotalSeconds() / 3600.0; }
    double TotalDays() const { return TotalSeconds() / 86400.0; }
    // Whole components, truncated toward zero; negative for a negative span.
    constexpr std::int64_t Days() const { return ticks_ / (kTicksPerSecond * 86400); }
    // For -90 minutes Hours is -1 and Minutes is -30, so the components still add up to the span.
    constexpr int Hours() const { return static_cast<int>(ticks_ / (kTicksPerSecond * 3600) % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / (kTicksPerSecond * 60) % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / 10'000 % 1000); }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
    std::int64_t ticks_ = 0;
};

class DateTime {
 public:
    // Tick 0 is midnight of 0001-01-01.
    constexpr DateTime() = default;
    // nullopt for a date or time of day that does not exist.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0);
    // Takes the count as it is, without the range checks of FromParts.
    static constexpr DateTime FromTicks(std::int64_t ticks) { return DateTime(ticks); }

    int year() const;
    int month() const;
    int day() const;
    // Needs no remainder, unlike the smaller units below, because TimeOfDay is already less than
    // 24 hours.
    int hour() const { return static_cast<int>(TimeOfDay() / (TimeSpan::kTicksPerSecond * 3600)); }
    int minute() const { return static_cast<int>(TimeOfDay() / (TimeSpan::kTicksPerSecond * 60) % 60); }
    int second() const { return static_cast<int>(TimeOfDay() / TimeSpan::kTicksPerSecond % 60); }
    int millisecond() const { return static_cast<int>(TimeOfDay() / 10'000 % 1000); }
    constexpr std::int64_t ticks() const { return ticks_; }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    constexpr DateTime operator+(TimeSpan span) const { return DateTime(ticks_ + span.ticks()); }
    constexpr DateTime operator-(TimeSpan span) const { return DateTime(ticks_ - span.ticks()); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr auto operator<=>(const DateTime&) const = default;

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

 private:
    // Private, so outside code turns a bare number into a moment only by naming FromTicks.
    constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}
    std::int64_t TimeOfDay() const { return ticks_ % (TimeSpan::kTicksPerSecond * 86400); }
    void Civil(int& year, int& month, int& day) const;

    std::int64_t ticks_ = 0;
};

}  // namespace lp
