/*
 * Checks file access through the IFiles interface, the choice and access rights of the data
 * folder, and asset reading below a root folder. The contract tests run once on disk and once in
 * memory, so both implementations must give the same answers; what concerns real folders,
 * leftovers and rights is tested on disk alone. Each test works in a temporary folder of its own,
 * but the XDG_DATA_HOME variable and the asset root belong to the whole process, so tests that
 * change them restore them at the end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "platform/services/Assets.h"
#include "platform/services/DataFolder.h"
#include "platform/services/DiskFiles.h"
#include "platform/services/MemoryFiles.h"
#include "tests/platform/services/ServicesTestSupport.h"

namespace {

using lp::testing::LogCapture;
using lp::testing::TempDir;

// The parameter picks the implementation: true for DiskFiles, false for MemoryFiles. Both get the
// same data path, though the memory one receives it as a string.
class FilesContract : public ::testing::TestWithParam<bool> {
 protected:
    void SetUp() override {
        if (GetParam()) {
            files_ = std::make_unique<lp::DiskFiles>(dir_.path());
        } else {
            files_ = std::make_unique<lp::MemoryFiles>(dir_.path().string());
        }
    }
    // Declared before files_, so it is destroyed after it and the folder outlasts the object that
    // uses it.
    TempDir dir_;
    std::unique_ptr<lp::IFiles> files_;
};

TEST_P(FilesContract, WholeFileReadWriteReplaceDelete) {
    lp::IFiles& files = *files_;
    const std::string path = files.DataPath() + "/MockVacanciesData.dat";
    EXPECT_FALSE(files.Exists(path));
    EXPECT_FALSE(files.Read(path));

    // The zero byte is added as a char because a string literal converted to std::string would end
    // there. With it, the newline and the two-byte letter, the test shows that contents are kept
    // byte for byte and not treated as text.
    const std::string binary = std::string("{\"Items\":[]}\n") + '\0' + "Ж";
    ASSERT_TRUE(files.WriteAtomic(path, binary));
    EXPECT_TRUE(files.Exists(path));
    EXPECT_EQ(files.Read(path), binary);
    EXPECT_EQ(files.Read("MockVacanciesData.dat"), binary);  // relative: under the data folder

    // The new content is shorter than the old, so any bytes left over from the first write would
    // show up in the read.
    ASSERT_TRUE(files.WriteAtomic(path, "short"));
    EXPECT_EQ(files.Read(path), "short");
    EXPECT_TRUE(files.Delete(path));
    EXPECT_FALSE(files.Exists(path));
    // Deleting a file that is already gone reports false, so the result tells whether something
    // was removed.
    EXPECT_FALSE(files.Delete(path));
}

INSTANTIATE_TEST_SUITE_P(Files, FilesContract, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Disk" : "Memory"; });

TEST(DiskFiles, ReplaceLeavesNoTemporaryFilesAndFailsCleanly) {
    TempDir dir;
    lp::DiskFiles files(dir.path());
    ASSERT_TRUE(files.WriteAtomic("a.dat", "one"));
    ASSERT_TRUE(files.WriteAtomic("a.dat", "two"));
    // The missing folder sub is created by the write itself.
    ASSERT_TRUE(files.WriteAtomic("sub/b.dat", "three"));
    int entries = 0;
    // The recursive walk counts folders as well as files, so a forgotten temporary file at any
    // depth would raise the total above 3.
    for ([[maybe_unused]] const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 3);  // a.dat, sub, sub/b.dat

    // A folder in the way: the write fails with one log line and the folder is untouched.
    std::filesystem::create_directories(dir.File("c.dat") / "inner");
    // Capturing starts after the setup, so the single error counted below comes from the failed
    // write.
    LogCapture log;
    EXPECT_FALSE(files.WriteAtomic("c.dat", "x"));
    EXPECT_EQ(log.Count(lp::LogType::Error), 1);
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("c.dat") / "inner"));
    EXPECT_FALSE(files.Read("c.dat"));
    EXPECT_EQ(files.DataPath(), dir.path().string());
}

TEST(DataFolder, GivenFolderElseXdgDataHome) {
    TempDir dir;
    EXPECT_EQ(lp::DataFolder::Resolve(dir.File("given")), dir.File("given"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("given")));

    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied into a string at once, because the pointer from getenv may stop being valid when
    // setenv changes the variable.
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
    EXPECT_EQ(lp::DataFolder::Default(), dir.File("lifepath"));
    if (old) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        // A variable that was not set is removed again; setting it to an empty string would leave
        // it present, which is a different state.
        unsetenv("XDG_DATA_HOME");
    }
}

std::filesystem::perms RightsOf(const std::filesystem::path& path) {
    // The mask keeps just the permission bits, so the result can be compared directly with a
    // combination of perms values.
    return std::filesystem::status(path).permissions() & std::filesystem::perms::mask;
}

constexpr auto kOwnerFile = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

// The data folder holds the player's store, device id and caches: a new folder, the default one
// and every file the game writes are its owner's alone, and a file an older version left open to
// others is narrowed when the game reads it. A folder named by --data that was there before
// keeps its rights: it may hold more than the game's files.
TEST(DataFolder, TheFolderAndItsFilesAreTheOwnersAlone) {
    TempDir dir;
    const auto fresh = dir.File("fresh");
    EXPECT_EQ(lp::DataFolder::Resolve(fresh), fresh);
    // Owner rights on a folder include execute, which is needed to enter it; the files inside get
    // read and write alone.
    EXPECT_EQ(RightsOf(fresh), std::filesystem::perms::owner_all);
    lp::DiskFiles files(fresh);
    ASSERT_TRUE(files.WriteAtomic("device_id", "0123"));
    ASSERT_TRUE(files.WriteAtomic("sub/cache.dat", "x"));
    EXPECT_EQ(RightsOf(fresh / "device_id"), kOwnerFile);
    EXPECT_EQ(RightsOf(fresh / "sub/cache.dat"), kOwnerFile);

    const auto older = dir.File("older");
    std::filesystem::create_directories(older);
    // Set explicitly because the rights of a newly created folder depend on the process umask.
    // Mock.dat gets its wider rights the same way below.
    std::filesystem::permissions(
        older, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                   std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                   std::filesystem::perms::others_exec);
    std::ofstream(older / "device_id") << "0123";
    std::ofstream(older / "Mock.dat") << "{}";
    std::filesystem::permissions(older / "Mock.dat", kOwnerFile | std::filesystem::perms::group_write |
                                                         std::filesystem::perms::others_read);
    // Taken before Resolve, so the next check compares the folder with its own earlier state.
    const auto olderRights = RightsOf(older);
    lp::DataFolder::Resolve(older);
    EXPECT_EQ(RightsOf(older), olderRights);
    lp::DiskFiles olderFiles(older);
    EXPECT_EQ(*olderFiles.Read("Mock.dat"), "{}") << "the content is untouched";
    EXPECT_EQ(*olderFiles.Read("device_id"), "0123");
    // Reading is what narrowed these two files: Resolve left the folder alone, and nothing has
    // been written through olderFiles.
    EXPECT_EQ(RightsOf(older / "device_id"), kOwnerFile);
    EXPECT_EQ(RightsOf(older / "Mock.dat"), kOwnerFile);

    // The default folder is the game's own: narrowed though it was there before.
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", older.c_str(), 1);
    std::filesystem::create_directories(older / "lifepath");
    std::filesystem::permissions(older / "lifepath", olderRights);
    // With no folder given, Resolve falls back to the default, here lifepath below the
    // XDG_DATA_HOME set above. Its rights were widened first, so the check below shows a real
    // change.
    EXPECT_EQ(lp::DataFolder::Resolve(std::nullopt), older / "lifepath");
    EXPECT_EQ(RightsOf(older / "lifepath"), std::filesystem::perms::owner_all);
    if (old) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

TEST(Assets, ReadsUnderTheRootOnly) {
    TempDir dir;
    std::filesystem::create_directories(dir.File("assets/strings"));
    std::ofstream(dir.File("assets/strings/Menu.json")) << "{}";
    // This file really exists next to the root, so the reads with .. below fail because of where
    // the path leads, not because nothing is there.
    std::ofstream(dir.File("secret.txt")) << "outside";
    const auto oldRoot = lp::Assets::Root();
    lp::Assets::SetRoot(dir.File("assets"));

    EXPECT_EQ(lp::Assets::ReadText("strings/Menu.json"), "{}");
    // A leading slash does not make the path absolute: it still starts at the asset root and finds
    // the same file.
    EXPECT_EQ(lp::Assets::ReadText("/strings/Menu.json"), "{}");
    EXPECT_TRUE(lp::Assets::Exists("strings/Menu.json"));
    LogCapture log;
    EXPECT_FALSE(lp::Assets::ReadText("../secret.txt"));
    EXPECT_FALSE(lp::Assets::ReadText("strings/../../secret.txt"));
    EXPECT_FALSE(lp::Assets::ReadText("strings/none.json"));
    // Each failed read logs one error: the two paths leading out of the root and the one missing
    // file.
    EXPECT_EQ(log.Count(lp::LogType::Error), 3);

    lp::Assets::SetRoot(oldRoot);
}

}  // namespace
