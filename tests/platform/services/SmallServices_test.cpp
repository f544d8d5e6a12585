// SHA-256, random numbers, the device, the log and the service locator.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/services/DesktopDevice.h"
#include "platform/services/IPrefsStore.h"
#include "platform/services/IRandom.h"
#include "platform/services/LogMask.h"
#include "platform/services/MemoryPrefsStore.h"
#include "platform/services/NullAudio.h"
#include "platform/services/Services.h"
#include "platform/services/Sha256.h"
#include "tests/platform/services/ServicesTestSupport.h"

namespace {

using lp::testing::LogCapture;
using lp::testing::TempDir;

TEST(Sha256, UppercaseHexOfKnownDigests) {
    EXPECT_EQ(lp::Sha256Hex(""), "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855");
    EXPECT_EQ(lp::Sha256Hex("abc"), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    // 32 bytes make 64 hex digits, also for text outside ASCII.
    EXPECT_EQ(lp::Sha256Hex("Привет").size(), 64u);
}

TEST(Random, IntsExcludeTheUpperBoundFloatsIncludeBothEnds) {
    // A fixed seed makes each run draw the same numbers, so the loops below cannot fail by chance.
    lp::SeededRandom random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Range(0, 4);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 4);
        seen.insert(value);
    }
    // All of 0 to 3 turned up, so the range is not cut short at either end.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(random.Range(5, 5), 5);
    // An empty or reversed range gives its first bound.
    EXPECT_EQ(random.Range(5, 2), 5);
    // The width of this range, 4294967295, does not fit an int, so a plain int subtraction would
    // overflow. The upper bound stays excluded.
    EXPECT_EQ(random.Range(-2147483647 - 1, 2147483647) < 2147483647, true);
    for (int i = 0; i < 2000; ++i) {
        const float value = random.Range(1.0f, 2.0f);
        ASSERT_GE(value, 1.0f);
        ASSERT_LE(value, 2.0f);
    }
    EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);

    lp::SeededRandom a(42), b(42);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));
    // Both generators have already been used; seeding them anew must bring them back to the same
    // point.
    a.Seed(9);
    b.Seed(9);
    EXPECT_EQ(a.Value(), b.Value());
}

TEST(DesktopDevice, IdIsMadeOnceAndKept) {
    TempDir dir;
    std::string id;
    {
        lp::DesktopDevice device(dir.path(), true);
        id = device.UniqueId();
        EXPECT_EQ(id.size(), 32u);
        EXPECT_FALSE(device.OperatingSystem().empty());
        EXPECT_FALSE(device.Model().empty());
    }
    // A new object on the same folder, so the id can come only from what the first one left there.
    EXPECT_EQ(lp::DesktopDevice(dir.path(), true).UniqueId(), id);

    // This text is not the 32 characters of an id, so a new id is made in its place, and the last
    // check shows that the new one is kept.
    std::ofstream(dir.File("device_id")) << "damaged";
    LogCapture log;
    const std::string fresh = lp::DesktopDevice(dir.path(), true).UniqueId();
    EXPECT_NE(fresh, id);
    EXPECT_EQ(fresh.size(), 32u);
    EXPECT_EQ(lp::DesktopDevice(dir.path(), true).UniqueId(), fresh);
}

TEST(DesktopDevice, LanguageFromLocaleAndLinksWhenHeadless) {
    EXPECT_EQ(lp::DesktopDevice::LanguageOfLocale("uk_UA.UTF-8"), "uk");
    EXPECT_EQ(lp::DesktopDevice::LanguageOfLocale("pt_BR"), "pt");
    // The language is the part before the underscore; the C locale and an empty name carry none
    // and read as English.
    EXPECT_EQ(lp::DesktopDevice::LanguageOfLocale("C"), "en");
    EXPECT_EQ(lp::DesktopDevice::LanguageOfLocale(""), "en");

    TempDir dir;
    lp::DesktopDevice device(dir.path(), true);
    LogCapture log;
    // Each of the three links leaves one line. The ordinary one is logged as information; the one
    // that starts with a dash and the one with a line break in it are refused as errors.
    device.OpenURL("market://details?id=com.lifepath.game");
    device.OpenURL("-oops");
    device.OpenURL("https://x.example/\nrm");
    // An ASSERT, since the types are read by index below.
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.types[0], lp::LogType::Info);
    EXPECT_EQ(log.types[1], lp::LogType::Error);
    EXPECT_EQ(log.types[2], lp::LogType::Error);
    EXPECT_FALSE(device.QuitRequested());
    // Quit only records the wish; the process runs on, and whoever owns the main loop has to ask
    // for it.
    device.Quit();
    EXPECT_TRUE(device.QuitRequested());
}

TEST(Log, ListenersGetEveryMessageWithItsTypeUntilRemoved) {
    std::vector<std::pair<lp::LogType, std::string>> got;
    const int id = lp::Log::AddListener([&](lp::LogType t, const std::string& m) { got.emplace_back(t, m); });
    lp::Log::Info("i");
    lp::Log::Warning("w");
    lp::Log::Error("e");
    // An exception arrives as its what() text, under a type of its own.
    lp::Log::Exception(std::runtime_error("x"));
    // A condition that holds logs nothing, so the expected list has five entries for six calls.
    lp::Log::Assert(true, "not logged");
    lp::Log::Assert(false, "a");
    lp::Log::RemoveListener(id);
    lp::Log::Info("after");
    const std::vector<std::pair<lp::LogType, std::string>> expected = {{lp::LogType::Info, "i"},
                                                                       {lp::LogType::Warning, "w"},
                                                                       {lp::LogType::Error, "e"},
                                                                       {lp::LogType::Exception, "x"},
                                                                       {lp::LogType::Assert, "a"}};
    EXPECT_EQ(got, expected);
}

TEST(Log, WritesToTheFileAndLetsAListenerRemoveItself) {
    TempDir dir;
    // The folder log does not exist yet; setting the file has to make it.
    lp::Log::SetFile(dir.File("log/lifepath.log"));
    int calls = 0;
    int id = 0;
    // The lambda reads id by reference when it runs, after this assignment, so id has to be
    // declared first.
    id = lp::Log::AddListener([&](lp::LogType, const std::string&) {
        ++calls;
        // The listener leaves while the log is still calling it, so the log must bear a change of
        // its list during a message.
        lp::Log::RemoveListener(id);
    });
    lp::Log::Warning("to the file");
    lp::Log::Warning("again");
    // An empty path ends the writing to the file, before the test reads it.
    lp::Log::SetFile({});
    // The second warning finds no listener any more.
    EXPECT_EQ(calls, 1);
    std::ifstream in(dir.File("log/lifepath.log"));
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("[Warning] to the file\n"), std::string::npos);
}

TEST(Log, FileIsTheOwnersAloneAndRotatesWhenFull) {
    TempDir dir;
    const auto file = dir.File("lifepath.log");
    // An older log made readable by all is narrowed as well.
    std::ofstream(file) << "[Log] before\n";
    std::filesystem::permissions(
        file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read | std::filesystem::perms::others_read);
    // Keeps the thirty lines out of the test output; the setting is shared by the whole program
    // and is put back below.
    lp::Log::SetStderr(false);
    // From here the file may hold 1000 bytes at most.
    lp::Log::SetFile(file, 1000);
    const auto ownerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    EXPECT_EQ(std::filesystem::status(file).permissions(), ownerOnly);
    // Thirty lines of at least 86 characters come to more than 2500 bytes, more than the two files
    // may hold together, so the log rotates more than once and the oldest lines go.
    for (int i = 0; i < 30; ++i) lp::Log::Info("line " + std::to_string(i) + std::string(80, '.'));
    lp::Log::SetFile({});
    lp::Log::SetStderr(true);

    const auto kept = dir.File("lifepath.log.1");
    ASSERT_TRUE(std::filesystem::exists(kept));
    EXPECT_LE(std::filesystem::file_size(file), 1000u);
    EXPECT_LE(std::filesystem::file_size(kept), 1000u);
    EXPECT_EQ(std::filesystem::status(file).permissions(), ownerOnly);
    EXPECT_EQ(std::filesystem::status(kept).permissions(), ownerOnly);
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // The newest line is in the current file, not in the rotated one.
    EXPECT_NE(text.find("line 29"), std::string::npos);

    // A new file of its own is made with the owner's rights only.
    const auto fresh = dir.File("sub/new.log");
    lp::Log::SetFile(fresh);
    lp::Log::SetFile({});
    EXPECT_EQ(std::filesystem::status(fresh).permissions(), ownerOnly);
}

TEST(LogMask, SecretsAreShortenedOrMasked) {
    EXPECT_EQ(lp::ShortSecret("0123456789abcdef0123456789abcdef"), "0123...");
    // Four characters are kept as a hint; a text this short comes back whole, without dots.
    EXPECT_EQ(lp::ShortSecret("abc"), "abc");
    EXPECT_EQ(lp::MaskedEmail("someone@example.org"), "s***@example.org");
    // Without an @ there is no domain to keep, so all of it is masked; an empty text stays empty.
    EXPECT_EQ(lp::MaskedEmail("no-address"), "***");
    EXPECT_EQ(lp::MaskedEmail(""), "");

    // The fields keep the order they were written in, so the result can be compared as one text.
    lp::OrderedJson record = {
        {"uid", "0123456789abcdef"},
        {"email", "ann@example.org"},
        {"nickname", "Ann"},
        {"rows",
         lp::OrderedJson::array({lp::OrderedJson{{"uid", "fedcba9876543210"}, {"fcm_token", "tok-123456"}}})},
        {"pwd", "s3cret"}};
    // Works in place and goes down into arrays and nested objects. The field's name decides the
    // treatment: ids and tokens are shortened, the address keeps its first letter and domain, the
    // password is masked whole, and the nickname is left alone.
    lp::MaskSecretFields(record);
    const std::string text = record.dump();
    EXPECT_EQ(text, R"({"uid":"0123...","email":"a***@example.org","nickname":"Ann",)"
                    R"("rows":[{"uid":"fedc...","fcm_token":"tok-..."}],"pwd":"***"})");
}

TEST(Services, UnsetServicesReadAsHarmlessDefaultsAndSetOnesAreKept) {
    // The services are shared by the whole program, so the test starts from none set and clears
    // them again at the end.
    lp::Services::Reset();
    // With none set, calls to Prefs still reach one and the same store: the value written here is
    // read back on the next line.
    lp::Services::Prefs().SetInt("k", 1);
    EXPECT_EQ(lp::Services::Prefs().GetInt("k"), 1);
    auto prefs = std::make_shared<lp::MemoryPrefsStore>();
    auto audio = std::make_shared<lp::NullAudio>();
    lp::Services::SetPrefs(prefs);
    lp::Services::SetAudio(audio);
    // Addresses are compared, so it is the very object that was set and not a copy of it.
    EXPECT_EQ(&lp::Services::Prefs(), prefs.get());
    EXPECT_EQ(&lp::Services::Audio(), audio.get());
    // The entry went into the default store and does not move over to the new one.
    EXPECT_FALSE(lp::Services::Prefs().HasKey("k"));
    lp::Services::Reset();
    EXPECT_NE(&lp::Services::Prefs(), prefs.get());
}

}  // namespace
