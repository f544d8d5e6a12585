/*
 * Checks how tagged text becomes styled runs and how those runs become lines. The parser tests
 * compare the runs themselves, or the plain text left once the tags are gone. The layout tests
 * pass parsed runs to LayoutText with made-up metrics, so the expected widths and positions can be
 * worked out by hand and no font is needed.
 */
#include "platform/sdl/RichText.h"

#include <gtest/gtest.h>

#include "platform/sdl/TextLayout.h"

namespace {

using lp::sdl::LayoutText;
using lp::sdl::ParseRichText;
using lp::sdl::PlainText;
using lp::sdl::Rgba8;
using lp::sdl::TextRun;
using lp::sdl::TextStyle;

const Rgba8 kWhite{255, 255, 255, 255};
const Rgba8 kGrey{0xaa, 0xad, 0xb4, 255};

TEST(RichText, ReadsColourSizeAndBreaks) {
    TextStyle base{kWhite, 20};
    TextStyle grey{kGrey, 20};
    TextStyle big{kWhite, 30};
    // A closing tag returns to the base style, and a break becomes a run of its own with empty
    // text and its flag set.
    auto runs = ParseRichText("7.5 <color=#aaadb4>/24</color><br>Здоровье<size=30>$</size> ok", base);
    std::vector<TextRun> expected = {
        {"7.5 ", base, false},     {"/24", grey, false}, {"", base, true},
        {"Здоровье", base, false}, {"$", big, false},    {" ok", base, false},
    };
    EXPECT_EQ(runs, expected);
}

TEST(RichText, KeepsWhatIsNotMarkup) {
    // Only markup that is understood disappears. A colour given by name or with five digits stays
    // as text, yet its closing tag still goes; a tag cut off by the end of the string stays too.
    const struct {
        const char* markup;
        const char* plain;
    } rows[] = {
        {"a < b > c", "a < b > c"},
        {"<color=red>x</color>", "<color=red>x"},
        {"<color=#12345>x", "<color=#12345>x"},
        {"</color>stray", "stray"},
        {"<size=30><sprite=0></size> 1 000", " 1 000"},
        {"<unknown>tag", "<unknown>tag"},
        {"line1\nline2<br/>line3", "line1\nline2\nline3"},
        {"cut <color=#ffffff", "cut <color=#ffffff"},
    };
    for (const auto& row : rows) EXPECT_EQ(PlainText(row.markup), row.plain) << row.markup;
}

TEST(RichText, ColourWithAlpha) {
    auto runs = ParseRichText("<color=#ff000080>r</color>", TextStyle{});
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].style.color, (Rgba8{255, 0, 0, 128}));
}

// Every character 10 wide, lines as high as the size.
lp::sdl::TextMetrics FixedMetrics() {
    return {[](std::string_view text, const TextStyle&) {
                int chars = 0;
                // Skips UTF-8 continuation bytes, so "Привет", 12 bytes long, counts as 6
                // characters and measures 60.
                for (unsigned char c : text) chars += (c & 0xC0) != 0x80;
                return chars * 10;
            },
            [](const TextStyle& style) { return style.size; }};
}

std::vector<std::string> LineTexts(std::string_view markup, int width) {
    TextStyle base{kWhite, 20};
    std::vector<std::string> out;
    for (const auto& line : LayoutText(ParseRichText(markup, base), width, FixedMetrics(), base)) {
        std::string text;
        for (const auto& run : line.runs) text += run.text;
        out.push_back(text);
    }
    return out;
}

TEST(TextLayout, WrapsAtBlanksAndBreaksLongWords) {
    using Lines = std::vector<std::string>;
    // Width 0 means no wrapping. At 75, "one two" (70) fits but "one two three" (130) does not.
    // Blanks at a wrap are dropped, a word wider than the line is cut, and empty text still gives
    // one line.
    const struct {
        const char* markup;
        int width;
        Lines lines;
    } rows[] = {
        {"one two three", 0, {"one two three"}},
        {"one two three", 75, {"one two", "three"}},
        {"one   two", 40, {"one", "two"}},
        {"abcdefghij", 40, {"abcd", "efgh", "ij"}},
        {"Привет мир", 60, {"Привет", "мир"}},
        {"a<br><br>b", 100, {"a", "", "b"}},
        {"", 100, {""}},
        {"<color=#aaadb4>grey</color> white", 60, {"grey", "white"}},
    };
    for (const auto& row : rows) EXPECT_EQ(LineTexts(row.markup, row.width), row.lines) << row.markup;
}

TEST(TextLayout, PlacesRunsOfALineSideBySide) {
    TextStyle base{kWhite, 20};
    auto lines = LayoutText(ParseRichText("ab<color=#aaadb4>cd</color><size=40>e</size>", base), 0,
                            FixedMetrics(), base);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].runs.size(), 3u);
    // The first two runs are 20 wide each, so the others start at 20 and 40. The tallest run sets
    // the line's height.
    EXPECT_EQ(lines[0].runs[1].x, 20);
    EXPECT_EQ(lines[0].runs[2].x, 40);
    EXPECT_EQ(lines[0].width, 50);
    EXPECT_EQ(lines[0].height, 40);
}

}  // namespace
