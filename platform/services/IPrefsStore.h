#pragma once
// The key-value preference store: string, 32-bit int and float entries.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace lp {

using PrefsValue = std::variant<std::string, std::int32_t, float>;

struct PrefsEntry {
    std::string key;
    PrefsValue value;
};

class IPrefsStore {
 public:
    virtual ~IPrefsStore() = default;

    // Typed reads give the default for a missing entry or one of another type.
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;

    void SetString(const std::string& key, const std::string& value) { Set(key, PrefsValue(value)); }
    void SetInt(const std::string& key, int value) { Set(key, PrefsValue(std::int32_t{value})); }
    void SetFloat(const std::string& key, float value) { Set(key, PrefsValue(value)); }

    virtual std::optional<PrefsValue> Get(const std::string& key) const = 0;
    virtual void Set(const std::string& key, PrefsValue value) = 0;
    // Writes entries that belong together (a value and its check) as one: a store on disk
    // commits them at once, so a killed process keeps both or neither. The entries are moved from.
    virtual void SetEntries(std::span<PrefsEntry> entries);
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    virtual std::vector<std::string> Keys() const = 0;
    // Every write is already durable; kept for callers that save at checkpoints.
    virtual void Save() {}
    // Refreshes the last good copy that a store on disk keeps of itself, to start from when its
    // file is found damaged; a store in memory keeps none.
    virtual void KeepCopy() {}
};

}  // namespace lp
