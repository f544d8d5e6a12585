#pragma once
// The protected key-value store: every value the game keeps between runs goes through it. Keys
// are hashed, strings stored as hexadecimal text, and each value has a check entry beside it, so
// that an entry edited by hand reads as missing. This is obfuscation, not secrecy: anyone can
// compute the check, and strings decode trivially.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/StoreSettings.h"

class PlayerPrefsSafe {
 public:
    static constexpr std::int32_t SAIT = StoreSettings::SAIT;

    static bool IsDev();

    static void SetString(const std::string& key, const std::string& value);
    // "" when missing or when the check fails.
    static std::string GetString(const std::string& key);
    static void SetInt(const std::string& key, std::int32_t value);
    // 0 when missing or when the check fails.
    static std::int32_t GetInt(const std::string& key);
    static void SetFloat(const std::string& key, float value);
    // 0.0 when missing or when the check fails.
    static float GetFloat(const std::string& key);
    static void DeleteKey(const std::string& key);
    // A string read: false for int and float entries and for a stored "".
    static bool HasKey(const std::string& key);
    // True when a value is stored under the key but fails its check, so that it reads as
    // missing; false for a key never written (and always in development mode). A failed check is
    // logged once, with the key's name.
    static bool FailsCheck(const std::string& key);

    // SHA-256 of the UTF-8 text as 64 upper-case hexadecimal characters.
    static std::string StringHash(std::string_view text);
    static std::int32_t IntHash(std::int32_t x);

 private:
    static void SetChecked(const std::string& key, std::int32_t pattern);
    static std::int32_t GetChecked(const std::string& key);
};
