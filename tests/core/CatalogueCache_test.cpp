/*
 * Checks where a catalogue's rows come from: a good server answer first, then the cache file, then
 * the copy built into the assets. The fixture makes a temporary directory with an assets and a
 * data side, points the process-wide services at it and counts error log lines. The tests feed
 * answers or damaged files to CatalogueCache and compare three things: the rows handed over, the
 * text left in the cache file and the number of errors. Apply and Load report true when the
 * server's rows were used, false when they fell back.
 */
#include "core/CatalogueCache.h"

#include "platform/services/DiskFiles.h"
#include "platform/services/MemoryFiles.h"
#include "tests/support/ProcessState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

namespace {

// The macro's field order is the order in the written JSON, which the tests compare as exact text.
struct Row {
    int id = 0;
    std::string name;
    LP_JSON_RECORD(Row, id, name)
};

// An answer counts as good with status 1 and at least one row. Status 0 with rows, or status 1
// with none, is handled like no answer.
struct Answer {
    int status = 0;
    std::vector<Row> data;
};

// Files whose reads fail although the file is there.
class UnreadableFiles : public lp::MemoryFiles {
 public:
    // Only reading is replaced. Writing still works as in MemoryFiles, so a test can first put the
    // file there and then see its read fail.
    std::optional<std::string> Read(const std::string&) const override { return std::nullopt; }
};

class CatalogueCacheTest : public ::testing::Test {
 protected:
    // Whatever an earlier test left, each starts as a new program would, and leaves nothing.
    lp::testing::ProcessStateScope processState_;

    void SetUp() override {
        // Two random numbers in the name keep test processes that run side by side out of each
        // other's directory.
        std::random_device seed;
        root_ = std::filesystem::temp_directory_path() /
                ("lp-cache-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(root_ / "assets" / "data");
        std::filesystem::create_directories(root_ / "data");
        lp::Assets::SetRoot(root_ / "assets");
        lp::Services::SetFiles(std::make_shared<lp::DiskFiles>(root_ / "data"));
        WriteBuiltIn(R"({"Items":[{"id":1,"name":"built-in"}]})");
        // The listener holds this fixture's address, so TearDown must remove it before the fixture
        // is gone.
        logId_ = lp::Log::AddListener([this](lp::LogType type, const std::string&) {
            if (type == lp::LogType::Error) ++errors_;
        });
    }
    void TearDown() override {
        lp::Log::RemoveListener(logId_);
        std::filesystem::remove_all(root_);
    }

    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the next read.
    void WriteBuiltIn(const std::string& text) { std::ofstream(root_ / "assets" / file_.builtIn) << text; }
    // The file name has to agree with file_.path, which CacheText reads back.
    void WriteCache(const std::string& text) { std::ofstream(root_ / "data" / "MockQuests.dat") << text; }
    std::string CacheText() const {
        // The marker keeps a file that can't be read apart from an empty one.
        return lp::Services::Files().Read(root_.string() + "/data" + file_.path).value_or("<none>");
    }

    const CacheFile file_ = CacheFiles::Quests;
    std::filesystem::path root_;
    int logId_ = 0;
    int errors_ = 0;
};

std::vector<std::string> Names(const std::vector<Row>& rows) {
    std::vector<std::string> names;
    for (const Row& row : rows) names.push_back(row.name);
    return names;
}

TEST_F(CatalogueCacheTest, FallsBackFromServerToCacheFileToBuiltInCopy) {
    std::vector<Row> filled;
    const auto fill = [&](const std::vector<Row>& rows) { filled = rows; };

    // First start without network: the built-in copy, which becomes the cache file.
    EXPECT_FALSE(CatalogueCache::Apply(file_, std::optional<Answer>{}, fill));
    EXPECT_EQ(Names(filled), std::vector<std::string>{"built-in"});
    EXPECT_EQ(CacheText(), R"({"Items":[{"id":1,"name":"built-in"}]})");

    // A good answer fills from the server and rewrites the file with exactly its rows.
    EXPECT_TRUE(
        CatalogueCache::Apply(file_, std::optional<Answer>{Answer{1, {{5, "server"}, {6, "more"}}}}, fill));
    EXPECT_EQ(Names(filled), (std::vector<std::string>{"server", "more"}));
    EXPECT_EQ(CacheText(), R"({"Items":[{"id":5,"name":"server"},{"id":6,"name":"more"}]})");

    // Answers that are not good read the cache file, not the built-in copy.
    for (const Answer& bad : {Answer{0, {{9, "refused"}}}, Answer{1, {}}}) {
        EXPECT_FALSE(CatalogueCache::Apply(file_, std::optional<Answer>{bad}, fill));
        EXPECT_EQ(Names(filled), (std::vector<std::string>{"server", "more"}));
    }
    // Falling back from a refused or empty answer is a normal course and logs no error.
    EXPECT_EQ(errors_, 0);
}

// The exception from fill stays inside Apply, which calls fill again with the cached rows. The
// rejected rows must not reach the cache file, or later starts would fail on them too.
TEST_F(CatalogueCacheTest, AFillThatFailsOnServerRowsFallsBackToTheCache) {
    std::vector<Row> filled;
    const auto fill = [&](const std::vector<Row>& rows) {
        // Throws before the assignment, so filled never holds the bad rows.
        if (!rows.empty() && rows[0].name == "poison") throw std::runtime_error("bad row");
        filled = rows;
    };
    EXPECT_FALSE(CatalogueCache::Apply(file_, std::optional<Answer>{Answer{1, {{1, "poison"}}}}, fill));
    EXPECT_EQ(Names(filled), std::vector<std::string>{"built-in"});
    EXPECT_EQ(CacheText(), R"({"Items":[{"id":1,"name":"built-in"}]})");
}

TEST_F(CatalogueCacheTest, DamagedCacheFileGivesWayToTheBuiltInCopy) {
    // In turn: JSON cut off in the middle, an empty file, valid JSON without an Items list, and
    // text that isn't JSON.
    for (const char* damaged : {R"({"Items":[{"id":5,"na)", "", "{}", "garbage"}) {
        WriteCache(damaged);
        errors_ = 0;
        EXPECT_EQ(Names(CatalogueCache::Read<Row>(file_)), std::vector<std::string>{"built-in"}) << damaged;
        EXPECT_EQ(errors_, 1) << damaged;
        // The damaged file has been replaced by the built-in text, so the next read finds a good
        // one.
        EXPECT_EQ(CacheText(), R"({"Items":[{"id":1,"name":"built-in"}]})") << damaged;
    }
    // An empty list is a good cache file, not a damaged one.
    WriteCache(R"({"Items":[]})");
    EXPECT_TRUE(CatalogueCache::Read<Row>(file_).empty());
}

TEST_F(CatalogueCacheTest, UnreadableCacheFileGivesWayToTheBuiltInCopy) {
    lp::Services::SetFiles(std::make_shared<UnreadableFiles>());
    // Puts the file in place, so what is tested is a failing read and not a missing file. The
    // built-in copy is still found, as it is read through Assets.
    lp::Services::Files().WriteAtomic(lp::Services::Files().DataPath() + file_.path, "x");
    EXPECT_EQ(Names(CatalogueCache::Read<Row>(file_)), std::vector<std::string>{"built-in"});
    EXPECT_EQ(errors_, 1);
}

TEST_F(CatalogueCacheTest, OversizeCacheFileIsTakenAsDamagedWithoutBeingRead) {
    // Well-formed rows, padded past the bound: read whole they would have been used.
    std::string huge = R"({"Items":[{"id":7,"name":"huge"}])";
    // The text so far lacks its closing brace, and blanks before that brace are legal JSON. With a
    // bound of 100 and the 33 characters above, 101 - 33 - 1 = 67 blanks plus the brace make 101,
    // one over the bound.
    huge += std::string(ChangesFileUtil::kMaxCacheFileBytes + 1 - huge.size() - 1, ' ') + "}";
    ASSERT_EQ(huge.size(), ChangesFileUtil::kMaxCacheFileBytes + 1);
    WriteCache(huge);
    EXPECT_EQ(Names(CatalogueCache::Read<Row>(file_)), std::vector<std::string>{"built-in"});
    EXPECT_EQ(errors_, 1);
    EXPECT_EQ(CacheText(), R"({"Items":[{"id":1,"name":"built-in"}]})");

    // At the bound it is still a cache file.
    huge.erase(huge.size() - 2, 1);
    // The erased character was the blank just before the closing brace, so the JSON stays valid
    // and its length is now exactly the bound.
    WriteCache(huge);
    EXPECT_EQ(Names(CatalogueCache::Read<Row>(file_)), std::vector<std::string>{"huge"});
}

TEST_F(CatalogueCacheTest, NothingToReadGivesAnEmptyListAndOneErrorLine) {
    std::filesystem::remove(root_ / "assets" / file_.builtIn);
    // Neither a cache file nor a built-in copy exists now. The caller gets an empty list instead
    // of an exception.
    EXPECT_TRUE(CatalogueCache::Read<Row>(file_).empty());
    EXPECT_EQ(errors_, 1);

    lp::Services::SetFiles(std::make_shared<UnreadableFiles>());
    lp::Services::Files().WriteAtomic(lp::Services::Files().DataPath() + file_.path, "x");
    errors_ = 0;
    EXPECT_EQ(ChangesFileUtil::GetFile(file_.path, file_.builtIn), std::nullopt);
    EXPECT_EQ(errors_, 1);
}

TEST_F(CatalogueCacheTest, BareArrayTablesReadThroughTheItemsWrapper) {
    std::ofstream(root_ / "assets" / "data" / "Appearances.json") << R"([{"id":2,"name":"a"},{"id":3}])";
    // The second record has no name and still counts as a row. The cut-off table below gives an
    // empty list as a whole, not the rows before the break.
    EXPECT_EQ(CatalogueCache::ReadBuiltInArray<Row>("data/Appearances.json").size(), 2u);
    std::ofstream(root_ / "assets" / "data" / "Broken.json") << R"([{"id":2)";
    EXPECT_TRUE(CatalogueCache::ReadBuiltInArray<Row>("data/Broken.json").empty());
}

}  // namespace

#include "platform/scene/Engine.h"
#include "support/RunTask.h"

namespace {

lp::Task<std::optional<Answer>> Lenient(std::optional<Answer> answer) { co_return answer; }

// The co_return after the throw is never reached, but it makes this a coroutine. The exception is
// therefore kept in the task and comes out where the task is awaited, not at the call.
lp::Task<Answer> Strict() {
    throw std::runtime_error("ConnectionError");
    co_return Answer{};
}

// Load takes a request that gives an optional answer as well as one that gives a plain answer and
// throws on failure.
TEST_F(CatalogueCacheTest, LoaderAwaitsTheRequestAndTreatsAFailureAsNoAnswer) {
    lp::Engine engine;
    std::vector<Row> filled;
    const auto fill = [&](const std::vector<Row>& rows) { filled = rows; };
    auto served =
        lptest::RunTask(engine, CatalogueCache::Load(file_, Lenient(Answer{1, {{3, "served"}}}), fill));
    EXPECT_EQ(served->value, true);
    EXPECT_EQ(Names(filled), std::vector<std::string>{"served"});

    auto failed = lptest::RunTask(engine, CatalogueCache::Load(file_, Strict(), fill));
    EXPECT_EQ(failed->value, false);
    EXPECT_EQ(Names(filled), std::vector<std::string>{"served"})
        << "the cache file written by the good answer";
    // The thrown failure is logged once, and the fallback to the cache file adds no error.
    EXPECT_EQ(errors_, 1);
}

}  // namespace
