/*
 * Checks how amounts of money are written in Russian, English and Portuguese, with and without the
 * K, M and B suffixes. One table lists each amount with its two switches and the text for each
 * language. The fixture sets the language and collects log lines, and the language in force at the
 * call decides separators and suffixes.
 */
#include "core/ExtensionChangesCurrencyInLocalizationText.h"

#include "TextServicesFixture.h"

namespace {

using Money = ExtensionChangesCurrencyInLocalizationText;

class MoneyTextTest : public TextServicesFixture {};

// isOtherValues lowers the start of the K suffix from 100,000 to 10,000. isNotConvert turns
// suffixes off and wins when both are set.
struct MoneyRow {
    double value;
    bool isOtherValues;
    bool isNotConvert;
    const char* ru;
    const char* en;
    const char* pt;
};

// The suffix is chosen before rounding, so 999,999 becomes 1,000K and not 1M. Halves round up:
// 1,500,000 gives 2M and 2.5 billion gives 3B. Negative amounts lie below each threshold and stay
// written out, and -0.4 becomes 0 without a minus sign.
const MoneyRow kMoney[] = {
    {0, false, false, "0", "0", "0"},
    {999.5, false, false, "1 000", "1,000", "1.000"},
    {12345, false, false, "12 345", "12,345", "12.345"},
    {12345, true, false, "12K", "12K", "12K"},
    {9999, true, false, "9 999", "9,999", "9.999"},
    {10000, true, false, "10K", "10K", "10K"},
    {99999, false, false, "99 999", "99,999", "99.999"},
    {100000, false, false, "100K", "100K", "100K"},
    {150000, false, false, "150K", "150K", "150K"},
    {999999, false, false, "1 000K", "1,000K", "1.000K"},
    {1000000, false, false, "1 M", "1M", "1M"},
    {1234567, false, false, "1 M", "1M", "1M"},
    {1500000, false, false, "2 M", "2M", "2M"},
    {5000000, false, true, "5 000 000", "5,000,000", "5.000.000"},
    {1000000000, false, false, "1 B", "1B", "1B"},
    {2500000000, false, false, "3 B", "3B", "3B"},
    {2500000000, true, true, "2 500 000 000", "2,500,000,000", "2.500.000.000"},
    {-1234, false, false, "-1 234", "-1,234", "-1.234"},
    {-5000000, true, false, "-5 000 000", "-5,000,000", "-5.000.000"},
    {-0.4, false, false, "0", "0", "0"},
};

TEST_F(MoneyTextTest, ScaledTextsAtTheSuffixThresholdsInEachLanguage) {
    for (const char* code : {"ru", "en", "pt"}) {
        SetLanguage(code);
        for (const MoneyRow& row : kMoney) {
            // One side of each comparison is a std::string, so the characters are compared and not
            // the pointers.
            const std::string expected = code == std::string("ru")   ? row.ru
                                         : code == std::string("en") ? row.en
                                                                     : row.pt;
            EXPECT_EQ(Money::LocAddAcronym(row.value, row.isOtherValues, row.isNotConvert), expected)
                << code << " " << row.value << " other=" << row.isOtherValues
                << " notConvert=" << row.isNotConvert;
        }
        EXPECT_EQ(Money::_currentLoc, code);
    }
}

TEST_F(MoneyTextTest, UnscaledTextsAndNumberTypes) {
    SetLanguage("en");
    EXPECT_EQ(Money::LocNoAcronym(-1234), "-1,234");
    EXPECT_EQ(Money::LocNoAcronym(1234567.0), "1,234,567");
    // A half that goes to 3 tells this rounding from rounding to the even neighbour, which would
    // give 2.
    EXPECT_EQ(Money::LocNoAcronym(2.5f), "3");
    EXPECT_EQ(Money::LocAddAcronym(1234567), "1M");
    EXPECT_EQ(Money::LocAddAcronym(150000.0f, false, false), "150K");
    SetLanguage("ru");
    EXPECT_EQ(Money::LocNoAcronym(1234567), "1 234 567");
}

TEST_F(MoneyTextTest, UnknownLanguageGivesEmptyTexts) {
    for (const char* code : {"", "de"}) {
        SetLanguage(code);
        // Clears what earlier calls or the language switch may have logged, so the counts below
        // belong to this code alone.
        logs_.clear();
        EXPECT_EQ(Money::LocAddAcronym(1234567), "");
        EXPECT_EQ(CountLogs(lp::LogType::Error, "ERROR NO LOC ACRONYM"), 1);
        EXPECT_EQ(Money::LocNoAcronym(1234567), "");
        // The count is still 1: LocNoAcronym returns its empty text without logging an error of
        // its own.
        EXPECT_EQ(CountLogs(lp::LogType::Error), 1);
    }
}

}  // namespace
