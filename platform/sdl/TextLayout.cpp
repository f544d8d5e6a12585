/*
 * Breaks styled text into lines by feeding words and stretches of blanks, one piece at a time,
 * into an open line. Place decides whether a piece fits, starts a new line or must be split;
 * Append adds it and moves x_ on; EndLine stores the line and resets the state for the next.
 * Widths and heights come from the caller's TextMetrics, so the result is in whatever unit those
 * return.
 */
#include "platform/sdl/TextLayout.h"

#include <algorithm>
#include <optional>

namespace lp::sdl {

namespace {

// Reads the length from the lead byte's top bits: 0xD0 starts two bytes. A stray continuation byte
// counts as one, so a caller stepping through bad text still moves forward.
std::size_t Utf8CharLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

class Layouter {
 public:
    Layouter(int maxWidth, const TextMetrics& metrics, const TextStyle& base)
        : maxWidth_(maxWidth), metrics_(metrics), base_(base) {}

    // Good for one call, since the lines are moved out at the end.
    std::vector<TextLine> Run(const std::vector<TextRun>& runs) {
        for (const TextRun& run : runs) {
            if (run.lineBreak) {
                EndLine(run.style);
                continue;
            }
            // Words and the blanks between them, each placed as a piece.
            std::string_view text = run.text;
            while (!text.empty()) {
                bool blank = text.front() == ' ';
                std::size_t end = 0;
                while (end < text.size() && (text[end] == ' ') == blank) ++end;
                Place(text.substr(0, end), run.style, blank);
                text.remove_prefix(end);
            }
        }
        // Empty input still gives one line with a height, while a break at the very end adds no
        // empty line after it.
        if (!line_.runs.empty() || lines_.empty()) EndLine(lastStyle_ ? *lastStyle_ : base_);
        return std::move(lines_);
    }

 private:
    bool Wraps() const { return maxWidth_ > 0; }

    // A blank may run past the edge without wrapping; it is trimmed if the next word goes to a new
    // line. Blanks at the start of the text or after an explicit break are kept as indentation.
    void Place(std::string_view piece, const TextStyle& style, bool blank) {
        lastStyle_ = style;
        if (blank && line_.runs.empty() && !lines_.empty() && wrapped_)
            return;  // no blank at a wrapped start
        int width = metrics_.width(piece, style);
        if (Wraps() && !blank && x_ + width > maxWidth_) {
            if (!line_.runs.empty()) {
                TrimTrailingBlanks();
                EndLine(style);
                // Set after EndLine, which clears it.
                wrapped_ = true;
            }
            if (width > maxWidth_) {
                PlaceBroken(piece, style);
                return;
            }
        }
        Append(piece, style, width);
    }

    // A word wider than the box: as many characters a line as fit, at least one.
    void PlaceBroken(std::string_view word, const TextStyle& style) {
        while (!word.empty()) {
            std::size_t take = 0;
            int takenWidth = 0;
            while (take < word.size()) {
                std::size_t next =
                    std::min(word.size(), take + Utf8CharLength(static_cast<unsigned char>(word[take])));
                int w = metrics_.width(word.substr(0, next), style);
                // The first character is taken even when it is too wide, otherwise the loop would
                // never end.
                if (take > 0 && x_ + w > maxWidth_) break;
                take = next;
                takenWidth = w;
            }
            Append(word.substr(0, take), style, takenWidth);
            word.remove_prefix(take);
            if (!word.empty()) {
                EndLine(style);
                wrapped_ = true;
            }
        }
    }

    void Append(std::string_view piece, const TextStyle& style, int width) {
        if (!line_.runs.empty() && line_.runs.back().style == style) {
            line_.runs.back().text += piece;
            // Measured as a whole, because kerning can make the joined text differ from the sum of
            // its parts.
            line_.runs.back().width = metrics_.width(line_.runs.back().text, style);
        } else {
            line_.runs.push_back({std::string(piece), style, x_, width});
        }
        x_ = line_.runs.back().x + line_.runs.back().width;
        line_.width = x_;
        line_.height = std::max(line_.height, metrics_.lineHeight(style));
    }

    // Needs at least one run on the line. A run of blanks alone is removed entirely; the line
    // keeps the height it gave.
    void TrimTrailingBlanks() {
        PlacedRun& last = line_.runs.back();
        std::size_t keep = last.text.find_last_not_of(' ');
        if (keep == std::string::npos) {
            line_.runs.pop_back();
        } else if (keep + 1 < last.text.size()) {
            last.text.resize(keep + 1);
            last.width = metrics_.width(last.text, last.style);
        }
        line_.width = line_.runs.empty() ? 0 : line_.runs.back().x + line_.runs.back().width;
    }

    void EndLine(const TextStyle& style) {
        // A line nothing was placed on, such as one between two breaks, takes its height from the
        // style in force.
        if (line_.height == 0) line_.height = metrics_.lineHeight(style);
        lines_.push_back(std::move(line_));
        line_ = {};
        x_ = 0;
        wrapped_ = false;
    }

    int maxWidth_;
    const TextMetrics& metrics_;
    TextStyle base_;
    std::vector<TextLine> lines_;
    TextLine line_;
    int x_ = 0;
    bool wrapped_ = false;
    std::optional<TextStyle> lastStyle_;
};

}  // namespace

std::vector<TextLine> LayoutText(const std::vector<TextRun>& runs, int maxWidth, const TextMetrics& metrics,
                                 const TextStyle& base) {
    return Layouter(maxWidth, metrics, base).Run(runs);
}

}  // namespace lp::sdl
