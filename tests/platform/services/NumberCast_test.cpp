// Checked conversions of doubles to integers: what a plain cast would leave undefined.
#include "platform/services/NumberCast.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// quiet_NaN and infinity are constexpr in numeric_limits, so both can stand in the rows below as
// plain constants.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Truncation toward zero comes before the range check, and the rows bracket both ends:
// 2147483647.9 still gives 2147483647 but 2147483648.0 gives nullopt, and -2147483648.9 gives the
// minimum but -2147483649.0 nothing.
TEST(NumberCast, CheckedTruncRefusesWhatDoesNotFit) {
    struct Row {
        double value;
        std::optional<int> expected;
    };
    const Row rows[] = {
        {0.0, 0},
        {-0.9, 0},
        {52.99, 52},
        {-52.99, -52},
        {2147483647.0, 2147483647},
        {2147483647.9, 2147483647},
        {2147483648.0, std::nullopt},
        {-2147483648.0, std::numeric_limits<int>::min()},
        {-2147483648.9, std::numeric_limits<int>::min()},
        {-2147483649.0, std::nullopt},
        {1e308, std::nullopt},
        {-1e308, std::nullopt},
        {kNaN, std::nullopt},
        {kInf, std::nullopt},
        {-kInf, std::nullopt},
    };
    // The rows share one line of code, so the streamed value is what names the failing row.
    for (const Row& row : rows) EXPECT_EQ(lp::CheckedTrunc<int>(row.value), row.expected) << row.value;

    // 2^63 is the first double beyond the 64-bit range; the one just below it still fits.
    EXPECT_EQ(lp::CheckedTrunc<std::int64_t>(9223372036854775808.0), std::nullopt);
    // Doubles just under 2^63 lie 1024 apart, so this is 2^63 - 1024.
    EXPECT_EQ(lp::CheckedTrunc<std::int64_t>(9223372036854774784.0), 9223372036854774784);
    EXPECT_EQ(lp::CheckedTrunc<std::int64_t>(-9223372036854775808.0),
              std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(lp::CheckedTrunc<std::uint8_t>(255.5), 255);
    EXPECT_EQ(lp::CheckedTrunc<std::uint8_t>(256.0), std::nullopt);
    // -0.5 truncates to zero and fits an unsigned type; -1.0 stays negative and does not.
    EXPECT_EQ(lp::CheckedTrunc<unsigned>(-0.5), 0u);
    EXPECT_EQ(lp::CheckedTrunc<unsigned>(-1.0), std::nullopt);
}

TEST(NumberCast, SaturatedFormsHoldTheRangeAndReadNaNAsZero) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    EXPECT_EQ(lp::SaturatedTrunc<int>(1e308), kMax);
    EXPECT_EQ(lp::SaturatedTrunc<int>(-1e308), kMin);
    EXPECT_EQ(lp::SaturatedTrunc<int>(kInf), kMax);
    EXPECT_EQ(lp::SaturatedTrunc<int>(-kInf), kMin);
    EXPECT_EQ(lp::SaturatedTrunc<int>(kNaN), 0);
    EXPECT_EQ(lp::SaturatedTrunc<int>(-7.8), -7);
    EXPECT_EQ(lp::SaturatedTrunc<std::int64_t>(1e19), std::numeric_limits<std::int64_t>::max());
    // Halves round away from zero, on both sides.
    EXPECT_EQ(lp::SaturatedRound<int>(2.5), 3);
    EXPECT_EQ(lp::SaturatedRound<int>(-2.5), -3);
    EXPECT_EQ(lp::SaturatedRound<int>(2147483647.4), kMax);
    // 2147483647.4 rounds to the maximum itself, while 2147483647.6 would round to 2147483648 and
    // is held at the maximum.
    EXPECT_EQ(lp::SaturatedRound<int>(2147483647.6), kMax);
    EXPECT_EQ(lp::SaturatedRound<long>(kNaN), 0);
}

}  // namespace
