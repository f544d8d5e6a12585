/*
 * Builds the typed reads on the virtual Get without converting between types: GetFloat on an entry
 * stored as int 3 gives the default, not 3.0.
 */
#include "platform/services/IPrefsStore.h"

namespace lp {

std::string IPrefsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto value = Get(key);
    if (value && std::holds_alternative<std::string>(*value)) return std::get<std::string>(*value);
    return defaultValue;
}

int IPrefsStore::GetInt(const std::string& key, int defaultValue) const {
    auto value = Get(key);
    if (value && std::holds_alternative<std::int32_t>(*value)) return std::get<std::int32_t>(*value);
    return defaultValue;
}

float IPrefsStore::GetFloat(const std::string& key, float defaultValue) const {
    auto value = Get(key);
    if (value && std::holds_alternative<float>(*value)) return std::get<float>(*value);
    return defaultValue;
}

// This base form calls Set once per entry, so a store that must commit them together has to
// override it. Keys stay intact.
void IPrefsStore::SetEntries(std::span<PrefsEntry> entries) {
    for (PrefsEntry& entry : entries) Set(entry.key, std::move(entry.value));
}

}  // namespace lp
