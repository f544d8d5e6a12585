/*
 * Sums a laid-out text into its widest line, total height and line count, then lays its words out
 * one at a time to tell whether one is wider than the box. Both passes use the same painter and
 * base style.
 */
#include "platform/sdl/FontTextMeasure.h"

#include <algorithm>

#include "platform/sdl/RichText.h"

namespace lp::sdl {

ITextMeasure::Extent FontTextMeasure::Measure(std::string_view markup, int pixelSize, bool bold,
                                              int maxWidth) {
    TextStyle base;
    base.size = pixelSize;
    base.bold = bold;
    Extent extent;
    for (const TextLine& line : painter_.Layout(markup, base, maxWidth)) {
        extent.width = std::max(extent.width, line.width);
        extent.height += line.height;
        ++extent.lines;
    }
    // Without a width limit nothing can be too wide, so the word check is skipped.
    if (maxWidth <= 0) return extent;
    // The layout splits a word too wide for the box without saying so: each word is measured
    // alone.
    const std::string plain = PlainText(markup);
    std::size_t start = 0;
    while (start < plain.size() && !extent.wordSplit) {
        std::size_t end = plain.find_first_of(" \n\t", start);
        if (end == std::string::npos) end = plain.size();
        if (end > start) {
            for (const TextLine& line : painter_.Layout(plain.substr(start, end - start), base, 0))
                if (line.width > maxWidth) extent.wordSplit = true;
        }
        // Steps over the separator; after the last word start becomes plain.size() + 1, which ends
        // the loop.
        start = end + 1;
    }
    return extent;
}

}  // namespace lp::sdl
