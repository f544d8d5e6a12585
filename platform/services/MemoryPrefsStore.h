#pragma once
// A preference store held in memory only: the test store, and the fallback when no file can be had.

#include <unordered_map>

#include "platform/services/IPrefsStore.h"

namespace lp {

class MemoryPrefsStore : public IPrefsStore {
 public:
    std::optional<PrefsValue> Get(const std::string& key) const override;
    void Set(const std::string& key, PrefsValue value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    std::vector<std::string> Keys() const override;

 private:
    // Hashed: every protected access looks two long keys up.
    std::unordered_map<std::string, PrefsValue> entries_;
};

}  // namespace lp
