#pragma once
// The shipped preference store: an in-memory map written through to an SQLite file at once, so a
// killed process loses nothing it wrote.

#include <array>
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
    void SetEntries(std::span<PrefsEntry> entries) override;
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
    // Entries written together go in statements of at most this many rows.
    static constexpr std::size_t kRowsAtOnce = 8;
    static void Bind(sqlite3_stmt* statement, int first, const std::string& key, const PrefsValue& value);
    // Steps a bound statement once and makes it ready for the next; false when it failed.
    static bool Finish(sqlite3_stmt* statement);
    // One statement for the rows (at most kRowsAtOnce), prepared on first use.
    bool Upsert(std::span<const PrefsEntry> rows);
    // Runs a statement of no rows, preparing it on first use.
    bool Run(sqlite3_stmt*& statement, const char* sql);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    std::array<sqlite3_stmt*, kRowsAtOnce - 1> groupUpserts_{};  // for 2, 3, ... rows
    MemoryPrefsStore entries_;
};

}  // namespace lp
