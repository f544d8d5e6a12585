// Lays out rich-text runs into lines within a width: word wrap at blanks, a word wider than the
// box broken between characters, explicit breaks kept. Measuring is left to the caller (the font).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/RichText.h"

namespace lp::sdl {

struct PlacedRun {
    std::string text;
    TextStyle style;
    int x = 0;
    int width = 0;
};

struct TextLine {
    std::vector<PlacedRun> runs;
    int width = 0;
    int height = 0;
};

struct TextMetrics {
    std::function<int(std::string_view text, const TextStyle& style)> width;
    std::function<int(const TextStyle& style)> lineHeight;
};

// maxWidth <= 0: no wrapping.
std::vector<TextLine> LayoutText(const std::vector<TextRun>& runs, int maxWidth, const TextMetrics& metrics,
                                 const TextStyle& base);

}  // namespace lp::sdl
