#pragma once
// Culture-dependent texts: the date-time text (short date, a blank, long time) both ways, the
// default texts of a double and of a float, and grouped whole numbers. Cultures: ru-RU, en-US, pt-BR,
// invariant.

#include <optional>
#include <string>
#include <string_view>

#include "platform/services/DateTime.h"

namespace lp {

class Culture {
 public:
    enum class Id { Invariant, RuRU, EnUS, PtBR };

    static const Culture& Invariant();
    static const Culture& RuRU();
    static const Culture& EnUS();
    static const Culture& PtBR();
    // By name: "ru-RU", "en-US", "pt-BR", "" (invariant); nullptr for any other.
    static const Culture* Find(std::string_view name);
    // From a POSIX locale name such as "ru_RU.UTF-8": by its language; invariant for "C",
    // "POSIX" and other languages.
    static const Culture& FromLocale(std::string_view locale);
    // The system locale (LC_ALL, then LC_MESSAGES, then LANG).
    static const Culture& FromSystem();

    // The culture the game formats with; the system one until set.
    static const Culture& Current();
    static void SetCurrent(const Culture& culture);

    Id id() const { return id_; }
    std::string_view name() const { return name_; }
    std::string_view decimalSeparator() const { return decimal_; }
    std::string_view groupSeparator() const { return group_; }

    // "26.12.2024 7:41:05", "12/26/2024 7:41:05 AM", "26/12/2024 07:41:05", "12/26/2024 07:41:05".
    std::string FormatDateTime(const DateTime& moment) const;
    // Reads this culture's own form (one- or two-digit parts, seconds optional, AM/PM where the
    // culture has it, a date alone as midnight) and the ISO form "2024-12-26 07:41:05" (or with
    // "T"); nullopt for anything else.
    std::optional<DateTime> ParseDateTime(std::string_view text) const;

    // The general format with up to 15 significant digits: "0,1" in ru-RU, "1E+15", "-2.5".
    std::string FormatDouble(double value) const;
    std::optional<double> ParseDouble(std::string_view text) const;
    // A float's default text: the fewest significant digits that read back as that float, at
    // most the six a float holds for sure (the float rounded to six where it needs more), laid
    // out as FormatDouble lays them out. So -0.01f gives "-0.01" (in ru-RU "-0,01"), never the
    // widened double's "-0.00999999977648258", and the sum -0.15f + 0.02f gives "-0.13".
    std::string FormatFloat(float value) const;
    // Fixed point with that many decimals ("F1" for 1), no grouping: the exact value rounded half
    // away from zero, so 0.25 gives "0.3" (in ru-RU "0,3").
    std::string FormatFixed(double value, int decimals) const;
    // Rounds as the game's arithmetic does: scale by 10^decimals, round half to even, scale back
    // (7.25 gives 7.2, 7.35 gives 7.4 since 73.5 is what 7.35 * 10 makes).
    static double RoundHalfEven(double value, int decimals);

    // A whole number (half away from zero) with thousands grouped by separator: "12 345".
    static std::string GroupedWhole(double value, std::string_view separator);
    // GroupedWhole with this culture's own separator.
    std::string FormatN0(double value) const { return GroupedWhole(value, group_); }

 private:
    Culture(Id id, std::string_view name, std::string_view decimal, std::string_view group)
        : id_(id), name_(name), decimal_(decimal), group_(group) {}

    Id id_;
    std::string_view name_;
    std::string_view decimal_;
    std::string_view group_;
};

}  // namespace lp
