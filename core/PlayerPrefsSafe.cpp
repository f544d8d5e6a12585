#include "core/PlayerPrefsSafe.h"

#include <bit>

#include "core/Global.h"
#include "core/Helpers.h"
#include "platform/services/IPrefsStore.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "platform/services/Sha256.h"

namespace {

std::string CheckKey(const std::string& key) { return PlayerPrefsSafe::StringHash("_" + key); }

}  // namespace

bool PlayerPrefsSafe::IsDev() { return StoreSettings::DEV_MODE; }

std::string PlayerPrefsSafe::StringHash(std::string_view text) { return lp::Sha256Hex(text); }

std::int32_t PlayerPrefsSafe::IntHash(std::int32_t x) {
    // The multiply wraps, so it is done unsigned; the shifts copy the sign bit in.
    const auto multiply = [](std::int32_t v) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(v) * StoreSettings::INT_HASH_MULTIPLIER);
    };
    x = x ^ (x >> 16);
    x = multiply(x);
    x = x ^ (x >> 16);
    x = multiply(x);
    x = x ^ (x >> 16);
    return x;
}

void PlayerPrefsSafe::SetString(const std::string& key, const std::string& value) {
    auto& store = lp::Services::Prefs();
    if (IsDev()) {
        store.SetString(key, value);
        store.Save();
        return;
    }
    store.SetString(StringHash(key), Helpers::Encryption(value));
    store.SetString(CheckKey(key), StringHash(value));
}

std::string PlayerPrefsSafe::GetString(const std::string& key) {
    auto& store = lp::Services::Prefs();
    if (IsDev()) return store.GetString(key);
    const std::string hashedKey = StringHash(key);
    if (!store.HasKey(hashedKey)) return "";
    // A stored text that is not hexadecimal pairs can only come from outside the game; it reads
    // as missing like any other failed check.
    const auto value = Helpers::TryDecryption(store.GetString(hashedKey));
    if (!value) return "";
    if (store.GetString(CheckKey(key)) != StringHash(*value)) return "";
    if (key == Global::DEFAULT_SCENE) lp::Log::Error("GetValue_DEFAULT_SCENE: " + *value);
    return *value;
}

void PlayerPrefsSafe::SetChecked(const std::string& key, std::int32_t pattern) {
    auto& store = lp::Services::Prefs();
    store.SetInt(StringHash(key), pattern ^ SAIT);
    store.SetInt(CheckKey(key), IntHash(pattern));
}

std::int32_t PlayerPrefsSafe::GetChecked(const std::string& key) {
    auto& store = lp::Services::Prefs();
    const std::string hashedKey = StringHash(key);
    if (!store.HasKey(hashedKey)) return 0;
    const std::int32_t pattern = store.GetInt(hashedKey) ^ SAIT;
    return store.GetInt(CheckKey(key)) == IntHash(pattern) ? pattern : 0;
}

void PlayerPrefsSafe::SetInt(const std::string& key, std::int32_t value) {
    if (IsDev()) {
        lp::Services::Prefs().SetInt(key, value);
        return;
    }
    SetChecked(key, value);
}

std::int32_t PlayerPrefsSafe::GetInt(const std::string& key) {
    if (IsDev()) return lp::Services::Prefs().GetInt(key);
    return GetChecked(key);
}

void PlayerPrefsSafe::SetFloat(const std::string& key, float value) {
    if (IsDev()) {
        lp::Services::Prefs().SetFloat(key, value);
        return;
    }
    SetChecked(key, std::bit_cast<std::int32_t>(value));
}

float PlayerPrefsSafe::GetFloat(const std::string& key) {
    if (IsDev()) return lp::Services::Prefs().GetFloat(key);
    // A failed check gives the pattern 0, which is the float 0.0.
    return std::bit_cast<float>(GetChecked(key));
}

void PlayerPrefsSafe::DeleteKey(const std::string& key) {
    auto& store = lp::Services::Prefs();
    if (IsDev()) {
        store.DeleteKey(key);
        return;
    }
    store.DeleteKey(StringHash(key));
    store.DeleteKey(CheckKey(key));
}

bool PlayerPrefsSafe::HasKey(const std::string& key) {
    if (IsDev()) return lp::Services::Prefs().HasKey(key);
    return !GetString(key).empty();
}
