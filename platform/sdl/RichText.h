// Reads the markup of UI texts into runs for drawing: <color=#rrggbb[aa]>...</color>,
// <size=N>...</size>, <b>, <i> and <br> (a line break, like "\n"). Other tags stay as text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lp::sdl {

struct Rgba8 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Rgba8&) const = default;
};

struct TextStyle {
    Rgba8 color;
    int size = 14;
    bool bold = false;
    bool italic = false;
    bool operator==(const TextStyle&) const = default;
};

// A stretch of text in one style; a run with lineBreak set ends the line and has no text.
struct TextRun {
    std::string text;
    TextStyle style;
    bool lineBreak = false;
    bool operator==(const TextRun&) const = default;
};

std::vector<TextRun> ParseRichText(std::string_view markup, const TextStyle& base);

// The text without its markup, as a player reads it.
std::string PlainText(std::string_view markup);

}  // namespace lp::sdl
