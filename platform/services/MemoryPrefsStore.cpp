/*
 * Answers the preference calls from one hash map, so the values last only as long as the object.
 * Setting a key again replaces its value, and deleting an absent key does nothing.
 */
#include "platform/services/MemoryPrefsStore.h"

#include <algorithm>

namespace lp {

std::optional<PrefsValue> MemoryPrefsStore::Get(const std::string& key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

void MemoryPrefsStore::Set(const std::string& key, PrefsValue value) {
    entries_.insert_or_assign(key, std::move(value));
}

bool MemoryPrefsStore::HasKey(const std::string& key) const { return entries_.contains(key); }

void MemoryPrefsStore::DeleteKey(const std::string& key) { entries_.erase(key); }

void MemoryPrefsStore::DeleteAll() { entries_.clear(); }

std::vector<std::string> MemoryPrefsStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const auto& [key, value] : entries_) keys.push_back(key);
    // The hash map has no defined order; sorting makes the result the same for the same keys.
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace lp
