/*
 * Draws text into an offscreen target and judges it by counting coloured pixels, which avoids
 * comparing exact glyph shapes. Line breaking is checked through Layout alone, without drawing.
 */
#include "platform/sdl/TextPainter.h"

#include <gtest/gtest.h>

#include "platform/sdl/Offscreen.h"

namespace {

using lp::sdl::Offscreen;
using lp::sdl::Rgba8;
using lp::sdl::TextBox;
using lp::sdl::TextPainter;
using lp::sdl::TextStyle;

struct Counts {
    int lit = 0, red = 0, green = 0;
};

// Pixels of a column range that the text coloured.
Counts Count(const Offscreen& target, int x0, int x1) {
    Counts c;
    for (int y = 0; y < target.height(); ++y) {
        for (int x = x0; x < x1; ++x) {
            Rgba8 p = target.Pixel(x, y);
            // The thresholds leave out dim edge pixels, and a pixel can count as lit without being
            // red or green.
            if (p.r + p.g + p.b > 120) ++c.lit;
            if (p.r > 120 && p.g < 60) ++c.red;
            if (p.g > 120 && p.r < 60) ++c.green;
        }
    }
    return c;
}

class TextPainterTest : public ::testing::Test {
 protected:
    void SetUp() override {
        // Skipping in SetUp also keeps the test body from running.
        if (!painter.hasFont()) GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
        target.Clear({0, 0, 0, 255});
    }
    Offscreen target{200, 60};
    TextPainter painter{LIFEPATH_ASSETS_DIR};
};

TEST_F(TextPainterTest, DrawsCyrillicInTheColoursOfItsTags) {
    TextStyle base{{255, 255, 255, 255}, 24};
    TextBox box{0, 0, 200, 60, -1, 0, false};
    painter.Draw(target.renderer(), "<color=#ff0000>ЖЖЖ</color><color=#00ff00>ЖЖЖ</color>", base, box, 1.0f);
    // Measured in the base colour and without wrapping, this is the column where the red half ends
    // and the green one begins.
    int half = painter.Layout("ЖЖЖ", base, 0)[0].width;
    ASSERT_GT(half, 20);
    Counts left = Count(target, 0, half), right = Count(target, half, 2 * half + 2);
    EXPECT_GT(left.red, 30);
    EXPECT_EQ(left.green, 0);
    EXPECT_GT(right.green, 30);
    EXPECT_EQ(right.red, 0);
}

TEST_F(TextPainterTest, FadesWithAlphaAndWrapsInItsBox) {
    TextStyle base{{255, 255, 255, 255}, 20};
    // At zero alpha the text must leave the black background untouched.
    painter.Draw(target.renderer(), "Привет", base, {0, 0, 200, 60, 0, 0, true}, 0.0f);
    EXPECT_EQ(Count(target, 0, 200).lit, 0);

    EXPECT_EQ(painter.Layout("Привет мир", base, 0).size(), 1u);
    // The same text that fits one line unbounded needs two at 80, while an explicit break splits
    // even with no width limit.
    EXPECT_EQ(painter.Layout("Привет мир", base, 80).size(), 2u);
    EXPECT_EQ(painter.Layout("a<br>b", base, 0).size(), 2u);
}

}  // namespace
