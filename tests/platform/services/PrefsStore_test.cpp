/*
 * Holds the preference stores to one contract and then tries the SQLite one against restarts,
 * killed writers, damaged files, wide file rights and an unusable path. The contract tests run
 * twice, on a memory store and on a file store. The other tests share a pattern: write through one
 * store object, let it go or kill its process, change the files if the case asks for it, and open
 * a second store on the same path to see what is left. Where log lines matter, the capture starts
 * before that second store, because opening is what logs.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <vector>

#include "platform/services/MemoryPrefsStore.h"
#include "platform/services/SqlitePrefsStore.h"
#include "tests/platform/services/ServicesTestSupport.h"

namespace {

using lp::testing::LogCapture;
using lp::testing::TempDir;

// The same behaviour is asked of the test store and of the shipped one.
class PrefsContract : public ::testing::TestWithParam<bool> {
 protected:
    // The parameter picks the store: true gives the one on file, false the one in memory.
    void SetUp() override {
        if (GetParam()) {
            store_ = std::make_unique<lp::SqlitePrefsStore>(dir_.File("prefs.db"));
        } else {
            store_ = std::make_unique<lp::MemoryPrefsStore>();
        }
    }
    // Declared before the store on purpose: members are destroyed in reverse order, so the store
    // lets go of its file before the folder is removed.
    TempDir dir_;
    std::unique_ptr<lp::IPrefsStore> store_;
};

TEST_P(PrefsContract, TypedEntriesWithPlatformDefaults) {
    lp::IPrefsStore& s = *store_;
    // Without a second argument a missing key reads as the empty value of its type; with one, as
    // that argument.
    EXPECT_EQ(s.GetString("none"), "");
    EXPECT_EQ(s.GetInt("none"), 0);
    EXPECT_EQ(s.GetFloat("none"), 0.0f);
    EXPECT_EQ(s.GetInt("none", 7), 7);

    s.SetString("name", "Имя");
    // Written as a subtraction because 2147483648 does not fit an int, and the minus sign would be
    // applied only after the literal.
    s.SetInt("money", -2147483647 - 1);
    s.SetFloat("health", 0.1f);
    EXPECT_EQ(s.GetString("name"), "Имя");
    EXPECT_EQ(s.GetInt("money"), -2147483647 - 1);
    // An exact comparison, so the store must give back the very same float, not a nearby one.
    EXPECT_EQ(s.GetFloat("health"), 0.1f);

    // A read of another type gives the default, and the entry stays.
    EXPECT_EQ(s.GetInt("name"), 0);
    EXPECT_EQ(s.GetString("money"), "");
    // Numbers are not converted either: an int entry read as a float gives the default.
    EXPECT_EQ(s.GetFloat("money"), 0.0f);
    EXPECT_TRUE(s.HasKey("name"));

    s.SetInt("name", 3);  // a new type replaces the old entry
    EXPECT_EQ(s.GetString("name"), "");
    EXPECT_EQ(s.GetInt("name"), 3);

    s.DeleteKey("name");
    EXPECT_FALSE(s.HasKey("name"));
    EXPECT_TRUE(s.HasKey("money"));
    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("money"));
    EXPECT_TRUE(s.Keys().empty());
}

TEST_P(PrefsContract, KeysAndValuesAreStoredVerbatim) {
    // The zero character is appended as a char, since a string built from a literal alone would
    // end at it. The text after it shows whether a store cuts keys or values there.
    const std::string awkward = std::string("a'b\"c; DROP TABLE prefs;--\n") + '\0' + "end";
    store_->SetString(awkward, awkward);
    // An empty key is a key like the others, with an entry of its own.
    store_->SetString("", "empty key");
    EXPECT_EQ(store_->GetString(awkward), awkward);
    EXPECT_EQ(store_->GetString(""), "empty key");
}

TEST_P(PrefsContract, EntriesWrittenTogetherAllLandAndTheLastOfAKeyWins) {
    // Lists short and long (longer ones take several statements on file).
    for (int count : {1, 2, 8, 9, 20}) {
        SCOPED_TRACE(count);
        std::vector<lp::PrefsEntry> entries;
        for (int i = 0; i < count; ++i) entries.push_back({"k" + std::to_string(i), lp::PrefsValue(i)});
        // k0 is now in the list twice, first as the int 0 and then as a string, so the later entry
        // has to replace both value and type.
        entries.push_back({"k0", lp::PrefsValue(std::string("again"))});
        entries.push_back({"f", lp::PrefsValue(0.5f)});
        store_->SetEntries(entries);
        EXPECT_EQ(store_->GetString("k0"), "again");
        // With a count of 1 this reads k0, which holds a string by now; the int read gives the
        // default 0, and that equals count - 1.
        EXPECT_EQ(store_->GetInt("k" + std::to_string(count - 1)), count - 1);
        EXPECT_EQ(store_->GetFloat("f"), 0.5f);
    }
    if (GetParam()) {
        // The fixture's store is still open here, so this second one sees what has reached the
        // file without waiting for a close.
        lp::SqlitePrefsStore reopened(dir_.File("prefs.db"));
        EXPECT_EQ(reopened.GetString("k0"), "again");
        EXPECT_EQ(reopened.GetInt("k19"), 19);
        // The longest round wrote k0 to k19 and f, which makes 21 keys; the shorter rounds used
        // names among the same ones.
        EXPECT_EQ(reopened.Keys().size(), 21u);
    }
}

// The generator gives the runs readable names in place of the indexes 0 and 1.
INSTANTIATE_TEST_SUITE_P(Stores, PrefsContract, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Memory"; });

TEST(SqlitePrefsStore, SurvivesReopen) {
    TempDir dir;
    const auto file = dir.File("prefs.db");
    {
        lp::SqlitePrefsStore store(file);
        store.SetString("PlayerUID", "abc");
        store.SetInt("count", 41);
        // The second write to the key must update its entry, so 42 is read after the reopen.
        store.SetInt("count", 42);
        store.SetFloat("ratio", 2.5f);
        store.SetString("gone", "x");
        store.DeleteKey("gone");
    }
    lp::SqlitePrefsStore store(file);
    EXPECT_TRUE(store.persistent());
    EXPECT_EQ(store.GetString("PlayerUID"), "abc");
    EXPECT_EQ(store.GetInt("count"), 42);
    EXPECT_EQ(store.GetFloat("ratio"), 2.5f);
    EXPECT_FALSE(store.HasKey("gone"));
    store.DeleteAll();
    // Opened while the first store still lives: the deletion must already be on file.
    lp::SqlitePrefsStore again(file);
    EXPECT_TRUE(again.Keys().empty());
}

// Runs `write(store, i)` for i = 0, 1, ... in a child process on a store at the file and kills
// the child after 300 of them; `written` is the last i the child saw done.
void WriteUntilKilled(const std::filesystem::path& file, void (*write)(lp::SqlitePrefsStore&, int),
                      int& written) {
    // The pipe carries each finished index from the child to the parent.
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child only writes, so it gives up its copy of the read end.
        close(pipeFds[0]);
        lp::Log::SetStderr(false);
        // Opened after the fork, because an SQLite connection must not be carried from a parent
        // process into its child.
        lp::SqlitePrefsStore store(file);
        for (int i = 0;; ++i) {
            write(store, i);
            // Only after the write returned does the parent count i as written.
            if (::write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(1);
        }
    }
    // If the parent kept its own copy of the write end, the draining loop below would wait forever
    // instead of reaching the end of the pipe. It also lets the reads fail when the child dies
    // early.
    close(pipeFds[1]);
    written = -1;
    for (int i = 0; i < 300; ++i) {
        // Each read blocks until the child reports another index, so after 300 rounds `written` is
        // 299.
        ASSERT_EQ(read(pipeFds[0], &written, sizeof written), static_cast<ssize_t>(sizeof written));
    }
    // SIGKILL cannot be caught: no destructor runs in the child and its store is not closed.
    kill(child, SIGKILL);
    // Once the child is reaped nothing more enters the pipe, so the loop below drains all it had
    // reported while running ahead of the parent.
    waitpid(child, nullptr, 0);
    // Drain what the child acknowledged before it died.
    int last;
    while (read(pipeFds[0], &last, sizeof last) == static_cast<ssize_t>(sizeof last)) written = last;
    close(pipeFds[0]);
}

TEST(SqlitePrefsStore, KilledWriterLosesNothingItWrote) {
    TempDir dir;
    const auto file = dir.File("prefs.db");
    int written = -1;
    // An ASSERT in the helper returns only from the helper; this wrapper makes the test itself
    // stop too.
    ASSERT_NO_FATAL_FAILURE(WriteUntilKilled(
        file,
        [](lp::SqlitePrefsStore& store, int i) {
            // Two separate writes per index, reported after both. The lambda captures nothing,
            // since the helper takes a plain function pointer.
            store.SetInt("n" + std::to_string(i), i);
            store.SetString("s" + std::to_string(i), std::string(100, 'x'));
        },
        written));

    // Listens before the store opens, so that an error logged while it opens over the killed
    // writer's files is counted.
    LogCapture log;
    lp::SqlitePrefsStore store(file);
    EXPECT_TRUE(store.persistent());
    EXPECT_EQ(log.Count(lp::LogType::Error), 0);
    for (int i = 0; i <= written; ++i) {
        // The default of -1 tells a lost entry from a stored one; with the usual 0, a missing n0
        // would pass.
        ASSERT_EQ(store.GetInt("n" + std::to_string(i), -1), i) << "of " << written;
        ASSERT_EQ(store.GetString("s" + std::to_string(i)).size(), 100u);
    }
}

// A value and its check written together are on file both or neither, wherever the writer dies.
TEST(SqlitePrefsStore, EntriesWrittenTogetherSurviveAKillTogether) {
    TempDir dir;
    const auto file = dir.File("prefs.db");
    int written = -1;
    ASSERT_NO_FATAL_FAILURE(WriteUntilKilled(
        file,
        [](lp::SqlitePrefsStore& store, int i) {
            // The two keys differ in their first letter, v for the value and c for its check, and
            // the count below sorts them by it.
            std::vector<lp::PrefsEntry> pair{{"v" + std::to_string(i), lp::PrefsValue(std::string(200, 'x'))},
                                             {"c" + std::to_string(i), lp::PrefsValue(i)}};
            store.SetEntries(pair);
        },
        written));

    lp::SqlitePrefsStore store(file);
    int values = 0, checks = 0;
    for (const std::string& key : store.Keys()) (key[0] == 'v' ? values : checks) += 1;
    EXPECT_EQ(values, checks);
    // More pairs than reported are allowed: the child may die after a pair is stored and before
    // its index is sent. With `written` at 299 there are at least 300 pairs.
    EXPECT_GE(values, written + 1);
    // Indexes were written in order from 0, so the number of values is also the end of the range
    // to check.
    for (int i = 0; i < values; ++i) {
        ASSERT_EQ(store.GetString("v" + std::to_string(i)).size(), 200u) << i;
        ASSERT_EQ(store.GetInt("c" + std::to_string(i), -1), i) << i;
    }
}

void Overwrite(const std::filesystem::path& file, std::streamoff offset, const std::string& bytes) {
    // Opening for both reading and writing keeps the existing content; an output stream alone
    // would cut the file to nothing first.
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(offset);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The name goes into the test's trace; the function changes a file whose store is already closed.
struct Damage {
    const char* name;
    void (*apply)(const std::filesystem::path&);
};

// Each way a store file is found damaged.
std::vector<Damage> Damages() {
    // The cases differ in what is left. The first replaces the whole file, the second spoils bytes
    // 4096 to 12287 and keeps the header, and the third changes only the digit in SQLite's opening
    // signature, \"SQLite format 3\".
    return {
        {"not a database",
         [](const std::filesystem::path& f) {
             std::ofstream(f, std::ios::binary | std::ios::trunc)
                 << "this is no SQLite file at all, " << std::string(5000, 'z');
         }},
        {"pages overwritten",
         [](const std::filesystem::path& f) { Overwrite(f, 4096, std::string(8192, '\x5A')); }},
        {"header broken", [](const std::filesystem::path& f) { Overwrite(f, 0, "SQLite format 9"); }},
        // SQLite would take an empty file for a new database: the player's progress would be gone
        // without a word.
        {"cut to nothing", [](const std::filesystem::path& f) { std::filesystem::resize_file(f, 0); }},
    };
}

std::string BytesOf(const std::filesystem::path& file) {
    // Binary mode, so that the bytes compare exactly.
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The files moved aside for the store "prefs.db" in `dir`: their count, each expected to hold
// `bytes`.
int KeptAside(const std::filesystem::path& dir, const std::string& bytes) {
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // rfind from position 0 tests for a prefix. Names with -wal or -shm belong to SQLite's
        // companion files and do not count as a store of their own.
        if (name.rfind("prefs.db.damaged-", 0) == 0 && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos) {
            ++aside;
            // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
            EXPECT_EQ(BytesOf(entry.path()), bytes);
        }
    }
    return aside;
}

// A damaged file is kept aside as it was found; the store starts from its last good copy, or
// empty without one, and goes on on its own file.
TEST(SqlitePrefsStore, DamagedFileIsKeptAsideAndTheStoreStartsFromItsLastGoodCopyOrEmpty) {
    // Eight cases, four kinds of damage with and without a copy, each in a folder of its own.
    for (const bool withCopy : {false, true}) {
        for (const auto& damage : Damages()) {
            SCOPED_TRACE(std::string(damage.name) + (withCopy ? ", with a copy" : ", no copy"));
            TempDir dir;
            const auto file = dir.File("prefs.db");
            {
                lp::SqlitePrefsStore store(file);
                // 400 values of 64 characters come to 25600 bytes, so the file reaches well past
                // byte 12288, where the overwritten range ends.
                for (int i = 0; i < 400; ++i)
                    store.SetString("key" + std::to_string(i), std::string(64, 'v'));
                store.SetInt("money", 608);
                if (withCopy) store.KeepCopy();
                // Written after the copy: lost with the damaged file.
                store.SetInt("money", 700);
                store.SetString("later", "x");
            }
            damage.apply(file);
            // Read after the damage and before the store opens again: the file set aside must
            // match these bytes, not the healthy ones.
            const std::string damagedBytes = BytesOf(file);

            LogCapture log;
            lp::SqlitePrefsStore store(file);
            // An ASSERT, because the next check reads the first line.
            ASSERT_EQ(log.Count(lp::LogType::Error), 1);
            EXPECT_NE(log.lines[0].find(withCopy ? "starts from its last good copy" : "starts empty"),
                      std::string::npos)
                << log.lines[0];
            EXPECT_TRUE(store.persistent());
            if (withCopy) {
                // 608 is the value at the time of the copy; the 700 written later went with the
                // damaged file.
                EXPECT_EQ(store.GetInt("money"), 608);
                EXPECT_EQ(store.GetString("key399"), std::string(64, 'v'));
                EXPECT_FALSE(store.HasKey("later"));
                // The copy stays for a next damage.
                EXPECT_TRUE(std::filesystem::exists(store.copyFile()));
            } else {
                EXPECT_TRUE(store.Keys().empty());
            }
            EXPECT_EQ(KeptAside(dir.path(), damagedBytes), 1);

            store.SetInt("money", 650);
            // A second opening shows that the recovered store writes to the original path and that
            // its file reads as sound again.
            lp::SqlitePrefsStore reopened(file);
            EXPECT_EQ(reopened.GetInt("money"), 650);
        }
    }
}

TEST(SqlitePrefsStore, ACopyThatDoesNotReadLeavesTheStoreEmpty) {
    TempDir dir;
    const auto file = dir.File("prefs.db");
    {
        lp::SqlitePrefsStore store(file);
        store.SetInt("money", 608);
        store.KeepCopy();
    }
    // Both sources are spoiled: the store file is emptied here and its copy is replaced by other
    // bytes below.
    std::filesystem::resize_file(file, 0);
    std::ofstream(dir.File("prefs.db.backup"), std::ios::binary | std::ios::trunc) << std::string(3000, 'q');

    LogCapture log;
    lp::SqlitePrefsStore store(file);
    // One error in all, although two files failed to read.
    ASSERT_EQ(log.Count(lp::LogType::Error), 1);
    EXPECT_NE(log.lines[0].find("starts empty"), std::string::npos) << log.lines[0];
    EXPECT_TRUE(store.persistent());
    EXPECT_TRUE(store.Keys().empty());
    store.SetInt("fresh", 1);
    lp::SqlitePrefsStore reopened(file);
    EXPECT_EQ(reopened.GetInt("fresh"), 1);
}

TEST(SqlitePrefsStore, AFreshCopyReplacesTheEarlierOneAndAMissingFileIsANewStore) {
    TempDir dir;
    const auto file = dir.File("prefs.db");
    {
        lp::SqlitePrefsStore store(file);
        store.SetInt("money", 1);
        store.KeepCopy();
        store.SetInt("money", 2);
        store.KeepCopy();
    }
    // The copy is found under its final name alone, with nothing left under this one.
    EXPECT_FALSE(std::filesystem::exists(dir.File("prefs.db.backup-new")));
    // It holds what the store holds: its owner's alone.
    const auto rights = std::filesystem::status(dir.File("prefs.db.backup")).permissions();
    EXPECT_EQ(rights & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
    {
        // The copy is a complete store that opens by itself, and it holds the second value.
        lp::SqlitePrefsStore copy(dir.File("prefs.db.backup"));
        EXPECT_EQ(copy.GetInt("money"), 2);
    }
    // A file removed on purpose is a new device: the copy is not put in its place.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
    LogCapture log;
    lp::SqlitePrefsStore store(file);
    // A missing file is no damage and logs no error, unlike the file cut to zero bytes above.
    EXPECT_EQ(log.Count(lp::LogType::Error), 0);
    EXPECT_TRUE(store.Keys().empty());
}

// The store holds the player's progress: it and its journal files are its owner's alone, from the
// start, and a store made earlier with wider rights is narrowed.
TEST(SqlitePrefsStore, TheFileIsTheOwnersAlone) {
    TempDir dir;
    const auto ownerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    auto rights = [](const std::filesystem::path& path) {
        return std::filesystem::status(path).permissions() & std::filesystem::perms::mask;
    };
    const auto file = dir.File("prefs.db");
    {
        lp::SqlitePrefsStore store(file);
        store.SetString("PlayerUID", "abc");
        EXPECT_EQ(rights(file), ownerOnly);
        // Checked while the store is open, since SQLite normally removes this journal when the
        // last connection closes.
        EXPECT_EQ(rights(file.string() + "-wal"), ownerOnly);
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code absent;
        // The error_code form does not throw for a companion file that is gone.
        std::filesystem::permissions(file.string() + suffix, ownerOnly | std::filesystem::perms::others_read,
                                     absent);
    }
    lp::SqlitePrefsStore store(file);
    EXPECT_EQ(store.GetString("PlayerUID"), "abc");
    for (const char* suffix : {"", "-wal", "-shm"}) {
        // The companion files need not exist at this moment; those that do must be narrowed.
        if (std::filesystem::exists(file.string() + suffix)) {
            EXPECT_EQ(rights(file.string() + suffix), ownerOnly) << suffix;
        }
    }
}

TEST(SqlitePrefsStore, UnusablePathRunsFromMemory) {
    TempDir dir;
    std::ofstream(dir.File("plain")) << "a file where a folder should be";
    // A path below a plain file: no folder can be made there, so the database cannot be opened.
    const auto file = dir.File("plain") / "prefs.db";
    LogCapture log;
    lp::SqlitePrefsStore store(file);
    EXPECT_FALSE(store.persistent());
    // At least one, as the number of lines logged on the way is not part of the rule.
    EXPECT_GE(log.Count(lp::LogType::Error), 1);
    store.SetString("k", "v");
    EXPECT_EQ(store.GetString("k"), "v");
}

}  // namespace
