/*
 * Makes player uids and password hashes, and checks passwords against stored hashes. HashPassword
 * draws a fresh salt, derives the digest and writes scheme, iterations, salt and digest into one
 * text; VerifyPassword takes that text apart and derives again with the same salt and iterations.
 * Both go through Derive, which limits how many hashes run at once.
 */
#include "server/Credentials.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <semaphore>
#include <stdexcept>
#include <thread>
#include <vector>

namespace lpserver {
namespace {

constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
constexpr std::string_view kScheme = "pbkdf2-sha512";

std::string ToHex(const unsigned char* bytes, size_t n) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 0x0f];
    }
    return out;
}

bool FromHex(std::string_view hex, std::vector<unsigned char>& out) {
    if (hex.size() % 2 != 0) return false;
    out.clear();
    for (size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        auto [end, ec] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        // from_chars stops quietly at the first character that is not a hex digit, so "4g" would
        // read as 4; comparing the end rejects it.
        if (ec != std::errc() || end != hex.data() + i + 2) return false;
        out.push_back(static_cast<unsigned char>(value));
    }
    return true;
}

std::vector<unsigned char> RandomBytes(int n) {
    std::vector<unsigned char> bytes(static_cast<size_t>(n));
    if (RAND_bytes(bytes.data(), n) != 1) throw std::runtime_error("no system randomness");
    return bytes;
}

// A hash keeps a core busy for a good while on purpose. Letting at most half the cores hash at
// once leaves the rest to the other requests, however many logins arrive together.
std::counting_semaphore<>& HashingSlots() {
    // With 8 cores this gives 4 slots. hardware_concurrency may return 0, and the lower bound of 1
    // keeps acquire from waiting forever then or on a single core.
    static std::counting_semaphore<> slots(
        std::max<std::ptrdiff_t>(1, std::thread::hardware_concurrency() / 2));
    return slots;
}

bool Derive(std::string_view password, const std::vector<unsigned char>& salt, int iterations,
            unsigned char* out) {
    HashingSlots().acquire();
    // Gives the slot back on every way out of the function, after the derivation has finished.
    struct Release {
        ~Release() { HashingSlots().release(); }
    } release;
    return PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                             static_cast<int>(salt.size()), iterations, EVP_sha512(), kHashBytes, out) == 1;
}

}  // namespace

std::string NewPlayerUid() {
    auto bytes = RandomBytes(16);
    return ToHex(bytes.data(), bytes.size());
}

std::string HashPassword(std::string_view password, int iterations) {
    auto salt = RandomBytes(kSaltBytes);
    unsigned char hash[kHashBytes];
    if (!Derive(password, salt, iterations, hash)) throw std::runtime_error("password hashing failed");
    // Storing the iterations with the hash lets the default change later while older hashes still
    // verify.
    return std::string(kScheme) + "$" + std::to_string(iterations) + "$" + ToHex(salt.data(), salt.size()) +
           "$" + ToHex(hash, kHashBytes);
}

std::string DecoyPasswordHash(int iterations) {
    // A fixed salt and an all-zero digest: finding a password that derives to it is as hard as
    // breaking the hash, and nothing about it needs to be secret.
    return std::string(kScheme) + "$" + std::to_string(iterations) + "$" + std::string(kSaltBytes * 2, '0') +
           "$" + std::string(kHashBytes * 2, '0');
}

bool VerifyPassword(std::string_view password, std::string_view stored) {
    // Cuts the text before the next '$' into part and moves stored past it; returns false when no
    // '$' was left.
    auto next = [&stored](std::string_view& part) {
        auto cut = stored.find('$');
        part = stored.substr(0, cut);
        stored = cut == std::string_view::npos ? std::string_view() : stored.substr(cut + 1);
        return cut != std::string_view::npos;
    };
    std::string_view scheme, rounds, saltHex, hashHex;
    if (!next(scheme) || !next(rounds) || !next(saltHex)) return false;
    // The rest is the digest. A further '$' in it is not a hex digit, so FromHex refuses it.
    hashHex = stored;
    if (scheme != kScheme) return false;
    int iterations = 0;
    auto [end, ec] = std::from_chars(rounds.data(), rounds.data() + rounds.size(), iterations);
    // The whole field must be a number of at least 1: "210000x" fails on the end check, "0" on the
    // range.
    if (ec != std::errc() || end != rounds.data() + rounds.size() || iterations < 1) return false;
    std::vector<unsigned char> salt, expected;
    if (!FromHex(saltHex, salt) || !FromHex(hashHex, expected) || expected.size() != kHashBytes) return false;
    unsigned char actual[kHashBytes];
    if (!Derive(password, salt, iterations, actual)) return false;
    // Takes the same time wherever the digests differ, so timing does not show how many leading
    // bytes matched.
    return CRYPTO_memcmp(actual, expected.data(), kHashBytes) == 0;
}

}  // namespace lpserver
