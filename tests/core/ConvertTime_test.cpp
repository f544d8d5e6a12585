/*
 * Checks how time spans and moments become text, and how moments are read back as seconds gone by.
 * The fixture supplies the language switch, a clock and the collected log lines; each test sets
 * what it needs and then calls ConvertTime. Convert shows the largest unit and the one right below
 * it, while ConvertFullTime shows each part that isn't zero.
 */
#include "core/ConvertTime.h"

#include "TextServicesFixture.h"

namespace {

class ConvertTimeTest : public TextServicesFixture {};

// The first pair of texts belongs to Convert, the second to ConvertFullTime. They differ once a
// span reaches past two units: for 86405 s Convert gives the day alone, as the hours are zero and
// the 5 s lie too far below.
struct SpanRow {
    int seconds;
    const char* convertEn;
    const char* convertRu;
    const char* fullEn;
    const char* fullRu;
};

// Every part is the number, two blanks, the unit and a blank; Portuguese uses the English units.
const SpanRow kSpans[] = {
    {0, "", "", "", ""},
    {-5, "", "", "", ""},
    {-3725, "", "", "", ""},
    {45, "45  s. ", "45  с. ", "45  s. ", "45  с. "},
    {59, "59  s. ", "59  с. ", "59  s. ", "59  с. "},
    {60, "01  min. ", "01  мин. ", "01  min. ", "01  мин. "},
    {90, "01  min. 30  s. ", "01  мин. 30  с. ", "01  min. 30  s. ", "01  мин. 30  с. "},
    {3600, "01  h. ", "01  ч. ", "01  h. ", "01  ч. "},
    {3725, "01  h. 02  min. ", "01  ч. 02  мин. ", "01  h. 02  min. 05  s. ", "01  ч. 02  мин. 05  с. "},
    {93784, "1  d. 02  h. ", "1  д. 02  ч. ", "1  d. 02  h. 03  min. 04  s. ",
     "1  д. 02  ч. 03  мин. 04  с. "},
    {86405, "1  d. ", "1  д. ", "1  d. 05  s. ", "1  д. 05  с. "},
    {12 * 86400 + 3600, "12  d. 01  h. ", "12  д. 01  ч. ", "12  d. 01  h. ", "12  д. 01  ч. "},
};

TEST_F(ConvertTimeTest, SpanTextsInEachLanguage) {
    // An empty language code falls back to the English units, as Portuguese does.
    for (const char* code : {"ru", "en", "pt", ""}) {
        SetLanguage(code);
        const bool ru = std::string(code) == "ru";
        for (const SpanRow& row : kSpans) {
            // Seconds carry over into the larger parts: 93784 = 86400 + 2 * 3600 + 3 * 60 + 4,
            // which is 1 d, 2 h, 3 min and 4 s.
            const lp::TimeSpan span = lp::TimeSpan::FromParts(0, 0, 0, row.seconds);
            EXPECT_EQ(ConvertTime::Convert(row.seconds), ru ? row.convertRu : row.convertEn)
                << code << " " << row.seconds;
            // A span that isn't zero is written as it stands. For the zero row the moment is used
            // instead, and as that is now, the text is empty.
            EXPECT_EQ(ConvertTime::Convert(clock_->Now(), span), ru ? row.convertRu : row.convertEn) << code;
            EXPECT_EQ(ConvertTime::ConvertFullTime(span), ru ? row.fullRu : row.fullEn)
                << code << " " << row.seconds;
        }
    }
}

TEST_F(ConvertTimeTest, ZeroSpanMeasuresUntilTheMoment) {
    SetLanguage("en");
    // With an empty span the time left is the moment minus now, here 90 s. A moment already past
    // gives an empty text.
    EXPECT_EQ(ConvertTime::Convert(clock_->Now().AddSeconds(90), lp::TimeSpan()), "01  min. 30  s. ");
    EXPECT_EQ(ConvertTime::Convert(clock_->Now().AddSeconds(-90), lp::TimeSpan()), "");
    // A fraction of a second is cut off.
    EXPECT_EQ(ConvertTime::ConvertFullTime(lp::TimeSpan::FromSeconds(59.9)), "59  s. ");
}

TEST_F(ConvertTimeTest, MomentsAreWrittenInTheDeviceCultureAndReadBack) {
    const lp::DateTime moment = *lp::DateTime::FromParts(2024, 1, 15, 11, 58, 30);
    EXPECT_EQ(ConvertTime::MomentText(moment), "15.01.2024 11:58:30");
    EXPECT_EQ(ConvertTime::NowText(), "15.01.2024 12:00:00");
    struct Row {
        const char* text;
        std::optional<double> seconds;
    } rows[] = {
        {"15.01.2024 11:58:30", 90.0}, {"15.01.2024 12:01:00", -60.0},
        {"2024-01-15 11:59:00", 60.0}, {"", std::nullopt},
        {"yesterday", std::nullopt},   {"01/15/2024 11:58:30 AM", std::nullopt},
    };
    // The result is now minus the moment, with now at 12:00:00: 11:58:30 gives 90, and 12:01:00,
    // still to come, gives -60. Text that can't be read gives no value rather than 0.
    for (const Row& row : rows)
        EXPECT_EQ(ConvertTime::ConvertStringInDateTime(row.text), row.seconds) << row.text;
}

TEST_F(ConvertTimeTest, UnreadableMomentIsReportedOnceNotOnEveryTick) {
    for (int tick = 0; tick < 5; ++tick)
        EXPECT_EQ(ConvertTime::ConvertStringInDateTime("not a moment"), std::nullopt);
    EXPECT_EQ(CountLogs(lp::LogType::Warning, "not a moment"), 1);

    // A moment written under one culture and read under another that does not take it.
    const std::string written = ConvertTime::MomentText(*lp::DateTime::FromParts(2024, 1, 13, 12, 0, 0));
    // Day 13 can't pass for a month, so the month-first culture has to refuse the text instead of
    // reading it as some other date.
    lp::Culture::SetCurrent(lp::Culture::EnUS());
    EXPECT_EQ(ConvertTime::ConvertStringInDateTime(written), std::nullopt);
    EXPECT_EQ(CountLogs(lp::LogType::Error), 0);
}

}  // namespace
