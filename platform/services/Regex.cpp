/*
 * Wraps a compiled PCRE2 pattern behind a private Impl, which owns the code and frees it. The
 * constructor compiles once; Search and FullMatch both go through Match and differ only in its
 * anchoring flags.
 */
#include "platform/services/Regex.h"

// Must come before the PCRE2 header, which needs it to map the generic names to the 8-bit
// functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <string>

#include "platform/services/Log.h"

namespace lp {

struct Regex::Impl {
    pcre2_code* code = nullptr;
    ~Impl() { pcre2_code_free(code); }
};

Regex::Regex(std::string_view pattern) : Regex(pattern, Options{}) {}

Regex::Regex(std::string_view pattern, Options options) : impl_(std::make_unique<Impl>()) {
    // UCP: \w and the letter classes cover Unicode letters. Invalid UTF-8 in a subject then
    // simply fails to match instead of being an error.
    uint32_t flags = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;
    if (options.caseInsensitive) flags |= PCRE2_CASELESS;
    int error = 0;
    PCRE2_SIZE offset = 0;
    impl_->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags, &error,
                                &offset, nullptr);
    if (impl_->code == nullptr) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(error, message, sizeof message);
        Log::Error("Regex: the pattern does not compile at " + std::to_string(offset) + ": " +
                   reinterpret_cast<const char*>(message));
    }
}

Regex::~Regex() = default;
// Defaulted here, where Impl is complete, as the unique_ptr needs to delete it.
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

// Also false for a moved-from Regex, whose impl_ is null.
bool Regex::valid() const { return impl_ && impl_->code != nullptr; }

bool Regex::Search(std::string_view text) const { return Match(text, false); }

bool Regex::FullMatch(std::string_view text) const { return Match(text, true); }

bool Regex::Match(std::string_view text, bool whole) const {
    if (!valid()) return false;
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(impl_->code, nullptr);
    if (data == nullptr) return false;
    // Both ends are pinned during matching, so alternatives are still tried: "a|ab" matches the
    // whole of "ab" through its second branch.
    const uint32_t flags = whole ? (PCRE2_ANCHORED | PCRE2_ENDANCHORED) : 0;
    const int rc = pcre2_match(impl_->code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, flags,
                               data, nullptr);
    pcre2_match_data_free(data);
    // No match and matching errors are both negative codes and both read as false.
    return rc >= 0;
}

}  // namespace lp
