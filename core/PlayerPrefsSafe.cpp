#include "core/PlayerPrefsSafe.h"

#include <array>
#include <bit>
#include <optional>
#include <unordered_map>
#include <variant>

#include "core/Global.h"
#include "core/Helpers.h"
#include "platform/services/IPrefsStore.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "platform/services/Sha256.h"

namespace {

// A value and its check, written as one.
using PrefsEntries = std::array<lp::PrefsEntry, 2>;

// The names a key is stored under: its hash and its check's. The game uses a few hundred fixed
// keys and hashing them was a good part of every access, so they are kept once made.
struct StoredNames {
    std::string value;
    std::string check;
    // The last string entry read and what it read as: the read is a function of the stored
    // pair alone, and the game polls some keys every tick.
    bool seen = false;
    bool seenValid = false;
    std::string seenValue;
    std::string seenCheck;
    std::string seenText;
    // A failed check is logged once, until the key reads well again.
    bool reportedFailure = false;
};

constexpr std::size_t kRememberedKeys = 4096;

StoredNames& NamesOf(const std::string& key) {
    static std::unordered_map<std::string, StoredNames> known;
    if (auto found = known.find(key); found != known.end()) return found->second;
    if (known.size() >= kRememberedKeys) known.clear();
    StoredNames names;
    names.value = PlayerPrefsSafe::StringHash(key);
    names.check = PlayerPrefsSafe::StringHash("_" + key);
    return known.emplace(key, std::move(names)).first->second;
}

// The key's name is no secret; its value, damaged or not, stays out of the log.
void NoteCheck(const std::string& key, StoredNames& names, bool passed) {
    if (passed) {
        names.reportedFailure = false;
        return;
    }
    if (names.reportedFailure) return;
    names.reportedFailure = true;
    lp::Log::Error("Protected value \"" + key + "\" fails its check and reads as missing");
}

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
    const StoredNames& names = NamesOf(key);
    PrefsEntries entries{{{names.value, Helpers::Encryption(value)}, {names.check, StringHash(value)}}};
    store.SetEntries(entries);
}

std::string PlayerPrefsSafe::GetString(const std::string& key) {
    auto& store = lp::Services::Prefs();
    if (IsDev()) return store.GetString(key);
    StoredNames& names = NamesOf(key);
    std::optional<lp::PrefsValue> entry = store.Get(names.value);
    if (!entry) return "";
    // An entry of another type reads as the empty text, as the store's typed read gives it.
    std::string* text = std::get_if<std::string>(&*entry);
    if (!text) return "";
    std::string stored = std::move(*text);
    std::string check = store.GetString(names.check);
    if (!names.seen || stored != names.seenValue || check != names.seenCheck) {
        // A stored text that is not hexadecimal pairs can only come from outside the game; it
        // reads as missing like any other failed check.
        const auto value = Helpers::TryDecryption(stored);
        names.seenValid = value && check == StringHash(*value);
        names.seenText = names.seenValid ? *value : std::string();
        names.seenValue = std::move(stored);
        names.seenCheck = std::move(check);
        names.seen = true;
    }
    NoteCheck(key, names, names.seenValid);
    if (!names.seenValid) return "";
    if (key == Global::DEFAULT_SCENE) lp::Log::Error("GetValue_DEFAULT_SCENE: " + names.seenText);
    return names.seenText;
}

void PlayerPrefsSafe::SetChecked(const std::string& key, std::int32_t pattern) {
    auto& store = lp::Services::Prefs();
    const StoredNames& names = NamesOf(key);
    PrefsEntries entries{{{names.value, pattern ^ SAIT}, {names.check, IntHash(pattern)}}};
    store.SetEntries(entries);
}

std::int32_t PlayerPrefsSafe::GetChecked(const std::string& key) {
    auto& store = lp::Services::Prefs();
    StoredNames& names = NamesOf(key);
    const std::optional<lp::PrefsValue> entry = store.Get(names.value);
    if (!entry) return 0;
    // An entry of another type reads as 0, as the store's typed read gives it.
    const std::int32_t* number = std::get_if<std::int32_t>(&*entry);
    if (!number) return 0;
    const std::int32_t pattern = *number ^ SAIT;
    const bool passed = store.GetInt(names.check) == IntHash(pattern);
    NoteCheck(key, names, passed);
    return passed ? pattern : 0;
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
    const StoredNames& names = NamesOf(key);
    store.DeleteKey(names.value);
    store.DeleteKey(names.check);
}

bool PlayerPrefsSafe::FailsCheck(const std::string& key) {
    if (IsDev()) return false;
    StoredNames& names = NamesOf(key);
    const std::optional<lp::PrefsValue> entry = lp::Services::Prefs().Get(names.value);
    if (!entry) return false;
    if (std::holds_alternative<std::string>(*entry)) {
        GetString(key);
        return !names.seenValid;
    }
    const std::int32_t* number = std::get_if<std::int32_t>(&*entry);
    // The store never writes a float entry under a hashed name (floats go in as int patterns).
    if (!number) return true;
    const bool passed = lp::Services::Prefs().GetInt(names.check) == IntHash(*number ^ SAIT);
    NoteCheck(key, names, passed);
    return !passed;
}

bool PlayerPrefsSafe::HasKey(const std::string& key) {
    if (IsDev()) return lp::Services::Prefs().HasKey(key);
    return !GetString(key).empty();
}
