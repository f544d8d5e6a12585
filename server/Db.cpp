#include "server/Db.h"

#include <sqlite3.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/services/PrivateFiles.h"

namespace lpserver {

namespace {

[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
    throw DbError(what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

}  // namespace

// The idle prepared statements of one connection by their text. Statements may end on any thread
// and after their store has closed (then they are finalized, as SQLite allows).
class StatementCache {
 public:
    sqlite3_stmt* Take(std::string_view sql) {
        std::lock_guard lock(mutex_);
        auto found = idle_.find(std::string(sql));
        if (found == idle_.end() || found->second.empty()) return nullptr;
        sqlite3_stmt* stmt = found->second.back();
        found->second.pop_back();
        --count_;
        return stmt;
    }
    void GiveBack(sqlite3_stmt* stmt) {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        {
            std::lock_guard lock(mutex_);
            if (open_ && count_ < kMostKept) {
                idle_[sqlite3_sql(stmt)].push_back(stmt);
                ++count_;
                return;
            }
        }
        sqlite3_finalize(stmt);
    }
    // Before the connection closes: nothing is kept from now on.
    void Close() {
        std::lock_guard lock(mutex_);
        open_ = false;
        for (auto& [sql, statements] : idle_)
            for (sqlite3_stmt* stmt : statements) sqlite3_finalize(stmt);
        idle_.clear();
        count_ = 0;
    }

 private:
    // The server's statements are fixed texts; a text made at run time beyond these is not kept.
    static constexpr std::size_t kMostKept = 512;

    std::mutex mutex_;
    bool open_ = true;
    std::size_t count_ = 0;
    std::unordered_map<std::string, std::vector<sqlite3_stmt*>> idle_;
};

Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), stmt_(std::exchange(other.stmt_, nullptr)), cache_(std::move(other.cache_)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        Release();
        db_ = other.db_;
        stmt_ = std::exchange(other.stmt_, nullptr);
        cache_ = std::move(other.cache_);
    }
    return *this;
}

Statement::~Statement() { Release(); }

void Statement::Release() {
    if (!stmt_) return;
    if (cache_) {
        cache_->GiveBack(stmt_);
    } else {
        sqlite3_finalize(stmt_);
    }
    stmt_ = nullptr;
}

void Statement::Check(int rc, const char* what) const {
    if (rc != SQLITE_OK) Fail(db_, what);
}

Statement& Statement::Bind(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(stmt_, index, value), "bind");
    return *this;
}

Statement& Statement::Bind(int index, double value) {
    Check(sqlite3_bind_double(stmt_, index, value), "bind");
    return *this;
}

Statement& Statement::Bind(int index, std::string_view value) {
    Check(sqlite3_bind_text64(stmt_, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
          "bind");
    return *this;
}

Statement& Statement::Bind(int index, std::nullptr_t) {
    Check(sqlite3_bind_null(stmt_, index), "bind");
    return *this;
}

bool Statement::Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(db_, std::string("step (") + sqlite3_sql(stmt_) + ")");
}

void Statement::Run() {
    while (Step()) {
    }
}

void Statement::Reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

bool Statement::IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }

double Statement::Double(int column) const { return sqlite3_column_double(stmt_, column); }

std::string Statement::Text(int column) const {
    const auto* text = sqlite3_column_text(stmt_, column);
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

std::unique_ptr<Db> Db::Open(const std::string& path, bool mayCreate) {
    const bool inMemory = path == ":memory:";
    std::error_code ec;
    // A file that is not there yet is only made when asked: a mistyped path must not quietly
    // start a server that knows no player.
    const bool missing = !inMemory && !std::filesystem::exists(path, ec);
    if (missing && !mayCreate) throw EmptyStoreError(path + " does not exist");
    if (!inMemory) {
        // The store holds e-mail addresses and password hashes: a new one is its owner's alone
        // from the start (its journal files take its rights), an older one is narrowed.
        const std::filesystem::path file(path);
        if (missing && file.has_parent_path() && !std::filesystem::exists(file.parent_path(), ec))
            lp::MakePrivateFolder(file.parent_path());
        if (missing && !lp::CreatePrivateFile(file)) throw DbError("cannot create " + path);
        for (const char* suffix : {"", "-wal", "-shm"}) lp::NarrowToOwner(path + suffix);
    }
    sqlite3* raw = nullptr;
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX | (missing ? SQLITE_OPEN_CREATE : 0);
    int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    if (rc != SQLITE_OK) {
        std::string message =
            std::string("cannot open ") + path + ": " + (raw ? sqlite3_errmsg(raw) : "out of memory");
        sqlite3_close(raw);
        throw DbError(message);
    }
    std::unique_ptr<Db> db(new Db(raw));
    sqlite3_busy_timeout(raw, 2000);
    sqlite3_extended_result_codes(raw, 1);
    std::int64_t tables = 0;
    try {
        // The first reads find a damaged or foreign file before anything is written to it.
        Statement check = db->Prepare("PRAGMA quick_check");
        std::string verdict = check.Step() ? check.Text(0) : std::string("no verdict");
        if (verdict != "ok") throw DbError("integrity check: " + verdict);
        tables = db->QueryInt("SELECT count(*) FROM sqlite_master WHERE type = 'table'").value_or(0);
        if (tables > 0 && !db->QueryInt("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = "
                                        "'schema_migrations'"))
            throw DbError("it holds tables of another program");
    } catch (const DbError& e) {
        throw DbError(path + " is not a usable database (" + e.what() + ")");
    }
    // An existing file without a table (0 bytes, say) is as new as a missing one: serving it would
    // tell every game that its player is unknown, and the game then wipes its own progress.
    if (tables == 0 && !inMemory && !mayCreate) throw EmptyStoreError(path + " is empty");
    try {
        if (!inMemory) db->Prepare("PRAGMA journal_mode=WAL").Run();
        db->RunScript(
            "PRAGMA foreign_keys=ON;"
            "PRAGMA synchronous=NORMAL;"
            "CREATE TABLE IF NOT EXISTS schema_migrations ("
            "  feature TEXT PRIMARY KEY, version INTEGER NOT NULL);");
    } catch (const DbError& e) {
        throw DbError(path + " is not a usable database (" + e.what() + ")");
    }
    return db;
}

Db::Db(sqlite3* db) : db_(db), cache_(std::make_shared<StatementCache>()) {}

Db::~Db() {
    cache_->Close();
    sqlite3_close_v2(db_);
}

Statement Db::Prepare(std::string_view sql) {
    if (sqlite3_stmt* kept = cache_->Take(sql)) return Statement(db_, kept, cache_);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK) {
        Fail(db_, "prepare (" + std::string(sql) + ")");
    }
    return Statement(db_, stmt, cache_);
}

void Db::RunScript(std::string_view script) {
    const char* next = script.data();
    const char* end = script.data() + script.size();
    while (next < end) {
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(db_, next, static_cast<int>(end - next), &stmt, &tail) != SQLITE_OK) {
            Fail(db_, "prepare (" + std::string(next, end) + ")");
        }
        next = tail;
        if (!stmt) continue;  // white space or a comment
        Statement(db_, stmt).Run();
    }
}

std::int64_t Db::LastInsertId() const { return sqlite3_last_insert_rowid(db_); }

int Db::Changes() const { return sqlite3_changes(db_); }

int Db::SchemaVersion(std::string_view feature) {
    return static_cast<int>(
        QueryInt("SELECT version FROM schema_migrations WHERE feature = ?", feature).value_or(0));
}

void Db::Migrate(std::string_view feature, std::initializer_list<std::string_view> steps) {
    int version = SchemaVersion(feature);
    int step = 0;
    for (std::string_view script : steps) {
        if (++step <= version) continue;
        Transaction tx(*this);
        RunScript(script);
        Run("INSERT INTO schema_migrations(feature, version) VALUES(?, ?) "
            "ON CONFLICT(feature) DO UPDATE SET version = excluded.version",
            feature, step);
        tx.Commit();
    }
}

// Savepoints nest, so a feature's own transaction inside an operation's works. The begin and the
// commit are single statements, kept prepared like the operations' own.
Db::Transaction::Transaction(Db& db) : db_(db) { db_.Prepare("SAVEPOINT lp_tx").Run(); }

Db::Transaction::~Transaction() {
    if (done_) return;
    try {
        db_.RunScript("ROLLBACK TO lp_tx; RELEASE lp_tx");
    } catch (const DbError&) {
        // Nothing more can be done from a destructor; the connection rolls back on close.
    }
}

void Db::Transaction::Commit() {
    db_.Prepare("RELEASE lp_tx").Run();
    done_ = true;
}

}  // namespace lpserver
