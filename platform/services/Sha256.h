#pragma once
// SHA-256 digests as 64 uppercase hexadecimal characters.

#include <string>
#include <string_view>

namespace lp {

std::string Sha256Hex(std::string_view data);

}  // namespace lp
