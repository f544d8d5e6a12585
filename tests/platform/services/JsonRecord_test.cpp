#include "platform/services/JsonRecord.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/services/ServicesTestSupport.h"

namespace {

struct Item {
    int id = 0;
    std::string name_ru;
    LP_JSON_RECORD(Item, id, name_ru)
};

struct Answer {
    int status = 0;
    std::int64_t big = 0;
    bool active = false;
    double health = 0.0;
    float speed = 0.0f;
    std::string text = "none";
    std::optional<int> diamonds;
    std::vector<int> ids;
    std::vector<Item> items;
    Item main;
    int ValueКMoney = 100000;  // a Cyrillic letter in the name
    LP_JSON_RECORD(Answer, status, big, active, health, speed, text, diamonds, ids, items, main, ValueКMoney)
};

using lp::testing::LogCapture;

TEST(JsonRecord, ReadsFieldsByExactNameAndIgnoresUnknownOnes) {
    LogCapture log;
    auto answer = lp::ParseRecord<Answer>(
        R"({"status":1,"big":9000000000,"active":true,"health":0.5,"speed":2.5,"text":"ok",
          "diamonds":7,"ids":[1,2],"items":[{"id":3,"name_ru":"Дом"}],"main":{"id":4},
          "ValueКMoney":5,"Status":9,"extra":{"a":1}})");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 1);
    EXPECT_EQ(answer->big, 9000000000LL);
    EXPECT_TRUE(answer->active);
    EXPECT_DOUBLE_EQ(answer->health, 0.5);
    EXPECT_FLOAT_EQ(answer->speed, 2.5f);
    EXPECT_EQ(answer->text, "ok");
    EXPECT_EQ(answer->diamonds, 7);
    EXPECT_EQ(answer->ids, (std::vector<int>{1, 2}));
    ASSERT_EQ(answer->items.size(), 1u);
    EXPECT_EQ(answer->items[0].name_ru, "Дом");
    EXPECT_EQ(answer->main.id, 4);
    EXPECT_EQ(answer->ValueКMoney, 5);
    EXPECT_TRUE(log.lines.empty());
}

TEST(JsonRecord, MissingAndNullFieldsKeepDefaults) {
    auto answer = lp::ParseRecord<Answer>(R"({"status":null,"text":null})");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 0);
    EXPECT_EQ(answer->text, "none");
    EXPECT_FALSE(answer->diamonds);
    EXPECT_EQ(answer->ValueКMoney, 100000);
}

TEST(JsonRecord, WrongTypedFieldKeepsDefaultWithOneLogLine) {
    struct Row {
        const char* json;
        const char* field;
    };
    const std::vector<Row> rows = {
        {R"({"status":"1"})", "Answer.status"},
        {R"({"status":1.5})", "Answer.status"},
        {R"({"status":4294967296})", "Answer.status"},
        {R"({"active":1})", "Answer.active"},
        {R"({"text":5})", "Answer.text"},
        {R"({"ids":[1,"x"]})", "Answer.ids"},
        {R"({"main":[1]})", "Answer.main"},
        {R"({"diamonds":"7"})", "Answer.diamonds"},
        {R"({"health":"0.5"})", "Answer.health"},
        // 2^63 as a fraction: one past the largest int64, though it equals max() as a double.
        {R"({"big":9223372036854775808.0})", "Answer.big"},
        {R"({"big":-9.3e18})", "Answer.big"},
    };
    for (const auto& row : rows) {
        LogCapture log;
        auto answer = lp::ParseRecord<Answer>(row.json);
        ASSERT_TRUE(answer) << row.json;
        const Answer fresh;
        EXPECT_EQ(answer->status, fresh.status) << row.json;
        EXPECT_EQ(answer->big, fresh.big) << row.json;
        EXPECT_EQ(answer->active, fresh.active) << row.json;
        EXPECT_EQ(answer->text, fresh.text) << row.json;
        EXPECT_TRUE(answer->ids.empty()) << row.json;
        EXPECT_EQ(answer->main.id, 0) << row.json;
        EXPECT_FALSE(answer->diamonds) << row.json;
        ASSERT_EQ(log.lines.size(), 1u) << row.json;
        EXPECT_NE(log.lines[0].find(row.field), std::string::npos) << log.lines[0];
    }
}

TEST(JsonRecord, WholeNumberWrittenAsFloatReadsIntoInt) {
    auto answer = lp::ParseRecord<Answer>(R"({"status":3.0})");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 3);
}

TEST(JsonRecord, WritesInDeclarationOrderAndReadsBack) {
    Answer answer;
    answer.status = 1;
    answer.speed = 0.1f;
    answer.diamonds = 3;
    answer.items = {{1, "а"}, {2, "б"}};
    const std::string text = lp::RecordToText(answer);
    EXPECT_EQ(text, R"({"status":1,"big":0,"active":false,"health":0.0,"speed":0.1,"text":"none",)"
                    R"("diamonds":3,"ids":[],"items":[{"id":1,"name_ru":"а"},{"id":2,"name_ru":"б"}],)"
                    R"("main":{"id":0,"name_ru":""},"ValueКMoney":100000})");
    auto back = lp::ParseRecord<Answer>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(lp::RecordToText(*back), text);
}

TEST(JsonRecord, TextThatIsNotAnObjectGivesNoRecordOrRaises) {
    for (const char* text : {"", "not json", "[1,2]", "5", "{\"status\":"}) {
        LogCapture log;
        EXPECT_FALSE(lp::ParseRecord<Answer>(text)) << text;
        EXPECT_EQ(log.lines.size(), 1u) << text;
        EXPECT_THROW(lp::ParseRecordOrThrow<Answer>(text), lp::JsonParseError) << text;
    }
}

}  // namespace
