/*
 * Pins down how lists of records become JSON text and come back, first through JsonHelper alone
 * and then through the stored preferences built on it. Lists travel inside an object with an
 * "Items" array, and the tests separate three outcomes that callers must tell apart: a list, an
 * empty list, and no list at all. The last test reads the same texts repeatedly, so that a
 * remembered result cannot differ from a fresh one in its rows or its logging.
 */
#include "core/JsonHelper.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/Log.h"

namespace {

// The smallest record the helper can handle: the macro names the fields to read and write, and the
// expected texts below show them in that order.
struct Row {
    int id = 0;
    std::string name;
    LP_JSON_RECORD(Row, id, name)
};

// A dictionary that enumerates in insertion order, as the game's directories do.
using OrderedRows = std::vector<std::pair<int, Row>>;

TEST(JsonHelper, WritesCompactItemsWrapperInListOrder) {
    EXPECT_EQ(JsonHelper::ToJson(std::vector<Row>{}), R"({"Items":[]})");
    EXPECT_EQ(JsonHelper::ToJson(std::vector<Row>{{2, "b"}, {1, "Ж"}}),
              R"({"Items":[{"id":2,"name":"b"},{"id":1,"name":"Ж"}]})");
    EXPECT_EQ(JsonHelper::ToJson(std::vector<Row>{{1, "a"}}, true),
              "{\n    \"Items\": [\n        {\n            \"id\": 1,\n            \"name\": \"a\"\n        "
              "}\n    ]\n}");
}

TEST(JsonHelper, WritesDictionaryValuesInEnumerationOrderWithoutKeys) {
    // The same two entries give different texts by container: the vector of pairs keeps 3 before
    // 1, while std::map sorts by key and writes 1 first. The keys themselves are dropped, so a
    // reader can recover them only from the id inside each record.
    const OrderedRows inserted{{3, {3, "A"}}, {1, {1, "B"}}};
    EXPECT_EQ(JsonHelper::ToJson(inserted), R"({"Items":[{"id":3,"name":"A"},{"id":1,"name":"B"}]})");
    const std::map<int, Row> sorted{{3, {3, "A"}}, {1, {1, "B"}}};
    EXPECT_EQ(JsonHelper::ToJson(sorted), R"({"Items":[{"id":1,"name":"B"},{"id":3,"name":"A"}]})");
}

TEST(JsonHelper, ReadsBackWhatItWrites) {
    const std::vector<Row> rows{{7, "seven"}, {8, "восемь"}};
    const auto text = JsonHelper::ToJson(rows);
    // Both forms of the call must agree on well-formed text, so the flag may not alter the rows.
    for (const auto& read : {JsonHelper::FromJson<Row>(text), JsonHelper::FromJson<Row>(text, true)}) {
        ASSERT_EQ(read.size(), 2u);
        EXPECT_EQ(read[0].id, 7);
        EXPECT_EQ(read[1].name, "восемь");
    }
}

TEST(JsonHelper, FixJsonWrapsABareArray) {
    EXPECT_EQ(JsonHelper::FixJson("[]"), R"({"Items":[]})");
    EXPECT_TRUE(JsonHelper::FromJson<Row>(JsonHelper::FixJson("[]")).empty());
    // The element has an unknown field and lacks a name; neither keeps the record from being read.
    const auto rows = JsonHelper::FromJson<Row>(JsonHelper::FixJson(R"([{"id":4,"extra":true}])"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, 4);
}

TEST(JsonHelper, ToleratesWrapperWithoutItemsAndRejectsNonJson) {
    // All four are valid JSON without a usable "Items" array, and each reads as an empty list
    // instead of throwing. The last one shows that the key is case-sensitive.
    for (const char* text : {"{}", R"({"Items":5})", "[1,2]", R"({"items":[{"id":1}]})"})
        EXPECT_TRUE(JsonHelper::FromJson<Row>(text).empty()) << text;
    // An element that is not a record is left out; its neighbours stay.
    EXPECT_EQ(JsonHelper::FromJson<Row>(R"({"Items":[{"id":1},3,{"id":2}]})").size(), 2u);
    // Text cut off in the middle is not JSON at all, so it throws, unlike the wrongly shaped texts
    // above.
    EXPECT_THROW(JsonHelper::FromJson<Row>(R"({"Items":[{"id":1})"), std::exception);
    EXPECT_THROW(JsonHelper::FromJson2<Row>("not json"), std::exception);
    // FromJson2 reads one bare record, without the "Items" wrapper.
    EXPECT_EQ(JsonHelper::FromJson2<Row>(R"({"id":9,"name":"x"})").id, 9);
}

}  // namespace

#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "platform/services/MemoryPrefsStore.h"
#include "platform/services/Services.h"

namespace {

TEST(StoredLists, ListsRoundTripAndEmptyOrDamagedTextsReadAsNone) {
    // Installed before the first save, since the list functions and PlayerPrefsSafe both work on
    // the store held by Services.
    lp::Services::SetPrefs(std::make_shared<lp::MemoryPrefsStore>());
    GetDataJsonFormatInPlayerPrefs::SaveDataTwoElement("TrainingsList", std::vector<Row>{{1, "a"}, {2, "b"}});
    EXPECT_EQ(PlayerPrefsSafe::GetString("TrainingsList"),
              R"({"Items":[{"id":1,"name":"a"},{"id":2,"name":"b"}]})");
    const auto read = GetDataJsonFormatInPlayerPrefs::GetDataInFileTwoElement<Row>("TrainingsList");
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[1].name, "b");

    // Nothing stored, or an empty object with any of these kinds of blank space around it, means
    // no list: the result is nullopt, not an empty vector.
    for (const char* stored : {"", "  {}  ", "\n{}"}) {
        PlayerPrefsSafe::SetString("TrainingsList", stored);
        EXPECT_EQ(GetDataJsonFormatInPlayerPrefs::GetDataInFileTwoElement<Row>("TrainingsList"), std::nullopt)
            << stored;
    }
    EXPECT_EQ(GetDataJsonFormatInPlayerPrefs::GetDataInFileTwoElement<Row>("NeverWritten"), std::nullopt);
    // Damaged text gives nullopt as well; the exception that JsonHelper::FromJson throws for such
    // text does not reach the caller.
    PlayerPrefsSafe::SetString("TrainingsList", R"({"Items":[{"id":1)");
    EXPECT_EQ(GetDataJsonFormatInPlayerPrefs::GetDataInFileTwoElement<Row>("TrainingsList"), std::nullopt);
    // An object with other content but no "Items" counts as a list with no rows. Callers that test
    // only the optional will therefore take this branch as data.
    PlayerPrefsSafe::SetString("TrainingsList", R"({"other":1})");
    const auto noItems = GetDataJsonFormatInPlayerPrefs::GetDataInFileTwoElement<Row>("TrainingsList");
    ASSERT_TRUE(noItems);
    EXPECT_TRUE(noItems->empty());
    lp::Services::Reset();
}

}  // namespace

namespace {

// A read kept from an earlier one gives the same list, a read that logged logs again each time,
// and another text is read anew.
TEST(JsonHelper, RepeatedReadsOfAStoredListGiveTheSameAnswerAndTheSameLogLines) {
    int lines = 0;
    // The lambda holds a reference to the local counter, so the listener is removed at the end of
    // the test, before that counter goes out of scope.
    const int listener = lp::Log::AddListener([&lines](lp::LogType, const std::string&) { ++lines; });
    struct Case {
        const char* text;
        bool itemsRequired;
        // nullopt means the read as a whole fails, whereas 0 means it succeeds with no rows.
        std::optional<std::size_t> count;
        bool logs;
    };
    // {"Rows":[]} appears twice because the flag decides its outcome: with items optional it gives
    // no rows and logs, with items required it gives nullopt and stays silent. A result remembered
    // by text alone would mix the two up.
    for (const Case& c :
         {Case{R"({"Items":[{"id":1,"name":"a"}]})", true, 1u, false},
          Case{R"({"Items":[{"id":1,"name":"a"},{"id":2,"name":"b"}]})", true, 2u, false},
          Case{R"({"Rows":[]})", false, 0u, true}, Case{R"({"Rows":[]})", true, std::nullopt, false},
          Case{"not json", true, std::nullopt, false}}) {
        // The first pass reads a new text and the next two repeat it. The counter is cleared
        // before each read, so a log line from the first pass cannot stand in for one missing
        // later.
        for (int read = 0; read < 3; ++read) {
            lines = 0;
            const auto rows = JsonHelper::TryFromJson<Row>(c.text, c.itemsRequired);
            ASSERT_EQ(rows.has_value(), c.count.has_value()) << c.text << " read " << read;
            if (rows) {
                EXPECT_EQ(rows->size(), *c.count) << c.text;
            }
            EXPECT_EQ(lines > 0, c.logs) << c.text << " read " << read;
        }
    }
    // Goes back to the first text after other texts have been read in between; the row must still
    // be its own and not one left from a later read.
    EXPECT_EQ(JsonHelper::TryFromJson<Row>(R"({"Items":[{"id":1,"name":"a"}]})", true)->front().name, "a");
    lp::Log::RemoveListener(listener);
}

}  // namespace
