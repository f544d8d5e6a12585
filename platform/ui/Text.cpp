/*
 * Scans the text once, collecting plain characters and closing a run at each line break or
 * recognized colour tag. Open colour tags form a stack whose top colours the next run. Other tags
 * stay in the text as written, and plainText() joins the same runs.
 */
#include "platform/ui/Text.h"

#include <cctype>
#include <cstdlib>
#include <string_view>

namespace lp {

namespace {
// "<color=#rrggbb>" or "<color=#rrggbbaa>": the colour, or nothing when the tag is not one.
bool ParseColorTag(std::string_view tag, Color& out) {
    constexpr std::string_view head = "<color=#";
    if (!tag.starts_with(head) || !tag.ends_with(">")) return false;
    // For "<color=#ff8000>" this is 15 - 8 - 1 = 6 digits. The checks above guarantee at least 9
    // characters, so the length cannot wrap around.
    std::string_view hex = tag.substr(head.size(), tag.size() - head.size() - 1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    for (char ch : hex) {
        // The cast matters because isxdigit is undefined for negative char values, which UTF-8
        // bytes can be.
        if (!std::isxdigit(static_cast<unsigned char>(ch))) return false;
    }
    auto channel = [&](std::size_t at) {
        return static_cast<float>(std::strtoul(std::string(hex.substr(at, 2)).c_str(), nullptr, 16)) / 255.0f;
    };
    out = {channel(0), channel(2), channel(4), hex.size() == 8 ? channel(6) : 1.0f};
    return true;
}
}  // namespace

std::vector<TextRun> Text::runs() const {
    std::vector<TextRun> result;
    // The label's own colour is the bottom entry and is never popped, so back() is always valid.
    std::vector<Color> colours{color()};
    std::string pending;
    auto flush = [&](bool lineBreak) {
        // A line break yields a run even with no text, which preserves blank lines.
        if (!pending.empty() || lineBreak) result.push_back(TextRun{pending, colours.back(), lineBreak});
        pending.clear();
    };
    std::string_view rest = text_;
    while (!rest.empty()) {
        if (rest.front() == '\n') {
            flush(true);
            rest.remove_prefix(1);
            continue;
        }
        if (rest.front() == '<') {
            std::size_t close = rest.find('>');
            if (close != std::string_view::npos) {
                std::string_view tag = rest.substr(0, close + 1);
                Color parsed;
                if (tag == "<br>" || tag == "<br/>" || tag == "<br />") {
                    flush(true);
                    rest.remove_prefix(tag.size());
                    continue;
                }
                if (ParseColorTag(tag, parsed)) {
                    flush(false);
                    // A tag's alpha scales the label's: 0.5 on both gives 0.25.
                    parsed.a *= color().a;
                    colours.push_back(parsed);
                    rest.remove_prefix(tag.size());
                    continue;
                }
                if (tag == "</color>") {
                    flush(false);
                    if (colours.size() > 1) colours.pop_back();
                    rest.remove_prefix(tag.size());
                    continue;
                }
            }
        }
        // An unrecognized '<' is consumed alone, so in "a < b<br>" the later break is still found.
        pending.push_back(rest.front());
        rest.remove_prefix(1);
    }
    flush(false);
    return result;
}

std::string Text::plainText() const {
    std::string plain;
    for (const TextRun& run : runs()) {
        plain += run.text;
        if (run.lineBreakAfter) plain += '\n';
    }
    return plain;
}

}  // namespace lp
