#pragma once
// A compiled regular expression on UTF-8 text (PCRE2), for the patterns std::regex cannot take
// (lookbehind) and for letter-case-insensitive matching.

#include <memory>
#include <string_view>

namespace lp {

class Regex {
 public:
    struct Options {
        bool caseInsensitive = false;
    };

    // A pattern that does not compile gives a Regex that matches nothing (one log line).
    explicit Regex(std::string_view pattern);
    Regex(std::string_view pattern, Options options);
    ~Regex();
    Regex(Regex&&) noexcept;
    Regex& operator=(Regex&&) noexcept;
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    bool valid() const;
    // True when the pattern matches somewhere in the text.
    bool Search(std::string_view text) const;
    // True when one match spans the whole text (a "$" before a final line break is not enough).
    bool FullMatch(std::string_view text) const;

 private:
    bool Match(std::string_view text, bool whole) const;

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace lp
