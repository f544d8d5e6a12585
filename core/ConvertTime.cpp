/*
 * Turns time spans into short texts and converts moments to and from stored text. The span
 * functions send each component through Part, which drops values that are not positive, pads the
 * number and picks the unit word by the current language. The moment functions write and read
 * through the current culture, and elapsed time is measured against the clock service.
 */
#include "core/ConvertTime.h"

#include "core/Language.h"
#include "core/LocalizationConst.h"
#include "platform/services/Culture.h"
#include "platform/services/IClock.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"

#include <algorithm>

// The moment passed here matters only for 0 seconds, where the other overload subtracts a second
// reading of the clock from it; the difference is normally zero or slightly negative, so the text
// is empty. 3725 seconds is 1 h 2 min 5 s and shows 01 hours and 02 minutes, without the seconds.
std::string ConvertTime::Convert(int seconds) {
    return Convert(lp::Services::Clock().Now(), lp::TimeSpan::FromParts(0, 0, 0, seconds));
}

std::string ConvertTime::Convert(const lp::DateTime& dateTIme, lp::TimeSpan tss) {
    const lp::TimeSpan span = tss.ticks() == 0 ? dateTIme - lp::Services::Clock().Now() : tss;
    // The largest positive unit selects the pair, and its smaller neighbour vanishes when it is
    // zero: 1 day and 30 minutes shows the day alone, because the hours are 0 and minutes are not
    // part of this pair.
    if (span.Days() > 0) return LocDays(span, formatZero) + LocHouse(span, formatZero);
    if (span.Hours() > 0) return LocHouse(span, formatZero) + LocMin(span, formatZero);
    if (span.Minutes() > 0) return LocMin(span, formatZero) + LocSeconds(span, formatZero);
    if (span.Seconds() > 0) return LocSeconds(span, formatZero);
    return "";
}

std::string ConvertTime::ConvertFullTime(lp::TimeSpan ts) {
    return LocDays(ts, formatZero) + LocHouse(ts, formatZero) + LocMin(ts, formatZero) +
           LocSeconds(ts, formatZero);
}

std::string ConvertTime::Part(long long value, const std::string& format, const std::string& ru,
                              const std::string& en) {
    if (value <= 0) return "";
    std::string number = std::to_string(value);
    // The number of zeros in the format is the minimum width: with "00", 7 becomes 07 and 123
    // stays as it is. The empty format passed by LocDays pads nothing.
    const auto width = static_cast<std::size_t>(std::count(format.begin(), format.end(), '0'));
    if (number.size() < width) number.insert(0, width - number.size(), '0');
    // Portuguese uses the English unit words.
    const std::string& unit = LocalizationConst::GetLoc() == Language::RU_ACRONYM ? ru : en;
    return number + " " + unit + " ";
}

std::string ConvertTime::LocDays(lp::TimeSpan ts, const std::string& /*format*/) {
    return Part(ts.Days(), "", RuDays(), EnDays());
}

std::string ConvertTime::LocHouse(lp::TimeSpan ts, const std::string& format) {
    return Part(ts.Hours(), format, RuHouse(), EnHouse());
}

std::string ConvertTime::LocMin(lp::TimeSpan ts, const std::string& format) {
    return Part(ts.Minutes(), format, RuMin(), EnMin());
}

std::string ConvertTime::LocSeconds(lp::TimeSpan ts, const std::string& format) {
    return Part(ts.Seconds(), format, RuSeconds(), EnSeconds());
}

std::optional<double> ConvertTime::ConvertStringInDateTime(const std::string& data) {
    const auto moment = ParseMoment(data);
    if (!moment) return std::nullopt;
    // A moment that still lies ahead gives a negative count.
    return (lp::Services::Clock().Now() - *moment).TotalSeconds();
}

std::string ConvertTime::MomentText(const lp::DateTime& moment) {
    return lp::Culture::Current().FormatDateTime(moment);
}

std::string ConvertTime::NowText() { return MomentText(lp::Services::Clock().Now()); }

std::optional<lp::DateTime> ConvertTime::ParseMoment(const std::string& text) {
    // The culture's reader takes its own form and the "yyyy-MM-dd HH:mm:ss" form.
    if (auto moment = lp::Culture::Current().ParseDateTime(text)) return moment;
    // Per-tick readers ask again and again about the same stored text: say it once.
    static std::string lastReported;
    // Only the latest failing text is remembered; a different bad text in between makes the first
    // one be reported again.
    if (text == lastReported) return std::nullopt;
    lastReported = text;
    lp::Log::Warning("ConvertTime: not a moment in " + std::string(lp::Culture::Current().name()) + ": \"" +
                     text + "\"");
    return std::nullopt;
}
