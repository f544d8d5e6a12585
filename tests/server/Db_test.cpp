#include "server/Db.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "ServerTestSupport.h"

namespace {

using lpserver::Db;
using lpserver::DbError;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(Db, MigrationsApplyOncePerFeatureAndSurviveReopen) {
    lpserver::testing::TempDir dir;
    const std::string path = dir.File("state.sqlite");
    {
        auto db = Db::Open(path, true);
        db->Migrate("users", {"CREATE TABLE users(id INTEGER PRIMARY KEY, nickname TEXT);"});
        db->Migrate("quests", {"CREATE TABLE quests(id INTEGER PRIMARY KEY);"});
        db->Run("INSERT INTO users(nickname) VALUES(?)", "Player1");
    }
    auto db = Db::Open(path);
    // A later version adds a step; the first is not run again (it would fail on the existing table).
    db->Migrate("users",
                {"CREATE TABLE users(id INTEGER PRIMARY KEY, nickname TEXT);",
                 "ALTER TABLE users ADD COLUMN email TEXT; CREATE INDEX users_email ON users(email);"});
    EXPECT_EQ(db->SchemaVersion("users"), 2);
    EXPECT_EQ(db->SchemaVersion("quests"), 1);
    EXPECT_EQ(db->QueryInt("SELECT count(*) FROM users WHERE nickname = ? AND email IS NULL", "Player1"), 1);
}

TEST(Db, FailedMigrationStepLeavesNoTrace) {
    auto db = Db::Open(":memory:");
    EXPECT_THROW(db->Migrate("broken", {"CREATE TABLE a(x); CREATE TABLE a(y);"}), DbError);
    EXPECT_EQ(db->SchemaVersion("broken"), 0);
    EXPECT_EQ(db->QueryInt("SELECT count(*) FROM sqlite_master WHERE name = 'a'"), 0);
}

TEST(Db, BoundTextNeverBecomesSql) {
    auto db = Db::Open(":memory:");
    db->Run("CREATE TABLE users(nickname TEXT)");
    const std::string hostile = "x'); DROP TABLE users; --";
    db->Run("INSERT INTO users(nickname) VALUES(?)", hostile);
    auto st = db->Query("SELECT nickname FROM users");
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.Text(0), hostile);
}

TEST(Db, NestedTransactionsRollBackOnlyTheirOwnPart) {
    auto db = Db::Open(":memory:");
    db->Run("CREATE TABLE t(x INTEGER)");
    {
        Db::Transaction outer(*db);
        db->Run("INSERT INTO t VALUES(1)");
        {
            Db::Transaction inner(*db);
            db->Run("INSERT INTO t VALUES(2)");
        }
        outer.Commit();
    }
    EXPECT_EQ(db->QueryInt("SELECT group_concat(x) FROM t"), 1);
}

// The store holds e-mail addresses and password hashes: a new one is made its owner's alone (in a
// folder of its own when that is missing too) and an older one is narrowed, journal included.
TEST(Db, TheStoreIsItsOwnersAlone) {
    namespace fs = std::filesystem;
    lpserver::testing::TempDir dir;
    const auto ownerFile = fs::perms::owner_read | fs::perms::owner_write;
    auto rights = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::mask; };
    const fs::path fresh = dir.path() / "data" / "server.sqlite";
    {
        auto db = Db::Open(fresh.string(), /*mayCreate=*/true);
        db->Migrate("t", {"CREATE TABLE t (x INTEGER)"});
        EXPECT_EQ(rights(fresh), ownerFile);
        EXPECT_EQ(rights(fresh.string() + "-wal"), ownerFile);
        EXPECT_EQ(rights(fresh.parent_path()), fs::perms::owner_all);
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code absent;
        fs::permissions(fresh.string() + suffix, ownerFile | fs::perms::group_read | fs::perms::others_read,
                        absent);
    }
    auto db = Db::Open(fresh.string());
    EXPECT_EQ(db->SchemaVersion("t"), 1);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (fs::exists(fresh.string() + suffix)) {
            EXPECT_EQ(rights(fresh.string() + suffix), ownerFile) << suffix;
        }
    }
}

TEST(Db, DamagedFileIsRefusedAndKept) {
    lpserver::testing::TempDir dir;
    const std::string path = dir.File("state.sqlite");
    const std::string garbage(8192, '\x5A');
    std::ofstream(path, std::ios::binary) << garbage;
    EXPECT_THROW(Db::Open(path), DbError);
    EXPECT_EQ(ReadAll(path), garbage);
}

}  // namespace

// The store keeps ended statements for the next Prepare of the same text: what one run bound or
// stepped through never reaches the next, two runs of one text at once stay apart, and a
// statement that outlives its store still ends cleanly.
TEST(Db, AKeptStatementStartsAfreshEachTime) {
    auto db = Db::Open(":memory:");
    db->Run("CREATE TABLE t(x INTEGER, y TEXT)");
    const char* insert = "INSERT INTO t(x, y) VALUES(?, ?)";
    db->Run(insert, 1, "one");
    // The second run binds only the first value: the second is NULL, not "one" again.
    db->Prepare(insert).Bind(1, 2).Run();
    EXPECT_EQ(db->QueryInt("SELECT count(*) FROM t WHERE x = 2 AND y IS NULL"), 1);

    const char* select = "SELECT x FROM t ORDER BY x";
    {
        auto first = db->Query(select);
        ASSERT_TRUE(first.Step());
        EXPECT_EQ(first.Int(0), 1);
        // Left in the middle of its rows.
    }
    auto outer = db->Query(select);
    auto inner = db->Query(select);
    std::vector<std::int64_t> seen;
    while (outer.Step()) {
        seen.push_back(outer.Int(0));
        inner.Reset();
        int rows = 0;
        while (inner.Step()) ++rows;
        EXPECT_EQ(rows, 2);
    }
    EXPECT_EQ(seen, (std::vector<std::int64_t>{1, 2}));
    // A write after a statement left mid-way is not held up by it.
    db->Run("DELETE FROM t WHERE x = ?", 1);
    EXPECT_EQ(db->QueryInt("SELECT count(*) FROM t"), 1);

    auto late = db->Query(select);
    db.reset();
    SUCCEED() << "the statement ends after its store";
}
