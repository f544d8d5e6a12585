#pragma once

#include "platform/services/DateTime.h"

#include <optional>
#include <string>

// Spans of time as short texts in the current language (countdowns, training times, the time since
// a last visit), and the moment texts the game stores: written in the device culture, read back
// against the device clock.
class ConvertTime {
 public:
    static inline const std::string formatZero = "00";

    // The remaining-time text of a count of seconds: its two largest units.
    static std::string Convert(int seconds);
    // The text of the span tss; of the span from now until dateTIme when tss is exactly zero.
    static std::string Convert(const lp::DateTime& dateTIme, lp::TimeSpan tss);
    // Days, hours, minutes and seconds, each only when positive.
    static std::string ConvertFullTime(lp::TimeSpan ts);

    // One part: number, a blank, the unit word (which starts with its own blank) and a blank; empty
    // when the component is zero or negative. Days are plain decimal text, whatever the format.
    static std::string LocDays(lp::TimeSpan ts, const std::string& format);
    static std::string LocHouse(lp::TimeSpan ts, const std::string& format);
    static std::string LocMin(lp::TimeSpan ts, const std::string& format);
    static std::string LocSeconds(lp::TimeSpan ts, const std::string& format);

    static std::string EnDays() { return " d."; }
    static std::string EnHouse() { return " h."; }
    static std::string EnMin() { return " min."; }
    static std::string EnSeconds() { return " s."; }
    static std::string EnMonth() { return " m."; }
    static std::string RuDays() { return " д."; }
    static std::string RuHouse() { return " ч."; }
    static std::string RuMin() { return " мин."; }
    static std::string RuSeconds() { return " с."; }
    static std::string RuMonth() { return " м."; }

    // Seconds from the moment in the text to now (positive when it lies in the past). A text that
    // is no moment reads as none, with one log line.
    static std::optional<double> ConvertStringInDateTime(const std::string& data);

    // A moment as the device culture's date-time text (short date, a blank, long time).
    static std::string MomentText(const lp::DateTime& moment);
    // The device clock's now as a moment text.
    static std::string NowText();
    // A moment text in the device culture's form, or as "yyyy-MM-dd HH:mm:ss"; none, with one log
    // line, for anything else.
    static std::optional<lp::DateTime> ParseMoment(const std::string& text);

 private:
    static std::string Part(long long value, const std::string& format, const std::string& ru,
                            const std::string& en);
};
