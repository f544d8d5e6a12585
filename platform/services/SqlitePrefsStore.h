#pragma once
// The shipped preference store: an in-memory map written through to an SQLite file at once, so a
// killed process loses nothing it wrote. It keeps a last good copy of itself beside the file
// (FILE.backup, SQLite's online backup), refreshed on request and, while values are written, at
// most every few minutes; a damaged file is replaced by that copy.

#include <array>
#include <chrono>
#include <filesystem>
#include "platform/services/MemoryPrefsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace lp {

class SqlitePrefsStore : public IPrefsStore {
 public:
    // A damaged or unreadable file is moved aside and the store starts from its last good copy,
    // or empty where there is none that reads (one error line either way); when not even a new
    // file can be made the store lives in memory only.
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

    // Makes the last good copy anew; the copy replaces the earlier one only once it reads back
    // whole. A failure is logged and keeps the earlier copy.
    void KeepCopy() override;

    // False while the store runs from memory only.
    bool persistent() const { return db_ != nullptr; }
    const std::filesystem::path& file() const { return file_; }
    std::filesystem::path copyFile() const { return file_.string() + ".backup"; }

    // Between requested copies, writes refresh the copy when the last one is older than this.
    static constexpr std::chrono::minutes kCopyInterval{3};

 private:
    bool Open();
    bool Load();
    void Close();
    void MoveAside();
    // Puts the last good copy in place of the (moved) file and opens it; false when there is no
    // copy or it does not read.
    bool StartFromCopy();
    void KeepCopyWhenDue();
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
    std::chrono::steady_clock::time_point lastCopy_ = std::chrono::steady_clock::now();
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
