/*
 * Turns markup into runs in one pass over the bytes. The parser collects text in pending_ and
 * keeps a stack of styles whose top applies to it; tags and line breaks flush that text into a run
 * before they act. A tag it does not know or cannot read stays in the text. PlainText runs the
 * same parser and drops the styles.
 */
#include "platform/sdl/RichText.h"

#include <charconv>
#include <optional>

namespace lp::sdl {

namespace {

std::optional<Rgba8> ParseHexColor(std::string_view hex) {
    if (hex.empty() || hex.front() != '#') return std::nullopt;
    hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    std::uint32_t value = 0;
    auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    // from_chars stops at the first character that is not a hex digit, so the end has to be
    // checked too.
    if (ec != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
    // Six digits get full alpha: 102030 becomes 0x102030FF.
    if (hex.size() == 6) value = (value << 8) | 0xFF;
    return Rgba8{static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
                 static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
}

class Parser {
 public:
    // The base style is the stack's bottom entry and is never popped, so Current() has a style to
    // return.
    explicit Parser(const TextStyle& base) { styles_.push_back(base); }

    std::vector<TextRun> Run(std::string_view markup) {
        std::size_t i = 0;
        while (i < markup.size()) {
            char c = markup[i];
            if (c == '\n') {
                Break();
                ++i;
            } else if (c == '<') {
                std::size_t close = markup.find('>', i);
                if (close != std::string_view::npos && ApplyTag(markup.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                } else {
                    // Only the opening bracket becomes text and reading resumes right after it, so
                    // a real tag that follows a stray bracket is still found.
                    pending_ += c;
                    ++i;
                }
            } else if (c != '\r') {
                pending_ += c;
                ++i;
            } else {
                ++i;
            }
        }
        Flush();
        return std::move(runs_);
    }

 private:
    const TextStyle& Current() const { return styles_.back(); }

    // Must run before the style changes, because the pending text takes Current(). It joins the
    // last run when the style is equal and no line break lies between.
    void Flush() {
        if (pending_.empty()) return;
        if (!runs_.empty() && !runs_.back().lineBreak && runs_.back().style == Current()) {
            runs_.back().text += pending_;
        } else {
            runs_.push_back({pending_, Current(), false});
        }
        pending_.clear();
    }

    void Break() {
        Flush();
        runs_.push_back({"", Current(), true});
    }

    void Push(TextStyle style) {
        Flush();
        styles_.push_back(style);
    }

    // A closing tag without its opening one is dropped, as a player would not want to see it.
    void Pop() {
        Flush();
        if (styles_.size() > 1) styles_.pop_back();
    }

    bool ApplyTag(std::string_view tag) {
        if (tag == "br" || tag == "br/" || tag == "br /") {
            Break();
            return true;
        }
        // The name is not matched against the opening tag: each closing tag ends the innermost
        // open style.
        if (tag == "/color" || tag == "/size" || tag == "/b" || tag == "/i") {
            Pop();
            return true;
        }
        // Starts from the current style, so nested tags add up.
        TextStyle next = Current();
        if (tag == "b" || tag == "i") {
            (tag == "b" ? next.bold : next.italic) = true;
            Push(next);
            return true;
        }
        if (tag.starts_with("color=")) {
            std::string_view value = tag.substr(6);
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
                value = value.substr(1, value.size() - 2);
            }
            auto color = ParseHexColor(value);
            if (!color) return false;
            next.color = *color;
            Push(next);
            return true;
        }
        if (tag.starts_with("size=")) {
            std::string_view value = tag.substr(5);
            int size = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
            // The whole value must be a number from 1 to 400; "20px" fails the end check and the
            // tag stays as text.
            if (ec != std::errc() || end != value.data() + value.size() || size <= 0 || size > 400) {
                return false;
            }
            next.size = size;
            Push(next);
            return true;
        }
        // An inline picture: the desktop front end has no sprite sheets for text, so it takes no room.
        if (tag.starts_with("sprite=")) {
            Flush();
            return true;
        }
        return false;
    }

    std::vector<TextStyle> styles_;
    std::vector<TextRun> runs_;
    std::string pending_;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view markup, const TextStyle& base) {
    return Parser(base).Run(markup);
}

std::string PlainText(std::string_view markup) {
    std::string out;
    for (const TextRun& run : ParseRichText(markup, TextStyle{})) out += run.lineBreak ? "\n" : run.text;
    return out;
}

}  // namespace lp::sdl
