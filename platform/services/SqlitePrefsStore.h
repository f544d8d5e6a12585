#pragma once
// The shipped preference store: an in-memory map written through to an SQLite file at once, so a
// killed process loses nothing it wrote.

#include <filesystem>
#include "platform/services/MemoryPrefsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace lp {

class SqlitePrefsStore : public IPrefsStore {
 public:
    // A damaged or unreadable file is moved aside (one error line) and the store starts empty;
    // when not even a new file can be made the store lives in memory only.
    explicit SqlitePrefsStore(std::filesystem::path file);
    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    std::optional<PrefsValue> Get(const std::string& key) const override;
    void Set(const std::string& key, PrefsValue value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    std::vector<std::string> Keys() const override;

    // False while the store runs from memory only.
    bool persistent() const { return db_ != nullptr; }
    const std::filesystem::path& file() const { return file_; }

 private:
    bool Open();
    bool Load();
    void Close();
    void MoveAside();
    void ReportWriteFailure(const char* what);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
    MemoryPrefsStore entries_;
};

}  // namespace lp
