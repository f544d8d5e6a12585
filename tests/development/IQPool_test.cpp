// The IQ question pool: the shipped tables keep the pool's rules, and loading groups answers by
// question, ties hints to questions and refuses tables that repeat a key.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "development/IQTestDirectory.h"
#include "platform/services/Assets.h"

namespace {

// Parses the raw file without the game's loader, so the rules are checked on what the tables
// really hold. A file that can't be opened gives empty text, on which parse throws, and the test
// fails.
nlohmann::json Table(const std::string& name) {
    std::ifstream in(std::string(LIFEPATH_ASSETS_DIR) + "/data/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

// The pool is one instance shared by the tests of this process, so what a test loads is still
// there for the next one. Each test therefore loads its own tables before it looks at the counts.
IQTestDirectory& Pool() { return IQTestDirectory::Instance(); }

// Checks the raw tables first and the loader last, so a broken table is reported by its row and
// not just by a wrong count. Columns are read with at(), which throws on a missing key, so an
// absent column fails the test as well.
TEST(IQPool, TheShippedTablesKeepThePoolRules) {
    const auto questions = Table("IQQuestions.json");
    const auto answers = Table("IQAnswers.json");
    const auto hints = Table("IQHints.json");
    ASSERT_TRUE(questions.is_array() && answers.is_array() && hints.is_array());
    EXPECT_EQ(questions.size(), 30u);
    EXPECT_GE(hints.size(), 12u);

    std::set<int> ids;
    std::set<std::string> images;
    for (const auto& q : questions) {
        const int id = q.at("id").get<int>();
        SCOPED_TRACE(id);
        EXPECT_TRUE(ids.insert(id).second) << "repeated id";
        EXPECT_TRUE(images.insert(q.at("image_name").get<std::string>()).second) << "repeated picture";
        const double seconds = q.at("solution_seconds_max").get<double>();
        EXPECT_GE(seconds, 30);
        EXPECT_LE(seconds, 90);
        // The cast drops the fraction: 120 points over 60 seconds give 2, and a rate of 1.9 would
        // become 1 and fail. At the upper end a rate just below 6 still counts as 5.
        const int perSecond = static_cast<int>(q.at("points").get<double>() / seconds);
        EXPECT_GE(perSecond, 2);
        EXPECT_LE(perSecond, 5);
        for (const char* text : {"text_en", "text_ru", "text_pt"})
            EXPECT_FALSE(q.at(text).get<std::string>().empty());
    }

    // Answers: 3 or 4 per question, contiguous, exactly one right.
    std::set<int> closed;
    // -1 stands for no group yet, which lets finish skip the call made at the first row.
    int current = -1, count = 0, right = 0;
    // Judges the group that has just ended. An id that is already in closed means its rows come
    // back after another question's rows, which the loader refuses as split answers.
    const auto finish = [&] {
        if (current < 0) return;
        SCOPED_TRACE(current);
        EXPECT_TRUE(ids.count(current)) << "answers of no question";
        EXPECT_TRUE(closed.insert(current).second) << "answers split";
        EXPECT_GE(count, 3);
        EXPECT_LE(count, 4);
        EXPECT_EQ(right, 1);
    };
    for (const auto& a : answers) {
        const int id = a.at("IqQuestionId").get<int>();
        // A new id closes the previous group before the counters are reset; in the other order
        // finish would judge zeros.
        if (id != current) {
            finish();
            current = id, count = 0, right = 0;
        }
        ++count;
        // The comparison is evaluated first, so a row adds 1 when its Answer is exactly 1 and 0
        // otherwise.
        right += a.at("Answer").get<int>() == 1;
    }
    // No row follows the last group to close it, so it is closed here.
    finish();
    // finish catches answers without a question; comparing the sets also catches a question
    // without answers.
    EXPECT_EQ(closed, ids) << "every question has answers";

    // Hints: each names a question that offers one; each hinted question has one.
    std::set<std::string> hinted;
    // Hints refer to questions by picture name, not by id, which is why the pictures had to be
    // unique above.
    for (const auto& q : questions)
        if (q.at("have_hint").get<double>() == 1) hinted.insert(q.at("image_name").get<std::string>());
    std::set<std::string> keys;
    for (const auto& h : hints) {
        const std::string key = h.at("KeyImage").get<std::string>();
        EXPECT_TRUE(hinted.count(key)) << key;
        EXPECT_TRUE(keys.insert(key).second) << key;
        for (const char* text : {"hintEn", "hintRu", "hintPt"})
            EXPECT_FALSE(h.at(text).get<std::string>().empty());
    }
    // The loop has shown that each key is a hinted question; equality adds that no hinted question
    // was left without its hint.
    EXPECT_EQ(keys, hinted);

    // And the game reads them all.
    lp::Assets::SetRoot(lp::Assets::Locate());
    LoadIQData::GetAllIqData();
    EXPECT_EQ(Pool().IQQuestionData.Count(), 30u);
    // The answer map is keyed by question, so its count is 30 groups and not the number of answer
    // rows.
    EXPECT_EQ(Pool().IQAnswerData.Count(), 30u);
    EXPECT_EQ(Pool().IQHintsData.Count(), hints.size());
}

// Has no texts and no have_hint, and the loader still accepts it, so these columns are optional
// when loading even though the shipped tables must have them.
const char* kTwoQuestions =
    R"([{"id":1,"image_name":"a","solution_seconds_max":60,"points":120},
        {"id":2,"image_name":"b","solution_seconds_max":60,"points":120}])";

// The right answer sits second for question 1 and first for question 2, so a loader that reordered
// a group or mixed two groups would be noticed.
TEST(IQPool, AnswersGroupByTheirQuestionInTableOrder) {
    ASSERT_TRUE(LoadIQData::GetQuestionData(kTwoQuestions));
    ASSERT_TRUE(LoadIQData::GetAnswerBtnData(
        R"([{"IqQuestionId":1,"ImageName":"a","Answer":0},{"IqQuestionId":1,"ImageName":"b","Answer":1},
            {"IqQuestionId":2,"ImageName":"c","Answer":1},{"IqQuestionId":2,"ImageName":"d","Answer":0},
            {"IqQuestionId":2,"ImageName":"e","Answer":0}])"));
    const auto* first = Pool().IQAnswerData.Find(1);
    const auto* second = Pool().IQAnswerData.Find(2);
    ASSERT_TRUE(first && second);
    // The size must be asserted before indexing, since reading past the end of the group would be
    // undefined.
    ASSERT_EQ(first->size(), 2u);
    EXPECT_EQ((*first)[1].ImageName, "b");
    EXPECT_EQ((*first)[1].Answer, 1);
    ASSERT_EQ(second->size(), 3u);
    EXPECT_EQ((*second)[0].Answer, 1);
}

// The hint for b fits questions 2 and 3 and goes to 2. The hint for x fits none and stops the
// reading, so the valid hint for a behind it is lost and one hint remains.
TEST(IQPool, AHintWithoutItsQuestionEndsTheHintsThereAndTheFirstOfTwoNamesOwnsIt) {
    ASSERT_TRUE(LoadIQData::GetQuestionData(
        R"([{"id":1,"image_name":"a"},{"id":2,"image_name":"b"},{"id":3,"image_name":"b"}])"));
    LoadIQData::GetIQHintsData(
        R"([{"KeyImage":"b","hintEn":"second"},{"KeyImage":"x","hintEn":"lost"},{"KeyImage":"a","hintEn":"after"}])");
    ASSERT_EQ(Pool().IQHintsData.Count(), 1u);
    ASSERT_NE(Pool().IQHintsData.Find(2), nullptr) << "the first question with that picture";
    EXPECT_EQ(Pool().IQHintsData.Find(2)->hintEn, "second");
    EXPECT_EQ(Pool().IQHintsData.Find(1), nullptr) << "hints after the bad one are not read";
}

// A refused table must change neither map. Both hold two entries beforehand, so a loader that
// cleared or filled them before it had checked the whole table would show up in the counts.
TEST(IQPool, ATableThatRepeatsAKeyOrIsNoArrayLeavesTheMapsAsTheyWere) {
    ASSERT_TRUE(LoadIQData::GetQuestionData(kTwoQuestions));
    ASSERT_TRUE(
        LoadIQData::GetAnswerBtnData(R"([{"IqQuestionId":1,"Answer":1},{"IqQuestionId":2,"Answer":1}])"));
    const struct {
        const char* name;
        // The question and answer loaders share this signature, so one set of rows can drive both.
        bool (*load)(std::string_view);
        const char* table;
    } rows[] = {
        {"repeated question id", LoadIQData::GetQuestionData, R"([{"id":5},{"id":5}])"},
        {"question table not JSON", LoadIQData::GetQuestionData, "[{"},
        {"split answers", LoadIQData::GetAnswerBtnData,
         R"([{"IqQuestionId":1,"Answer":1},{"IqQuestionId":2,"Answer":1},{"IqQuestionId":1,"Answer":0}])"},
        {"answer table an object", LoadIQData::GetAnswerBtnData, R"({"IqQuestionId":1})"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(row.load(row.table));
        EXPECT_EQ(Pool().IQQuestionData.Count(), 2u);
        EXPECT_EQ(Pool().IQAnswerData.Count(), 2u);
    }
    // Hints behave differently from the other two tables: a repeated key also returns false, but
    // the hint map ends up empty instead of keeping entries.
    EXPECT_FALSE(LoadIQData::GetIQHintsData(R"([{"KeyImage":"a"},{"KeyImage":"a"}])"));
    EXPECT_EQ(Pool().IQHintsData.Count(), 0u) << "two hints for one question leave none";
}

}  // namespace
