// The stand-in server's SQLite store: one connection, prepared statements with bound values
// only, write-ahead logging, and per-feature schema migrations.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace lpserver {

class StatementCache;
class CatalogueCache;

class DbError : public std::runtime_error {
 public:
    using std::runtime_error::runtime_error;
};

// A store file that is missing or holds no table, opened without leave to create one.
class EmptyStoreError : public DbError {
 public:
    using DbError::DbError;
};

// A prepared statement. Bind values by position (1-based), then Step through the rows. One made by
// Db::Prepare goes back to the store's cache when it ends, reset and unbound, for the next Prepare
// of the same text: the server runs the same few statements over and over.
class Statement {
 public:
    Statement(sqlite3* db, sqlite3_stmt* stmt, std::shared_ptr<StatementCache> cache = nullptr)
        : db_(db), stmt_(stmt), cache_(std::move(cache)) {}
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, int value) { return Bind(index, static_cast<std::int64_t>(value)); }
    Statement& Bind(int index, double value);
    Statement& Bind(int index, std::string_view value);
    Statement& Bind(int index, const std::string& value) { return Bind(index, std::string_view(value)); }
    Statement& Bind(int index, const char* value) { return Bind(index, std::string_view(value)); }
    Statement& Bind(int index, std::nullptr_t);
    template <class T>
    Statement& Bind(int index, const std::optional<T>& value) {
        return value ? Bind(index, *value) : Bind(index, nullptr);
    }

    template <class... Args>
    Statement& BindAll(const Args&... args) {
        int index = 0;
        (Bind(++index, args), ...);
        return *this;
    }

    // Advances to the next row; false once the statement is done.
    bool Step();
    // Runs the statement to its end.
    void Run();
    void Reset();

    bool IsNull(int column) const;
    std::int64_t Int(int column) const;
    double Double(int column) const;
    std::string Text(int column) const;

 private:
    void Check(int rc, const char* what) const;

    void Release();

    sqlite3* db_;
    sqlite3_stmt* stmt_;
    std::shared_ptr<StatementCache> cache_;
};

class Db {
 public:
    // Opens the database file; ":memory:" gives a private in-memory one. A missing file, or one
    // without any table, is made a new store only when mayCreate is set (else EmptyStoreError). A
    // file that fails SQLite's quick check, is no database or holds another program's tables
    // throws DbError. A refused file is left untouched.
    static std::unique_ptr<Db> Open(const std::string& path, bool mayCreate = false);

    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;
    ~Db();

    Statement Prepare(std::string_view sql);

    // One statement with its values bound in order; Query leaves it ready to Step.
    template <class... Args>
    Statement Query(std::string_view sql, const Args&... args) {
        Statement st = Prepare(sql);
        st.BindAll(args...);
        return st;
    }
    template <class... Args>
    void Run(std::string_view sql, const Args&... args) {
        Query(sql, args...).Run();
    }
    // The first column of the first row, if there is a row and it is not NULL.
    template <class... Args>
    std::optional<std::int64_t> QueryInt(std::string_view sql, const Args&... args) {
        Statement st = Query(sql, args...);
        if (!st.Step() || st.IsNull(0)) return std::nullopt;
        return st.Int(0);
    }

    // What server/Catalogue keeps parsed of this store's catalogue rows, made on first use.
    std::shared_ptr<CatalogueCache>& Catalogues() { return catalogues_; }

    std::int64_t LastInsertId() const;
    int Changes() const;

    // Brings one feature's tables up to date: the steps are that feature's schema versions in
    // order, each a fixed script of statements; steps already applied are skipped. Features keep
    // their own version numbers, so each adds its tables without touching the others'.
    void Migrate(std::string_view feature, std::initializer_list<std::string_view> steps);
    int SchemaVersion(std::string_view feature);

    // Commits when Commit is called, rolls back when left without it.
    class Transaction {
     public:
        explicit Transaction(Db& db);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();
        void Commit();

     private:
        Db& db_;
        bool done_ = false;
    };

 private:
    explicit Db(sqlite3* db);
    // Runs every statement of a fixed script (no bound values).
    void RunScript(std::string_view script);

    sqlite3* db_;
    std::shared_ptr<StatementCache> cache_;
    std::shared_ptr<CatalogueCache> catalogues_;
};

}  // namespace lpserver
