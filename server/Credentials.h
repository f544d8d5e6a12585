// Account secrets of the stand-in server: fresh player uids and salted, slow password hashes.
#pragma once

#include <string>
#include <string_view>

namespace lpserver {

// A new player uid: 128 random bits from the system generator, as 32 lower-case hex digits.
std::string NewPlayerUid();

// A stored password: "pbkdf2-sha512$<iterations>$<salt hex>$<hash hex>".
std::string HashPassword(std::string_view password, int iterations = 210000);

// True when password matches a text made by HashPassword; false for any malformed text.
bool VerifyPassword(std::string_view password, std::string_view stored);

// A stored-password text that no password matches, costing VerifyPassword as much as a real hash
// of that many iterations: a login for an unknown address takes as long as one for a known one.
std::string DecoyPasswordHash(int iterations);

}  // namespace lpserver
