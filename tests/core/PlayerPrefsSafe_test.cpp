// The protected store's entry layout (golden vectors), its failed reads, and the one-record JSON
// entries on top of it.

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/Helpers.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/services/Log.h"
#include "platform/services/MemoryPrefsStore.h"
#include "platform/services/Services.h"
#include "tests/support/ProcessState.h"

namespace {

// Puts an in-memory prefs store under PlayerPrefsSafe and checks what lands there and what comes
// back. A string, int or float written through PlayerPrefsSafe becomes two raw entries: the
// encoded value under the hash of its key, and a check under the hash of an underscore plus the
// key. The tests read or damage those entries through the store pointer, then read through
// PlayerPrefsSafe, which gives an empty string or zero when value and check disagree. The record
// cases add JSON on top of string entries, and the Helpers cases run without the fixture.
class PlayerPrefsSafeTest : public ::testing::Test {
 protected:
    // Whatever an earlier test left, each starts as a new program would, and leaves nothing.
    lp::testing::ProcessStateScope processState_;

    // GTEST_SKIP returns from SetUp and keeps the test body from running, so a skipped test never
    // reaches the store pointer, which is still null then.
    void SetUp() override {
        if (PlayerPrefsSafe::IsDev()) GTEST_SKIP() << "development builds store in the clear";
        store = std::make_shared<lp::MemoryPrefsStore>();
        lp::Services::SetPrefs(store);
    }

    // Names raw entries, H("Volume") for a value and H("_Volume") for its check, and also gives
    // the expected check of a string, which is this same hash taken over the plain text.
    static std::string H(const std::string& text) { return PlayerPrefsSafe::StringHash(text); }

    std::shared_ptr<lp::MemoryPrefsStore> store;
};

// Both digests are the standard SHA-256 results, written in upper case. Entry names are built from
// this hash, so a change in algorithm or letter case would leave entries already stored under
// names that no read looks for.
TEST_F(PlayerPrefsSafeTest, KeyHashIsUpperCaseSha256) {
    EXPECT_EQ(H("abc"), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    EXPECT_EQ(H(""), "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855");
}

TEST_F(PlayerPrefsSafeTest, StringEntryLayout) {
    struct Row {
        std::string value;
        std::string storedHex;
        std::string check;
    };
    const std::vector<Row> rows = {
        {"abc", "616263", "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
        {"é", "C3A9", "4A99557E4033C3539DE2EB65472017CAD5F9557F7A0625A09F1C3F6E2BA69C4C"},
        {"Привет", "D09FD180D0B8D0B2D0B5D182",
         "DD679C0B9FD408A04148AA7D30C9DF393F67B7227F65693FFFE0ED6D0F0ADE59"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        PlayerPrefsSafe::SetString("PlayerName", row.value);
        // Only the two hashed entries, nothing under the plain key.
        EXPECT_EQ(store->Keys().size(), 2u);
        EXPECT_EQ(store->GetString("FB458ED9AF5F6AB975F61A6FB31E9AE951024D21EF342ED590B738BD3467F7BB"), "")
            << "wrong key hashed";
        // The value is kept as two upper-case hex digits for each UTF-8 byte: "é" is the two bytes
        // C3 and A9, so four digits. The check is taken over the plain text, not over these
        // digits.
        EXPECT_EQ(store->GetString(H("PlayerName")), row.storedHex);
        EXPECT_EQ(store->GetString(H("_PlayerName")), row.check);
        EXPECT_EQ(PlayerPrefsSafe::GetString("PlayerName"), row.value);
        EXPECT_TRUE(PlayerPrefsSafe::HasKey("PlayerName"));
    }
}

// Masking is an exclusive or with SAIT, and doing it twice gives the number back, so the whole int
// range survives the round trip, INT_MIN included.
TEST_F(PlayerPrefsSafeTest, IntEntryLayoutAndRoundTrip) {
    // IntHash worked out independently; the multiply wraps and the shifts copy the sign bit.
    struct Row {
        int value;
        int intHash;
    };
    // Two pairs of rows share a hash: 0 and -1 both give 0, INT_MAX and INT_MIN both give
    // 367071607. The check alone doesn't tell such values apart, so the masked value is compared
    // on its own as well.
    const std::vector<Row> rows = {
        {0, 0},
        {1, 824515495},
        {-1, 0},
        {5, 592649042},
        {-5, 850404657},
        {123456789, 1952335732},
        {INT_MAX, 367071607},
        {INT_MIN, 367071607},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(PlayerPrefsSafe::IntHash(row.value), row.intHash);
        PlayerPrefsSafe::SetInt("EntryAccount", row.value);
        EXPECT_EQ(store->GetInt(H("EntryAccount")), row.value ^ PlayerPrefsSafe::SAIT);
        EXPECT_EQ(store->GetInt(H("_EntryAccount")), row.intHash);
        EXPECT_EQ(PlayerPrefsSafe::GetInt("EntryAccount"), row.value);
        // HasKey is a string read: an int entry never counts.
        EXPECT_FALSE(PlayerPrefsSafe::HasKey("EntryAccount"));
    }
}

TEST_F(PlayerPrefsSafeTest, FloatEntryLayoutAndRoundTrip) {
    PlayerPrefsSafe::SetFloat("Volume", -1.5f);
    // The bits of -1.5f are 0xBFC00000: sign bit set, exponent field 127, top fraction bit set.
    // Read as a signed int that is -1077936128, which is what gets masked and hashed.
    const int bits = std::bit_cast<int>(-1.5f);
    ASSERT_EQ(bits, -1077936128);
    // Floats are stored as masked ints, the check on the unmasked pattern.
    EXPECT_EQ(store->Get(H("Volume")), lp::PrefsValue(bits ^ PlayerPrefsSafe::SAIT));
    EXPECT_EQ(store->GetInt(H("_Volume")), 762585639);
    EXPECT_EQ(PlayerPrefsSafe::GetFloat("Volume"), -1.5f);
    // Exact comparison is right here because the bits themselves are stored: 0.7f, which has no
    // exact binary form, and 3.4e38f, close to the largest float, come back unchanged.
    for (float value : {0.0f, 0.7f, -123456.25f, 3.4e38f}) {
        PlayerPrefsSafe::SetFloat("Volume", value);
        EXPECT_EQ(PlayerPrefsSafe::GetFloat("Volume"), value);
    }
}

TEST_F(PlayerPrefsSafeTest, NeverWrittenKeyReadsEmpty) {
    EXPECT_EQ(PlayerPrefsSafe::GetString("Nothing"), "");
    EXPECT_EQ(PlayerPrefsSafe::GetInt("Nothing"), 0);
    EXPECT_EQ(PlayerPrefsSafe::GetFloat("Nothing"), 0.0f);
    EXPECT_FALSE(PlayerPrefsSafe::HasKey("Nothing"));
    PlayerPrefsSafe::DeleteKey("Nothing");
    EXPECT_TRUE(store->Keys().empty());
}

TEST_F(PlayerPrefsSafeTest, EmptyStringCountsAsAbsent) {
    PlayerPrefsSafe::SetString("PlayerUID", "");
    EXPECT_EQ(PlayerPrefsSafe::GetString("PlayerUID"), "");
    EXPECT_FALSE(PlayerPrefsSafe::HasKey("PlayerUID"));
}

TEST_F(PlayerPrefsSafeTest, DamagedStringEntriesReadEmptyAndStayAsTheyAre) {
    struct Row {
        const char* what;
        std::string value;
        std::string storedText;  // replaces the hex text under H(key)
        std::string expected;
    };
    // The check is compared with the decoded text. "c3A9" still decodes to the bytes of "é" and
    // passes, while the hex of "abd" decodes without trouble but fails against the check of "abc".
    // Five digits don't split into pairs and "zz" is no hex pair, so those two give no text to
    // check.
    const std::vector<Row> rows = {
        {"another value's encoding", "abc", Helpers::Encryption("abd"), ""},
        {"a change of letter case only", "é", "c3A9", "é"},
        {"odd length", "abc", "61626", ""},
        {"not hexadecimal", "abc", "61zz63", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        PlayerPrefsSafe::SetString("PlayerName", row.value);
        store->SetString(H("PlayerName"), row.storedText);
        EXPECT_EQ(PlayerPrefsSafe::GetString("PlayerName"), row.expected);
        EXPECT_EQ(store->GetString(H("PlayerName")), row.storedText);
    }

    // Writing again first mends the pair the last row damaged, so the deleted check is the one
    // thing wrong.
    PlayerPrefsSafe::SetString("PlayerName", "abc");
    store->DeleteKey(H("_PlayerName"));
    EXPECT_EQ(PlayerPrefsSafe::GetString("PlayerName"), "") << "a missing check";
}

// The game polls some keys every tick; each read still follows every change of the stored pair,
// made through the store or behind its back, and of the store itself.
TEST_F(PlayerPrefsSafeTest, RepeatedReadsFollowEveryChangeOfTheStoredPair) {
    PlayerPrefsSafe::SetString("PlayerName", "abc");
    // Kept as raw text so that a later row can put the value back without PlayerPrefsSafe, leaving
    // the check as it was.
    const std::string stored = store->GetString(H("PlayerName"));
    struct Row {
        const char* change;
        std::function<void()> make;
        std::string expected;
    };
    // The rows run in order and each starts from what the one before left. Putting "abc" back
    // works because its check was never touched; a check of "abc" beside the value "xyz" fails;
    // and writing "xyz" once more must renew the check although the value text is the same.
    const std::vector<Row> rows = {
        {"none", [] {}, "abc"},
        {"the value edited by hand", [&] { store->SetString(H("PlayerName"), Helpers::Encryption("abd")); },
         ""},
        {"the value put back", [&] { store->SetString(H("PlayerName"), stored); }, "abc"},
        {"a write", [] { PlayerPrefsSafe::SetString("PlayerName", "xyz"); }, "xyz"},
        {"the check edited by hand", [&] { store->SetString(H("_PlayerName"), H("abc")); }, ""},
        {"a write of the same text again", [] { PlayerPrefsSafe::SetString("PlayerName", "xyz"); }, "xyz"},
        {"a delete", [] { PlayerPrefsSafe::DeleteKey("PlayerName"); }, ""},
        {"another store",
         [] {
             auto other = std::make_shared<lp::MemoryPrefsStore>();
             // From here the fixture's store pointer no longer leads to the store in use, so this
             // row comes last.
             lp::Services::SetPrefs(other);
             PlayerPrefsSafe::SetString("PlayerName", "other");
         },
         "other"},
    };
    for (const Row& row : rows) {
        row.make();
        EXPECT_EQ(PlayerPrefsSafe::GetString("PlayerName"), row.expected) << row.change;
        EXPECT_EQ(PlayerPrefsSafe::GetString("PlayerName"), row.expected) << row.change << ", read again";
    }
}

TEST_F(PlayerPrefsSafeTest, DamagedNumberEntriesReadZero) {
    PlayerPrefsSafe::SetInt("Money", 1500);
    store->SetInt(H("Money"), (1501 ^ PlayerPrefsSafe::SAIT));
    EXPECT_EQ(PlayerPrefsSafe::GetInt("Money"), 0);

    PlayerPrefsSafe::SetFloat("Volume", 0.5f);
    store->DeleteKey(H("_Volume"));
    EXPECT_EQ(PlayerPrefsSafe::GetFloat("Volume"), 0.0f);
}

// An entry read as a type it was not written with gives the default, with no conversion: the text
// "7" is stored as the hex "37", and GetInt yields neither 7 nor 37.
TEST_F(PlayerPrefsSafeTest, ReadingAnotherTypeReadsAsMissing) {
    PlayerPrefsSafe::SetInt("Mixed", 7);
    EXPECT_EQ(PlayerPrefsSafe::GetString("Mixed"), "");
    PlayerPrefsSafe::SetString("Text", "7");
    EXPECT_EQ(PlayerPrefsSafe::GetInt("Text"), 0);
    EXPECT_EQ(PlayerPrefsSafe::GetFloat("Text"), 0.0f);
}

TEST_F(PlayerPrefsSafeTest, DeleteKeyRemovesValueAndCheck) {
    PlayerPrefsSafe::SetString("PlayerEmail", "a@b.cd");
    PlayerPrefsSafe::SetInt("Other", 3);
    PlayerPrefsSafe::DeleteKey("PlayerEmail");
    // Asked of the raw store, because PlayerPrefsSafe::HasKey is already false when just the check
    // is missing.
    EXPECT_FALSE(store->HasKey(H("PlayerEmail")));
    EXPECT_FALSE(store->HasKey(H("_PlayerEmail")));
    EXPECT_EQ(PlayerPrefsSafe::GetInt("Other"), 3);
}

TEST_F(PlayerPrefsSafeTest, OnlyAGoodReadOfTheSavedSceneLogs) {
    std::vector<std::pair<lp::LogType, std::string>> lines;
    const int listener = lp::Log::AddListener(
        [&](lp::LogType type, const std::string& message) { lines.emplace_back(type, message); });
    PlayerPrefsSafe::SetString("DefaultScene", "HomeScene");
    PlayerPrefsSafe::SetString("PlayerName", "Ann");
    EXPECT_EQ(PlayerPrefsSafe::GetString("PlayerName"), "Ann");
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(PlayerPrefsSafe::GetString("DefaultScene"), "HomeScene");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, lp::LogType::Error);
    EXPECT_EQ(lines[0].second, "GetValue_DEFAULT_SCENE: HomeScene");
    store->SetString(H("DefaultScene"), Helpers::Encryption("Other"));
    EXPECT_EQ(PlayerPrefsSafe::GetString("DefaultScene"), "");
    // Only the failed check's own line.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].second.find("GetValue_DEFAULT_SCENE"), std::string::npos);
    lp::Log::RemoveListener(listener);
}

TEST_F(PlayerPrefsSafeTest, AFailedCheckIsLoggedOnceByItsKeysNameNeverItsValue) {
    std::vector<std::pair<lp::LogType, std::string>> lines;
    const int listener = lp::Log::AddListener(
        [&](lp::LogType type, const std::string& message) { lines.emplace_back(type, message); });
    struct Row {
        const char* key;
        std::function<void()> write;   // a good value under the key
        std::function<void()> damage;  // behind the store's back
        std::function<void()> read;
    };
    // The rows break a pair in four ways: a check of different text, a check removed, a number's
    // check off by one, and a value changed under its check. The second row reads through HasKey,
    // which verifies the pair just as a plain read does.
    const std::vector<Row> rows = {
        {"PlayerAsset", [] { PlayerPrefsSafe::SetString("PlayerAsset", R"({"_money":608})"); },
         [&] { store->SetString(H("_PlayerAsset"), H(R"({"_money":609})")); },
         [] { EXPECT_EQ(PlayerPrefsSafe::GetString("PlayerAsset"), ""); }},
        {"PlayerUID", [] { PlayerPrefsSafe::SetString("PlayerUID", "secret-uid"); },
         [&] { store->DeleteKey(H("_PlayerUID")); },
         [] { EXPECT_FALSE(PlayerPrefsSafe::HasKey("PlayerUID")); }},
        {"Money", [] { PlayerPrefsSafe::SetInt("Money", 1500); },
         [&] { store->SetInt(H("_Money"), PlayerPrefsSafe::IntHash(1500) + 1); },
         [] { EXPECT_EQ(PlayerPrefsSafe::GetInt("Money"), 0); }},
        {"Volume", [] { PlayerPrefsSafe::SetFloat("Volume", 0.5f); },
         [&] { store->SetInt(H("Volume"), std::bit_cast<int>(0.75f) ^ PlayerPrefsSafe::SAIT); },
         [] { EXPECT_EQ(PlayerPrefsSafe::GetFloat("Volume"), 0.0f); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        const std::string named = std::string("\"") + row.key + "\" fails its check";
        const auto failures = [&] {
            int count = 0;
            for (const auto& [type, line] : lines)
                count += type == lp::LogType::Error && line.find(named) != std::string::npos;
            return count;
        };
        EXPECT_FALSE(PlayerPrefsSafe::FailsCheck(row.key)) << "never written";
        row.write();
        EXPECT_FALSE(PlayerPrefsSafe::FailsCheck(row.key));
        row.damage();
        row.read();
        row.read();
        EXPECT_TRUE(PlayerPrefsSafe::FailsCheck(row.key));
        EXPECT_EQ(failures(), 1) << "once, however often it is read";

        // A good value again reads without a word; a new damage is told again.
        row.write();
        EXPECT_FALSE(PlayerPrefsSafe::FailsCheck(row.key));
        EXPECT_EQ(failures(), 1);
        // No read follows this damage, so the second line comes from FailsCheck itself. It is the
        // same damage as before, and the good write in between makes it news again.
        row.damage();
        EXPECT_TRUE(PlayerPrefsSafe::FailsCheck(row.key));
        EXPECT_EQ(failures(), 2);
    }
    for (const auto& [type, line] : lines) {
        for (const char* value : {"608", "secret-uid", "1500"})
            EXPECT_EQ(line.find(value), std::string::npos) << line;
    }

    // Reading a key as another type than it was written is no failed check.
    const std::size_t before = lines.size();
    // HasKey looks for a string and finds an int entry, and GetInt meets a string; both count as
    // missing entries, so the log doesn't grow.
    PlayerPrefsSafe::SetInt("Counted", 3);
    EXPECT_FALSE(PlayerPrefsSafe::HasKey("Counted"));
    PlayerPrefsSafe::SetString("Named", "x");
    EXPECT_EQ(PlayerPrefsSafe::GetInt("Named"), 0);
    EXPECT_FALSE(PlayerPrefsSafe::FailsCheck("Counted"));
    EXPECT_FALSE(PlayerPrefsSafe::FailsCheck("Named"));
    EXPECT_EQ(lines.size(), before);
    lp::Log::RemoveListener(listener);
}

struct Settings {
    int reg_bonus_diamonds = 0;
    std::string name;
    // The order of the names here is the order of the keys in the JSON text, and the tests compare
    // that text exactly.
    LP_JSON_RECORD(Settings, reg_bonus_diamonds, name)
};

TEST_F(PlayerPrefsSafeTest, OneRecordEntries) {
    // Blank text and an empty object give no record, rather than a Settings with its default
    // fields, so a caller can tell them from a stored record.
    for (const char* none : {"", "   ", "{}", " \n{}\t "}) {
        PlayerPrefsSafe::SetString("DataGameSettings", none);
        EXPECT_FALSE(GetDataJsonFormatInPlayerPrefs::GetDataInFileOneElement<Settings>("DataGameSettings"))
            << "'" << none << "'";
    }
    PlayerPrefsSafe::SetString("DataGameSettings", "{\"name\": broken");
    EXPECT_FALSE(GetDataJsonFormatInPlayerPrefs::GetDataInFileOneElement<Settings>("DataGameSettings"));

    GetDataJsonFormatInPlayerPrefs::SaveDataOneElement("DataGameSettings", Settings{15, "Ёж"});
    EXPECT_EQ(PlayerPrefsSafe::GetString("DataGameSettings"), R"({"reg_bonus_diamonds":15,"name":"Ёж"})");
    const auto read = GetDataJsonFormatInPlayerPrefs::GetDataInFileOneElement<Settings>("DataGameSettings");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->reg_bonus_diamonds, 15);
    EXPECT_EQ(read->name, "Ёж");
}

TEST(HelpersTest, HexCodec) {
    EXPECT_EQ(Helpers::Encryption("abc"), "616263");
    EXPECT_EQ(Helpers::Encryption("é"), "C3A9");
    EXPECT_EQ(Helpers::Encryption(""), "");
    EXPECT_EQ(Helpers::Decryption("c3a9"), "é");
    EXPECT_EQ(Helpers::Decryption("C3a9"), "é");
    const std::string cyrillic = "Съешь же ещё этих мягких булок";
    EXPECT_EQ(Helpers::Decryption(Helpers::Encryption(cyrillic)), cyrillic);
    EXPECT_EQ(Helpers::Encryption(cyrillic).size(), cyrillic.size() * 2);
    EXPECT_EQ(Helpers::Decryption("ABC"), "");
    // Decryption gives "" for bad input and for empty input alike; TryDecryption separates them,
    // with no result for the first and an empty string for the second.
    EXPECT_FALSE(Helpers::TryDecryption("G0"));
    EXPECT_EQ(Helpers::TryDecryption(""), std::string());
}

// EncryptionObject writes JSON and then hex, and DecryptionObject undoes both. The last line
// passes valid hex, so the failure there comes from the JSON, which has one brace too many.
TEST(HelpersTest, RecordsThroughJsonAndHex) {
    const std::string text = Helpers::EncryptionObject(Settings{3, "x"});
    EXPECT_EQ(Helpers::Decryption(text), R"({"reg_bonus_diamonds":3,"name":"x"})");
    const auto back = Helpers::DecryptionObject<Settings>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->reg_bonus_diamonds, 3);
    EXPECT_FALSE(Helpers::DecryptionObject<Settings>("7B7D7D"));  // "{}}"
}

// The accepted form is ASCII only: a quoted local part may hold spaces and escaped quotes, and the
// domain may hold an underscore. The "\xFF" row is a byte that is not valid UTF-8, and it has to
// be refused like other bad text.
TEST(HelpersTest, EmailAddresses) {
    struct Row {
        const char* email;
        bool valid;
    };
    const std::vector<Row> rows = {
        {"user@example.com", true},
        {"USER@EXAMPLE.COM", true},
        {"first.last+tag@mail.example.org", true},
        {"o'neil_{x}@example.ie", true},
        {"\"quoted string\"@example.com", true},
        {"\"with \\\" escape\"@example.com", true},
        {"user@my-domain.co.uk", true},
        {"user@ex_ample.com", true},
        {"a@b1.cd", true},
        {".user@example.com", false},   // starts with a dot
        {"user.@example.com", false},   // ends with a dot
        {"us..er@example.com", false},  // two dots in a row
        {"user@example", false},        // no final part
        {"user@example.c", false},      // a final part of one letter
        {"user@a.io", false},           // the domain needs two characters before the dot
        {"user@-example.com", false},
        {"user@example-.com", false},
        {"user@example.1com", false},
        {"user@example.com.", false},
        {"user@example.com\n", false},  // the whole text must match
        {"user example@example.com", false},
        {"user@@example.com", false},
        {"userexample.com", false},
        {"", false},
        {"пользователь@example.com", false},
        {"user@пример.рф", false},
        {"\xFF@example.com", false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Helpers::IsValidEmail(row.email), row.valid) << row.email;
    }
}

}  // namespace
