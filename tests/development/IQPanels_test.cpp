// The IQ sheet's small rules: the restore timer's text, the attempts label's plural keys, the
// short hint, the retry prices, the answer grid's cells and the reward window's title.

#include <gtest/gtest.h>

#include <string>

#include "development/IQModals.h"
#include "development/IQPanels.h"
#include "development/IQWidgets.h"

namespace {

// Minutes and seconds are both padded to two digits: 75 is 1 * 60 + 15 and reads 01:15, while 9
// reads 00:09. The largest row, 1199, is one second into a 1200 second restore wait.
TEST(IQPanels, TheRestoreTimerReadsMinutesAndSeconds) {
    const struct {
        int seconds;
        const char* text;
    } rows[] = {{1199, "19:59"}, {600, "10:00"}, {75, "01:15"}, {60, "01:00"},
                {10, "00:10"},   {9, "00:09"},   {0, "00:00"}};
    for (const auto& row : rows)
        EXPECT_EQ(PreviewIqPanel::OutputTimeInUI(row.seconds), row.text) << row.seconds;
}

// In the en column just 1 and -1 take the singular key, and 3 takes attempts1 although 22 takes
// attempts2. In the ru column the last digit decides, so 21 goes with 1 and 22 with 3, but 11 and
// 12 are exceptions and take attempts2.
TEST(IQPanels, TheAttemptsLabelTakesThePluralFormOfTheCount) {
    const struct {
        int count;
        const char* en;
        const char* ru;
    } rows[] = {
        {0, "attempts2", "attempts2"}, {1, "attempts", "attempts"},    {3, "attempts1", "attempts1"},
        {7, "attempts2", "attempts2"}, {11, "attempts2", "attempts2"}, {12, "attempts2", "attempts2"},
        {21, "attempts2", "attempts"}, {22, "attempts2", "attempts1"}, {25, "attempts2", "attempts2"},
        {-1, "attempts", "attempts"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.count);
        EXPECT_STREQ(PreviewIqPanel::AttemptsKey(row.count, "en"), row.en);
        // Portuguese is held to the en column, so the ru rule must not leak into other languages.
        EXPECT_STREQ(PreviewIqPanel::AttemptsKey(row.count, "pt"), row.en);
        EXPECT_STREQ(PreviewIqPanel::AttemptsKey(row.count, "ru"), row.ru);
    }
}

// The limit counts characters, not bytes. The Cyrillic row keeps 20 characters that fill 36 bytes
// of UTF-8; a cut at byte 20 would stop inside the second word. The dots are added even when
// nothing was cut, so an empty hint gives the dots alone.
TEST(IQPanels, TheShortHintKeepsTwentyCharactersWholeInAnyScript) {
    EXPECT_EQ(StateIQHints::ShortHint("abcdefghijklmnopqrstuvwxy"), "abcdefghijklmnopqrst...");
    EXPECT_EQ(StateIQHints::ShortHint("eight ch"), "eight ch...");
    EXPECT_EQ(StateIQHints::ShortHint("Подумай, что любит есть каждое"), "Подумай, что любит е...");
    EXPECT_EQ(StateIQHints::ShortHint(""), "...");
}

TEST(IQPanels, RetriesCostFiftyAHundredAndTwoHundredThenNoneWithAnAdvertForTheFirstTwo) {
    const struct {
        int used;
        int price;
        bool advert;
    } rows[] = {{0, 50, true}, {1, 100, true}, {2, 200, false}, {3, 0, false}, {7, 0, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.used);
        EXPECT_EQ(IQModals::RetryPrice(row.used), row.price);
        // HasAdvert takes the price, not the number of retries used, so the exhausted price of 0
        // must give no advert either.
        EXPECT_EQ(IQModals::HasAdvert(row.price), row.advert);
    }
}

TEST(IQPanels, FourAnswersShareTheGridWidthAndTheTitleFollowsTheDraw) {
    EXPECT_EQ(CalcCellSizeChoosingAnswer::CellSide(900, 4), 213);  // floor((900 - 45) / 4)
    // Both widths fit a gap of 15 between cells: five cells have four gaps, and (1000 - 60) / 5 is
    // 188.
    EXPECT_EQ(CalcCellSizeChoosingAnswer::CellSide(1000, 5), 188);
    EXPECT_STREQ(RewardIQWindow::TitleKey(0), "generate_name_1");
    EXPECT_STREQ(RewardIQWindow::TitleKey(50), "generate_name_1");
    EXPECT_STREQ(RewardIQWindow::TitleKey(51), "generate_name_2");
    EXPECT_STREQ(RewardIQWindow::TitleKey(99), "generate_name_2");
}

}  // namespace
