#include "server/Db.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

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

TEST(Db, DamagedFileIsRefusedAndKept) {
    lpserver::testing::TempDir dir;
    const std::string path = dir.File("state.sqlite");
    const std::string garbage(8192, '\x5A');
    std::ofstream(path, std::ios::binary) << garbage;
    EXPECT_THROW(Db::Open(path), DbError);
    EXPECT_EQ(ReadAll(path), garbage);
}

}  // namespace
