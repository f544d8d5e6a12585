#pragma once
// Small text helpers that the services and the game share.

#include <string_view>

namespace lp {

// The text without white space (space, tab, line breaks, form feed, vertical tab) at either end.
std::string_view Trim(std::string_view text);

// The value of one hexadecimal digit (either letter case), or -1 for any other character.
int HexDigitValue(char c);

}  // namespace lp
