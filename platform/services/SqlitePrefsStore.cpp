#include "platform/services/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "platform/services/Log.h"
#include "platform/services/PrivateFiles.h"

namespace lp {
namespace {

enum Kind { kString = 0, kInt = 1, kFloat = 2 };

const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  kind INTEGER NOT NULL,"
    "  value NOT NULL"
    ") WITHOUT ROWID;";

bool PassesQuickCheck(sqlite3* db) {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) return false;
    const bool hasRow = sqlite3_step(check) == SQLITE_ROW;
    const auto* verdict = hasRow ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : nullptr;
    const bool healthy = verdict != nullptr && std::string_view(verdict) == "ok";
    sqlite3_finalize(check);
    return healthy;
}

}  // namespace

SqlitePrefsStore::SqlitePrefsStore(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ignored;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ignored);
    // SQLite reads a file cut to nothing as a new database, but a store is empty on disk only in
    // the moment between its creation and its first write: one found empty held a player's
    // progress and is damaged like any other.
    std::error_code sizeError;
    const bool cutToNothing = std::filesystem::file_size(file_, sizeError) == 0 && !sizeError;
    if (!cutToNothing && Open() && Load()) return;
    const std::string why = cutToNothing ? std::string("the file is empty")
                            : db_        ? std::string(sqlite3_errmsg(db_))
                                         : std::string("cannot open");
    Close();
    entries_.DeleteAll();
    MoveAside();
    if (StartFromCopy()) {
        Log::Error("Preference store " + file_.string() + " is damaged or unreadable (" + why +
                   "); it is kept aside and the store starts from its last good copy " + copyFile().string());
        return;
    }
    Log::Error("Preference store " + file_.string() + " is damaged or unreadable (" + why +
               "); it is kept aside and the store starts empty");
    if (Open() && Load()) return;
    Log::Error("Preference store " + file_.string() + " cannot be created; values live in memory only");
    Close();
    entries_.DeleteAll();
}

SqlitePrefsStore::~SqlitePrefsStore() { Close(); }

bool SqlitePrefsStore::Open() {
    // Made owner-only before SQLite opens it, so its journal files take the same rights; a store
    // made earlier with wider ones is narrowed.
    if (!CreatePrivateFile(file_)) return false;
    for (const char* suffix : {"", "-wal", "-shm"}) NarrowToOwner(file_.string() + suffix);
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    // WAL with NORMAL sync: every committed write survives a killed process. A protected value
    // and its check are two pages of the log; checkpoints (the only syncs) come every 2000 pages,
    // so no more often per value than a plain store's every 1000. The entries are small, so a new
    // store gets 1 KiB pages: each write logs a quarter of the bytes (a store made earlier keeps
    // its page size).
    if (sqlite3_exec(db_,
                     "PRAGMA page_size=1024; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; "
                     "PRAGMA wal_autocheckpoint=2000;",
                     nullptr, nullptr, nullptr) != SQLITE_OK) {
        return false;
    }
    if (sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    return sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?, ?, ?)", -1,
                              &upsert_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?", -1, &erase_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "DELETE FROM prefs", -1, &clear_, nullptr) == SQLITE_OK;
}

bool SqlitePrefsStore::Load() {
    if (!PassesQuickCheck(db_)) return false;

    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &select, nullptr) != SQLITE_OK) {
        return false;
    }
    int rc;
    int skipped = 0;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        if (!keyText) continue;
        std::string key(keyText, static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        switch (sqlite3_column_int(select, 1)) {
            case kString: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
                entries_.Set(key,
                             PrefsValue(std::string(text ? text : "",
                                                    static_cast<size_t>(sqlite3_column_bytes(select, 2)))));
                break;
            }
            case kInt:
                entries_.Set(key, PrefsValue(static_cast<std::int32_t>(sqlite3_column_int(select, 2))));
                break;
            case kFloat:
                entries_.Set(key, PrefsValue(static_cast<float>(sqlite3_column_double(select, 2))));
                break;
            default:
                ++skipped;
        }
    }
    sqlite3_finalize(select);
    if (skipped > 0) {
        Log::Warning("Preference store: " + std::to_string(skipped) + " entries of unknown kind skipped");
    }
    return rc == SQLITE_DONE;
}

void SqlitePrefsStore::Close() {
    for (sqlite3_stmt** stmt : {&upsert_, &erase_, &clear_, &begin_, &commit_, &rollback_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    for (sqlite3_stmt*& stmt : groupUpserts_) {
        sqlite3_finalize(stmt);
        stmt = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

void SqlitePrefsStore::MoveAside() {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const std::string aside = file_.string() + ".damaged-" + std::to_string(stamp);
    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    if (error && std::filesystem::exists(file_)) {
        Log::Error("Preference store: cannot move " + file_.string() + " aside: " + error.message());
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path side = file_.string() + suffix;
        std::filesystem::rename(side, aside + suffix, error);
    }
}

bool SqlitePrefsStore::StartFromCopy() {
    const std::filesystem::path copy = copyFile();
    std::error_code error;
    if (!std::filesystem::exists(copy, error)) return false;
    // The copy itself stays, for a file damaged again before the next copy is made.
    std::filesystem::copy_file(copy, file_, std::filesystem::copy_options::overwrite_existing, error);
    if (!error && Open() && Load()) return true;
    Close();
    entries_.DeleteAll();
    std::filesystem::remove(file_, error);
    return false;
}

void SqlitePrefsStore::KeepCopy() {
    lastCopy_ = std::chrono::steady_clock::now();
    if (!db_) return;
    // Made under another name and put in place only once whole, so that a failure or a killed
    // process never leaves less than the earlier copy.
    const std::filesystem::path fresh = file_.string() + ".backup-new";
    std::error_code error;
    std::filesystem::remove(fresh, error);
    sqlite3* target = nullptr;
    // Owner-only from the start, as the store itself.
    bool made = CreatePrivateFile(fresh) &&
                sqlite3_open_v2(fresh.c_str(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                nullptr) == SQLITE_OK;
    if (made) {
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", db_, "main");
        made = backup != nullptr && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        if (backup != nullptr && sqlite3_backup_finish(backup) != SQLITE_OK) made = false;
        // A page gone bad in the store itself must not replace a good copy.
        made = made && PassesQuickCheck(target);
    }
    const std::string why = made     ? std::string()
                            : target ? std::string(sqlite3_errmsg(target))
                                     : "cannot open";
    sqlite3_close(target);
    if (made) {
        std::filesystem::rename(fresh, copyFile(), error);
        if (error) Log::Error("Preference store: cannot put the copy in place: " + error.message());
        made = !error;
    } else {
        Log::Error("Preference store: no new copy of " + file_.string() + " (" + why +
                   "); the earlier one stays");
    }
    if (!made) std::filesystem::remove(fresh, error);
}

void SqlitePrefsStore::KeepCopyWhenDue() {
    if (std::chrono::steady_clock::now() - lastCopy_ >= kCopyInterval) KeepCopy();
}

void SqlitePrefsStore::ReportWriteFailure(const char* what) {
    Log::Error(std::string("Preference store: ") + what + " not saved to " + file_.string() + ": " +
               sqlite3_errmsg(db_));
}

std::optional<PrefsValue> SqlitePrefsStore::Get(const std::string& key) const { return entries_.Get(key); }

void SqlitePrefsStore::Bind(sqlite3_stmt* statement, int first, const std::string& key,
                            const PrefsValue& value) {
    // The texts stay put until the statement has run, so SQLite need not copy them.
    sqlite3_bind_text(statement, first, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const auto* text = std::get_if<std::string>(&value)) {
        sqlite3_bind_int(statement, first + 1, kString);
        sqlite3_bind_text(statement, first + 2, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    } else if (const auto* number = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int(statement, first + 1, kInt);
        sqlite3_bind_int(statement, first + 2, *number);
    } else {
        sqlite3_bind_int(statement, first + 1, kFloat);
        sqlite3_bind_double(statement, first + 2, std::get<float>(value));
    }
}

bool SqlitePrefsStore::Finish(sqlite3_stmt* statement) {
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return done;
}

bool SqlitePrefsStore::Upsert(std::span<const PrefsEntry> rows) {
    sqlite3_stmt*& statement = rows.size() == 1 ? upsert_ : groupUpserts_[rows.size() - 2];
    if (!statement) {
        std::string sql = "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?, ?, ?)";
        for (std::size_t i = 1; i < rows.size(); ++i) sql += ", (?, ?, ?)";
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return false;
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        Bind(statement, static_cast<int>(3 * i + 1), rows[i].key, rows[i].value);
    return Finish(statement);
}

bool SqlitePrefsStore::Run(sqlite3_stmt*& statement, const char* sql) {
    if (!statement && sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) return false;
    return Finish(statement);
}

void SqlitePrefsStore::Set(const std::string& key, PrefsValue value) {
    if (db_) {
        Bind(upsert_, 1, key, value);
        if (!Finish(upsert_)) ReportWriteFailure("a value");
    }
    entries_.Set(key, std::move(value));
    KeepCopyWhenDue();
}

void SqlitePrefsStore::SetEntries(std::span<PrefsEntry> entries) {
    if (db_ && !entries.empty()) {
        // A commit is most of what a write costs: the entries go in one statement (one commit),
        // a long list in one transaction of such statements.
        const bool transaction = entries.size() > kRowsAtOnce && Run(begin_, "BEGIN");
        bool written = true;
        for (std::size_t at = 0; written && at < entries.size(); at += kRowsAtOnce)
            written = Upsert(entries.subspan(at, std::min(kRowsAtOnce, entries.size() - at)));
        if (transaction && written) written = Run(commit_, "COMMIT");
        if (!written) ReportWriteFailure(entries.size() > 1 ? "entries" : "a value");
        // After a failure nothing of the list is kept on file (the values stay in memory).
        if (!sqlite3_get_autocommit(db_)) Run(rollback_, "ROLLBACK");
    }
    for (PrefsEntry& entry : entries) entries_.Set(entry.key, std::move(entry.value));
    KeepCopyWhenDue();
}

bool SqlitePrefsStore::HasKey(const std::string& key) const { return entries_.HasKey(key); }

void SqlitePrefsStore::DeleteKey(const std::string& key) {
    if (db_) {
        sqlite3_reset(erase_);
        sqlite3_bind_text(erase_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(erase_) != SQLITE_DONE) ReportWriteFailure("a deletion");
        sqlite3_reset(erase_);
    }
    entries_.DeleteKey(key);
    KeepCopyWhenDue();
}

void SqlitePrefsStore::DeleteAll() {
    if (db_) {
        sqlite3_reset(clear_);
        if (sqlite3_step(clear_) != SQLITE_DONE) ReportWriteFailure("the wipe");
        sqlite3_reset(clear_);
    }
    entries_.DeleteAll();
    KeepCopyWhenDue();
}

std::vector<std::string> SqlitePrefsStore::Keys() const { return entries_.Keys(); }

}  // namespace lp
