/*
 * Pins how four cultures, Russian, US English, Brazilian Portuguese and the invariant one, write
 * and read dates and numbers, and checks the calendar arithmetic of DateTime and TimeSpan. Most
 * tests walk a table of rows, each pairing a value with its exact text, so a new case is a new
 * row. Dates and default number texts are also parsed back, which ties the formatter and the
 * parser together. The current culture is shared state, so the test that changes it puts the old
 * one back.
 */
#include "platform/services/Culture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using lp::Culture;
using lp::DateTime;

// Unwraps the result without a check, so the parts must form a real date and time.
DateTime At(int y, int mo, int d, int h, int mi, int s) { return *DateTime::FromParts(y, mo, d, h, mi, s); }

TEST(Culture, DateTimeTextOfEachCulture) {
    struct Row {
        const Culture& culture;
        DateTime moment;
        const char* text;
    };
    // The hour differs most between the cultures: Russian leaves it unpadded, Portuguese and
    // invariant pad it to two digits, and US English uses a 12-hour clock where hour 0 is 12 AM
    // and hour 12 is 12 PM. The year 999 is padded to 0999.
    const std::vector<Row> rows = {
        {Culture::RuRU(), At(2024, 12, 26, 7, 41, 5), "26.12.2024 7:41:05"},
        {Culture::RuRU(), At(2024, 3, 5, 19, 4, 9), "05.03.2024 19:04:09"},
        {Culture::EnUS(), At(2024, 12, 26, 7, 41, 5), "12/26/2024 7:41:05 AM"},
        {Culture::EnUS(), At(2024, 3, 5, 19, 4, 9), "3/5/2024 7:04:09 PM"},
        {Culture::EnUS(), At(2024, 3, 5, 0, 0, 0), "3/5/2024 12:00:00 AM"},
        {Culture::EnUS(), At(2024, 3, 5, 12, 30, 0), "3/5/2024 12:30:00 PM"},
        {Culture::PtBR(), At(2024, 12, 26, 7, 41, 5), "26/12/2024 07:41:05"},
        {Culture::PtBR(), At(2024, 3, 5, 19, 4, 9), "05/03/2024 19:04:09"},
        {Culture::PtBR(), At(999, 1, 2, 3, 4, 5), "02/01/0999 03:04:05"},
        {Culture::Invariant(), At(2024, 12, 26, 7, 41, 5), "12/26/2024 07:41:05"},
        {Culture::Invariant(), At(2024, 3, 5, 19, 4, 9), "03/05/2024 19:04:09"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(row.culture.FormatDateTime(row.moment), row.text);
        // Formatting must lose nothing down to the second, so the parsed text has to give back the
        // same moment.
        EXPECT_EQ(row.culture.ParseDateTime(row.text), row.moment);
    }
}

TEST(Culture, ParsesLenientFormsAndTheServerForm) {
    struct Row {
        const Culture& culture;
        const char* text;
        DateTime moment;
    };
    // Missing seconds count as 0 and a missing time as midnight. Outer spaces, single digits and a
    // lower-case pm are accepted, US English takes a 24-hour time when no marker follows, and the
    // two-digit year 24 becomes 2024.
    const std::vector<Row> rows = {
        {Culture::RuRU(), "5.3.2024 19:04", At(2024, 3, 5, 19, 4, 0)},
        {Culture::RuRU(), " 05.03.2024 ", At(2024, 3, 5, 0, 0, 0)},
        {Culture::EnUS(), "3/5/2024 19:04:09", At(2024, 3, 5, 19, 4, 9)},
        {Culture::EnUS(), "03/05/24 7:04 pm", At(2024, 3, 5, 19, 4, 0)},
        {Culture::PtBR(), "5/3/2024 7:04:09", At(2024, 3, 5, 7, 4, 9)},
        {Culture::Invariant(), "03/05/2024 7:04:09 PM", At(2024, 3, 5, 19, 4, 9)},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.culture.ParseDateTime(row.text), row.moment) << row.culture.name() << " " << row.text;
    }
    for (const Culture* culture :
         {&Culture::RuRU(), &Culture::EnUS(), &Culture::PtBR(), &Culture::Invariant()}) {
        // The year-first form reads the same under all four cultures, with a space or a T before
        // the time. The fraction .250 is kept as 250 milliseconds.
        EXPECT_EQ(culture->ParseDateTime("2024-03-05 19:04:09"), At(2024, 3, 5, 19, 4, 9));
        EXPECT_EQ(culture->ParseDateTime("2024-03-05T19:04:09.250"),
                  DateTime::FromParts(2024, 3, 5, 19, 4, 9, 250));
        EXPECT_EQ(culture->ParseDateTime("2024-03-05"), At(2024, 3, 5, 0, 0, 0));
    }
}

TEST(Culture, RejectsTextsItsParserDoesNotTake) {
    struct Row {
        const Culture& culture;
        const char* text;
    };
    // Rows fail for different reasons: no date at all, a day or month that does not exist, an hour
    // of 24 or a minute of 61, another culture's separator, or a wrong marker. Russian refuses PM
    // altogether, and US English refuses it after hour 13.
    const std::vector<Row> rows = {
        {Culture::RuRU(), ""},
        {Culture::RuRU(), "garbage"},
        {Culture::RuRU(), "31.02.2024 10:00:00"},
        {Culture::RuRU(), "26/12/2024 7:41:05"},
        {Culture::RuRU(), "26.12.2024 24:00:00"},
        {Culture::RuRU(), "26.12.2024 7:41:05 PM"},
        {Culture::EnUS(), "26.12.2024 7:41:05"},
        {Culture::EnUS(), "13/1/2024 1:00:00 AM"},
        {Culture::EnUS(), "12/26/2024 13:00:00 PM"},
        {Culture::EnUS(), "12/26/2024 7:41:05 XM"},
        {Culture::PtBR(), "26/13/2024 07:41:05"},
        {Culture::PtBR(), "2024-13-01 00:00:00"},
        {Culture::Invariant(), "12/26/2024 7:61:05"},
    };
    for (const auto& row : rows) {
        EXPECT_FALSE(row.culture.ParseDateTime(row.text)) << row.culture.name() << " " << row.text;
    }
}

TEST(Culture, MomentWrittenUnderOneCultureMayNotReadUnderAnother) {
    // The 26th is chosen so that a swapped reading has no valid month. With 5 March the invariant
    // text 03/05/2024 would parse under Portuguese, but as 3 May.
    const DateTime moment = At(2024, 12, 26, 7, 41, 5);
    EXPECT_FALSE(Culture::EnUS().ParseDateTime(Culture::RuRU().FormatDateTime(moment)));
    // Day and month swap places between these two: a day above 12 cannot be taken for a month.
    EXPECT_FALSE(Culture::PtBR().ParseDateTime(Culture::Invariant().FormatDateTime(moment)));
}

TEST(Culture, DefaultDoubleText) {
    struct Row {
        double value;
        const char* invariant;
        const char* ru;
    };
    // Doubles show at most 15 significant digits, so 1/3 stops after fifteen threes and
    // 99.99999999999999, which has sixteen, rounds to 100. Exponent form starts at 1E+15 and is
    // also used for 0.00001, while 0.0001 is still written out. Negative zero loses its sign.
    const std::vector<Row> rows = {
        {0.1, "0.1", "0,1"},
        {-2.5, "-2.5", "-2,5"},
        {100.0, "100", "100"},
        {1.0 / 3.0, "0.333333333333333", "0,333333333333333"},
        {1e15, "1E+15", "1E+15"},
        {123456789012345678.0, "1.23456789012346E+17", "1,23456789012346E+17"},
        {0.0001, "0.0001", "0,0001"},
        {0.00001, "1E-05", "1E-05"},
        {-0.0, "0", "0"},
        {99.99999999999999, "100", "100"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Culture::Invariant().FormatDouble(row.value), row.invariant);
        EXPECT_EQ(Culture::EnUS().FormatDouble(row.value), row.invariant);
        EXPECT_EQ(Culture::RuRU().FormatDouble(row.value), row.ru);
        EXPECT_EQ(Culture::PtBR().FormatDouble(row.value), row.ru);
        // A text that fails to parse becomes NaN, which no tolerance accepts, so the next check
        // fails. The tolerance is relative because the digits past the fifteenth are gone from the
        // text.
        const double back = Culture::RuRU().ParseDouble(row.ru).value_or(NAN);
        EXPECT_NEAR(back, row.value, std::fabs(row.value) * 1e-14) << row.ru;
    }
    EXPECT_EQ(Culture::RuRU().ParseDouble("2,5"), 2.5);
    EXPECT_EQ(Culture::EnUS().ParseDouble("2.5"), 2.5);
    // The comma is not skipped as a group separator, and trailing characters make the whole text
    // invalid instead of being ignored.
    EXPECT_FALSE(Culture::EnUS().ParseDouble("2,5"));
    EXPECT_FALSE(Culture::EnUS().ParseDouble(""));
    EXPECT_FALSE(Culture::EnUS().ParseDouble("1.5x"));
}

TEST(Culture, DefaultFloatTextIsTheShortestThatReadsBack) {
    struct Row {
        float value;
        const char* invariant;
        const char* ru;
    };
    // The smallest positive float needs just one digit to be told from its neighbours, hence 1E-45
    // for 1.4e-45f. A value of 1e10 is still written out in full; 1e15 is not.
    const std::vector<Row> rows = {
        {0.1f, "0.1", "0,1"},
        {-0.01f, "-0.01", "-0,01"},
        {-0.13f, "-0.13", "-0,13"},
        {-0.7f, "-0.7", "-0,7"},
        {1.5f, "1.5", "1,5"},
        {25.0f, "25", "25"},
        {-3.0f, "-3", "-3"},
        {0.0001f, "0.0001", "0,0001"},
        {1e-7f, "1E-07", "1E-07"},
        {1.4e-45f, "1E-45", "1E-45"},
        {123456.0f, "123456", "123456"},
        {1e10f, "10000000000", "10000000000"},
        {1e15f, "1E+15", "1E+15"},
        {-0.0f, "0", "0"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Culture::Invariant().FormatFloat(row.value), row.invariant);
        EXPECT_EQ(Culture::EnUS().FormatFloat(row.value), row.invariant);
        EXPECT_EQ(Culture::RuRU().FormatFloat(row.value), row.ru);
        EXPECT_EQ(Culture::PtBR().FormatFloat(row.value), row.ru);
        const double back = Culture::RuRU().ParseDouble(row.ru).value_or(NAN);
        // The match is exact once narrowed to float, with no tolerance as in the double test: the
        // short text must lead back to the same float.
        EXPECT_EQ(static_cast<float>(back), row.value) << row.ru;
    }
    // Floats that need more than six digits to read back show six: float arithmetic's noise and
    // the digits beyond a float's precision.
    struct Rounded {
        float value;
        const char* text;
    };
    // Six digits are kept and the rest become zeros: 1234567 rounds to 1234570, and 16777216 to
    // 16777200.
    for (const Rounded& row : {Rounded{-0.15f + 0.02f, "-0.13"}, Rounded{-0.15f + 0.02f + 0.04f, "-0.09"},
                               Rounded{1234567.0f, "1234570"}, Rounded{16777216.0f, "16777200"},
                               Rounded{123456789.0f, "123457000"}, Rounded{3.4028235e38f, "3.40282E+38"}}) {
        EXPECT_EQ(Culture::EnUS().FormatFloat(row.value), row.text);
    }
    // Guards the first row above: if the sum were exactly -0.13f, that row would not test the
    // rounding.
    EXPECT_NE(-0.15f + 0.02f, -0.13f) << "the sum carries float noise";
    EXPECT_EQ(Culture::EnUS().FormatFloat(NAN), "NaN");
    EXPECT_EQ(Culture::EnUS().FormatFloat(-INFINITY), "-Infinity");
}

TEST(Culture, GroupedWholeNumbersRoundHalfAwayFromZero) {
    struct Row {
        double value;
        const char* separator;
        const char* text;
    };
    // Ties move away from zero, so 2.5 gives 3 and -2.5 gives -3, while -0.4 gives 0 without a
    // minus sign. Rounding comes before grouping: 999.999 becomes 1000 and gains a separator. The
    // double just below one half, 0.49999999999999994, is expected to count as a tie and give 1.
    const std::vector<Row> rows = {
        {12345, ",", "12,345"},
        {12345, " ", "12 345"},
        {12345, ".", "12.345"},
        {-1234, ",", "-1,234"},
        {999, ",", "999"},
        {1000, ",", "1,000"},
        {0, ",", "0"},
        {2.5, ",", "3"},
        {-2.5, ",", "-3"},
        {0.5, ",", "1"},
        {1.5, ",", "2"},
        {-0.4, ",", "0"},
        {999.999, ",", "1,000"},
        {999999.5, ",", "1,000,000"},
        {1.234567, ",", "1"},
        {0.49999999999999994, ",", "1"},
        {1e20, ",", "100,000,000,000,000,000,000"},
        {2147483647.0, " ", "2 147 483 647"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Culture::GroupedWhole(row.value, row.separator), row.text) << row.value;
    }
    // Russian groups digits with a no-break space, not the plain space used in the table, so a
    // comparison with "12 345" would fail.
    EXPECT_EQ(Culture::RuRU().FormatN0(12345), "12\u00A0345");
    EXPECT_EQ(Culture::PtBR().FormatN0(12345), "12.345");
}

TEST(Culture, FixedPointTextsRoundExactTiesAwayFromZero) {
    struct Row {
        double value;
        int decimals;
        const char* text;
    };
    // What counts is the value the double really holds. 0.25 is stored exactly, so it is a true
    // tie and gives 0.3, whereas 0.15 lies slightly under the tie and gives 0.1. Trailing zeros
    // stay, thousands are not grouped, and with 0 decimals there is no point.
    const std::vector<Row> rows = {
        {0.5, 1, "0.5"},    {0.25, 1, "0.3"},  {-0.25, 1, "-0.3"},
        {0.75, 1, "0.8"},   {1.35, 1, "1.4"},  {0.15, 1, "0.1"} /* 0.1499... */,
        {0.04, 1, "0.0"},   {-1.5, 1, "-1.5"}, {12.0, 1, "12.0"},
        {0.125, 2, "0.13"}, {2.5, 0, "3"},     {1e6, 1, "1000000.0"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Culture::EnUS().FormatFixed(row.value, row.decimals), row.text) << row.value;
    EXPECT_EQ(Culture::RuRU().FormatFixed(0.5, 1), "0,5");
    EXPECT_EQ(Culture::PtBR().FormatFixed(-2.25, 1), "-2,3");
}

// This rule differs from FormatFixed on ties: 0.25 becomes 0.2 here, since 2.5 goes to the even 2,
// but 0.3 there.
TEST(Culture, RoundingHalfToEvenScalesFirst) {
    struct Row {
        double value;
        double rounded;
    };
    // 7.25 and 0.25 are exact ties; 7.35 scales to 73.5 exactly and goes to the even 74.
    const std::vector<Row> rows = {{7.25, 7.2},   {7.35, 7.4},   {0.25, 0.2},   {0.35, 0.4}, {99.96, 100.0},
                                   {55.44, 55.4}, {-7.25, -7.2}, {-0.05, -0.0}, {3.0, 3.0},  {1e300, 1e300}};
    // This comparison allows a tiny difference and treats -0.0 as equal to 0.0, so the sign of the
    // -0.05 result is not pinned.
    for (const auto& row : rows)
        EXPECT_DOUBLE_EQ(Culture::RoundHalfEven(row.value, 1), row.rounded) << row.value;
}

TEST(Culture, ChosenFromTheLocaleAndSettable) {
    // Addresses are compared because each culture is one shared object. The language part of the
    // locale decides, so pt_PT gives Portuguese and en_GB gives US English, and a language without
    // a culture here falls back to the invariant one.
    EXPECT_EQ(&Culture::FromLocale("ru_RU.UTF-8"), &Culture::RuRU());
    EXPECT_EQ(&Culture::FromLocale("pt_PT"), &Culture::PtBR());
    EXPECT_EQ(&Culture::FromLocale("en_GB.UTF-8"), &Culture::EnUS());
    EXPECT_EQ(&Culture::FromLocale("C"), &Culture::Invariant());
    EXPECT_EQ(&Culture::FromLocale("de_DE.UTF-8"), &Culture::Invariant());
    EXPECT_EQ(Culture::Find("pt-BR"), &Culture::PtBR());
    // Unlike FromLocale, Find has no fallback: an unknown name gives null, which the caller must
    // check.
    EXPECT_EQ(Culture::Find("de-DE"), nullptr);

    const Culture& before = Culture::Current();
    Culture::SetCurrent(Culture::RuRU());
    EXPECT_EQ(&Culture::Current(), &Culture::RuRU());
    Culture::SetCurrent(before);
}

TEST(DateTime, CalendarArithmetic) {
    // 2024 is a leap year, so one minute from 23:59:30 on 28 February leads to the 29th and not to
    // 1 March.
    const DateTime a = At(2024, 2, 28, 23, 59, 30);
    const DateTime b = a.AddSeconds(60);
    EXPECT_EQ(b, At(2024, 2, 29, 0, 0, 30));
    EXPECT_EQ((b - a).TotalSeconds(), 60.0);
    EXPECT_EQ(At(2023, 12, 31, 23, 59, 59).AddSeconds(1), At(2024, 1, 1, 0, 0, 0));
    // Ticks count from the start of year 1, so that moment is 0.
    EXPECT_EQ(At(1, 1, 1, 0, 0, 0).ticks(), 0);
    EXPECT_FALSE(DateTime::FromParts(2023, 2, 29));
    // Century years are leap years only when divisible by 400: 2000 is, 1900 is not.
    EXPECT_TRUE(DateTime::FromParts(2000, 2, 29));
    EXPECT_FALSE(DateTime::FromParts(1900, 2, 29));

    // 93784 = 86400 + 2 * 3600 + 3 * 60 + 4, which is 1 day, 2 hours, 3 minutes and 4 seconds.
    const lp::TimeSpan span = lp::TimeSpan::FromSeconds(93784);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    const lp::TimeSpan back = -span;
    // The parts of a negative span are cut toward zero and carry the sign themselves: -1 day and
    // -2 hours, not -2 days and 21 hours.
    EXPECT_EQ(back.Days(), -1);
    EXPECT_EQ(back.Hours(), -2);
}

}  // namespace
