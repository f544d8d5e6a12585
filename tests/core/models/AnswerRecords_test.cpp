// Answer records: reading by exact field name with defaults, the texts-typed fields, client
// fields in stored copies, the record operations, and the built-in copies matching the records.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/models/ACategoryProgress.h"
#include "core/models/ACountStagesModel.h"
#include "core/models/AchievementsUserModel.h"
#include "core/models/AppearancesModel.h"
#include "core/models/ButtonsStatusesModel.h"
#include "core/models/CharacterLevelModel.h"
#include "core/models/CharacterLifestylesModel.h"
#include "core/models/FactoryQualificationsExperienceModel.h"
#include "core/models/GameSettingsModel.h"
#include "core/models/MCTrainingModel.h"
#include "core/models/QuestsAvailableToUser.h"
#include "core/models/ResponsePlayerAssetModel.h"
#include "core/models/ResponseUserObituary.h"
#include "core/models/ResponseVacanciesDataModel.h"
#include "core/models/SkillTraningModel.h"
#include "core/models/UserEProgramsModel.h"
#include "core/models/UserHRRecordsModel.h"
#include "core/models/UserProfileModel.h"
#include "platform/services/Culture.h"
#include "platform/services/IClock.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"

namespace {

using nlohmann::json;

// Counts the warnings written while it lives.
class WarningCount {
 public:
    // Registered in the body, when lines_ has already been built. The listener keeps this object's
    // address, so the object must stay where it is until the destructor removes the listener.
    WarningCount() {
        id_ = lp::Log::AddListener([this](lp::LogType type, const std::string& line) {
            if (type == lp::LogType::Warning) lines_.push_back(line);
        });
    }
    ~WarningCount() { lp::Log::RemoveListener(id_); }
    size_t count() const { return lines_.size(); }
    const std::vector<std::string>& lines() const { return lines_; }

 private:
    int id_;
    std::vector<std::string> lines_;
};

// Reads a record into a fresh value and marks the test as failed if the reader refuses it. Fields
// of a wrong type do not count as refusal: they keep their defaults and the read still succeeds,
// so tests check them one by one.
template <class T>
T Parse(const json& j) {
    T out{};
    EXPECT_TRUE(lp::ReadRecord(j, out));
    return out;
}

TEST(AnswerRecords, MissingNullUnknownAndWrongTypedFieldsKeepDefaults) {
    WarningCount warnings;
    auto answer = Parse<ResponsePlayerAssetModel>(json::parse(R"({
      "status": 1,
      "extra": {"a": [1, 2]},
      "data": {"id": 7, "uid": "abc", "nickname": null, "money": "100", "diamonds": 5.0,
               "health": 52.5, "character_id": 3, "unknown_field": true}})"));
    EXPECT_EQ(answer.status, 1);
    ASSERT_TRUE(answer.data);
    EXPECT_EQ(answer.data->id, 7);
    EXPECT_EQ(answer.data->uid, "abc");
    EXPECT_EQ(answer.data->nickname, "");  // null
    EXPECT_EQ(answer.data->email, "");     // missing
    EXPECT_EQ(answer.data->money, 0);      // a text where an int is declared
    EXPECT_EQ(answer.data->diamonds, 5);   // a whole number written as 5.0
    EXPECT_EQ(answer.data->health, 0);     // a fraction where an int is declared
    EXPECT_EQ(answer.data->character_id, 3);
    // The two are the text given for money and the fraction given for health. The null, the absent
    // email, the unknown fields and 5.0 for an int all pass without a warning. Counted here,
    // before the later reads can add more.
    EXPECT_EQ(warnings.count(), 2u);
    // The client-side data tells a missing value from the empty text.
    EXPECT_FALSE(answer.data->clientside_data.has_value());
    auto blank =
        Parse<ResponsePlayerAssetModel>(json::parse(R"({"status":1,"data":{"clientside_data":""}})"));
    ASSERT_TRUE(blank.data);
    // An empty text in the answer gives a value that is present and empty, while the absent field
    // above gives no value. Comparing with an optional keeps the two apart.
    EXPECT_EQ(blank.data->clientside_data, std::optional<std::string>(""));

    // A "data" of the wrong shape leaves the fresh record.
    auto wrongShape = Parse<CharacterLevelModel>(json::parse(R"({"status":1,"data":{"x":1}})"));
    // The fields are read independently: the object found where a list is declared is dropped, but
    // the status beside it is still taken.
    EXPECT_EQ(wrongShape.status, 1);
    EXPECT_TRUE(wrongShape.data.empty());
}

TEST(AnswerRecords, FieldsTypedAsTextsStayTexts) {
    WarningCount warnings;
    auto quests = Parse<QuestsAvailableToUser>(json::parse(R"({"status":1,"data":[
      {"quest_id": 4, "user_quest_id": "17", "reward_is_received": "0"},
      {"quest_id": 5, "user_quest_id": 18, "reward_is_received": 0},
      {"quest_id": 6, "reward_is_received": null},
      {"quest_id": 7, "reward_is_received": "1"},
      {"quest_id": 8, "reward_is_received": " 0"}]})"));
    ASSERT_EQ(quests.data.size(), 5u);
    EXPECT_EQ(quests.data[0].user_quest_id, "17");
    EXPECT_EQ(quests.data[1].user_quest_id, "");  // an int where the record has a text
    // Both come from quest 5, where user_quest_id and reward_is_received are ints. The null in
    // quest 6 and the fields left out elsewhere add none.
    EXPECT_EQ(warnings.count(), 2u);

    // The check looks at the record passed in, so an empty probe is enough to call it on.
    const QuestsAvailableToUser::Data probe;
    // Only the exact text "0" gives true. The int 0 of quest 5 was dropped on reading and left an
    // empty text, null does the same, and " 0" fails because the blank is not trimmed.
    const bool expected[] = {true, false, false, false, false};
    for (size_t i = 0; i < quests.data.size(); ++i)
        EXPECT_EQ(probe.CheckRewardReceived(quests.data[i]), expected[i]) << quests.data[i].quest_id;

    auto hr = Parse<UserHRRecordsModel>(
        json::parse(R"({"status":1,"data":[{"company_id":"12","fqualification_id":3,"step_ladder":2}]})"));
    // company_id is a text in this record but an int in the vacancy record below, so the two
    // cannot be compared without converting.
    EXPECT_EQ(hr.data[0].company_id, "12");
    // The three optional ints are neither read nor written.
    EXPECT_FALSE(hr.data[0].fqualification_id.has_value());
    // step_ladder was 2 in the input, yet the written record does not even have the key.
    EXPECT_FALSE(lp::WriteRecord(hr.data[0]).contains("step_ladder"));
    auto vacancies = Parse<ResponseVacanciesDataModel>(json::parse(R"({"data":[{"company_id":12}]})"));
    EXPECT_EQ(vacancies.data[0].company_id, 12);
}

TEST(AnswerRecords, ObituaryIsAFlatObject) {
    auto obituary = Parse<ResponseUserObituary>(json::parse(
        R"({"status": -1, "money": 500, "max_money": 900, "lifetime": "125", "players_percentage": 42.5})"));
    // The values stand next to status at the top level instead of inside a data object, and a
    // status of -1 does not stop them from being read.
    EXPECT_EQ(obituary.money, 500);
    EXPECT_EQ(obituary.max_money, 900);
    EXPECT_EQ(obituary.lifetime, "125");
    EXPECT_FLOAT_EQ(obituary.players_percentage, 42.5f);
    // The record has no status of its own, so writing it back does not give the whole answer
    // again.
    EXPECT_FALSE(lp::WriteRecord(obituary).contains("status"));
}

TEST(AnswerRecords, WritingKeepsDeclarationOrderAndNesting) {
    GameSettingsModel settings;
    // An absent data record is written as an explicit null, not left out.
    EXPECT_EQ(json::parse(lp::RecordToText(settings)), json::parse(R"({"status":0,"data":null})"));
    settings.data.emplace().server_settings.emplace().current_timestamp.push_back({"2024-01-15 12:00:00"});
    json written = json::parse(lp::RecordToText(settings));
    // The same name occurs at two levels: a list called current_timestamp whose rows each have a
    // current_timestamp field.
    EXPECT_EQ(written["data"]["server_settings"]["current_timestamp"][0]["current_timestamp"],
              "2024-01-15 12:00:00");
    // Comparing parsed objects says nothing about key order, so the first and last keys are
    // checked directly. Sorted by name, current_timestamp would come before reg_bonus_diamonds;
    // finding it last shows that declaration order is kept.
    auto keys = lp::WriteRecord(*settings.data->server_settings);
    EXPECT_EQ(keys.begin().key(), "reg_bonus_diamonds");
    EXPECT_EQ((--keys.end()).key(), "current_timestamp");

    UserProfileModel profile;
    profile.data.emplace().achievements.push_back({});
    profile.data->achievements[0].achievement_id = 9;
    auto back = Parse<UserProfileModel>(json::parse(lp::RecordToText(profile)));
    ASSERT_TRUE(back.data);
    // The profile was never set, so it is written as empty and must come back as absent, not as a
    // record full of defaults.
    EXPECT_FALSE(back.data->profile);
    EXPECT_EQ(back.data->achievements.at(0).achievement_id, 9);
}

// Each stored copy keeps the client's own bookkeeping fields as written.
TEST(AnswerRecords, ClientFieldsSurviveAStoredCopy) {
    // Writes a record, reads it into a fresh one and writes that again. Equal texts mean that no
    // written field was lost or changed on the way. The parsed text is returned so that the caller
    // can check the exact key a field is stored under.
    auto roundTrip = [](const auto& record) {
        using T = std::remove_cvref_t<decltype(record)>;
        auto text = lp::RecordToText(record);
        T back{};
        EXPECT_TRUE(lp::ReadRecord(json::parse(text), back));
        EXPECT_EQ(lp::RecordToText(back), text);
        return json::parse(text);
    };
    ACategoryProgress::Data progress;
    // Each field tested here is set to something other than its default, as a field that was lost
    // in reading would otherwise look the same as one that was kept.
    progress.IsSaveServer = true;
    EXPECT_EQ(roundTrip(progress)["IsSaveServer"], true);
    UserEProgramsModel::Data program;
    program.is_save_server_element = true;
    EXPECT_EQ(roundTrip(program)["is_save_server_element"], true);
    ResponseVacanciesDataModel::Data vacancy;
    vacancy.isEndEducation = true;
    EXPECT_EQ(roundTrip(vacancy)["isEndEducation"], true);
    FactoryQualificationsExperienceModel::Data step;
    step.vacancyId = 12;
    // Stored key names follow the field names exactly, camel case included, so renaming a field
    // would make existing stored copies lose its value.
    EXPECT_EQ(roundTrip(step)["vacancyId"], 12);
    ACountStagesModel::Data stage;
    stage.user_achievement_count = 4;
    stage.IsSaveServer = true;
    json s = roundTrip(stage);
    EXPECT_EQ(s["user_achievement_count"], 4);
    EXPECT_EQ(s["IsSaveServer"], true);
    AchievementsUserModel::Data earned;
    earned.IsSaveServer = true;
    EXPECT_EQ(roundTrip(earned)["IsSaveServer"], true);
    QuestsAvailableToUser::Data quest;
    quest.is_not_next_to_quest_id = true;
    EXPECT_EQ(roundTrip(quest)["is_not_next_to_quest_id"], true);
    SkillTraningModel::Data skill;
    skill.is_save_server_element = true;
    EXPECT_EQ(roundTrip(skill)["is_save_server_element"], true);
    MCTrainingModel::Data mclass;
    mclass.is_save_server_element = true;
    EXPECT_EQ(roundTrip(mclass)["is_save_server_element"], true);
}

TEST(AnswerRecords, TrainingBeginAndEndTests) {
    const struct {
        const char* begin;
        const char* end;
        bool begun;
        bool ended;
    } rows[] = {
        {"", "", false, false},
        {"26.12.2024 7:41:05", "   ", true, false},
        {"+", "+", true, true},
        {" \t", "x", false, true},
    };
    // A training has begun or ended when its text holds anything other than white space. The text
    // is not parsed as a date: "+" counts as much as a full timestamp, while three blanks or a
    // blank and a tab count as nothing.
    for (const auto& row : rows) {
        SkillTraningModel::Data skill;
        skill.training_begin = row.begin;
        skill.training_end = row.end;
        EXPECT_EQ(skill.is_training_begin(), row.begun) << row.begin;
        EXPECT_EQ(skill.is_training_end(), row.ended) << row.end;
        MCTrainingModel::Data mclass;
        mclass.training_begin = row.begin;
        mclass.training_end = row.end;
        EXPECT_EQ(mclass.is_training_begin(), row.begun);
        EXPECT_EQ(mclass.is_training_end(), row.ended);
        // This record is checked for its end only.
        UserEProgramsModel::Data program;
        program.training_end = row.end;
        EXPECT_EQ(program.is_training_end(), row.ended);
    }
}

TEST(AnswerRecords, EndTrainingStampsTheLocalTimeInTheCurrentCulture) {
    // A fixed clock makes the stamp predictable; it must be installed before EndTraining is
    // called.
    auto clock = std::make_shared<lp::ManualClock>(*lp::DateTime::FromParts(2024, 12, 26, 7, 41, 5));
    lp::Services::SetClock(clock);
    const lp::Culture& before = lp::Culture::Current();
    lp::Culture::SetCurrent(lp::Culture::RuRU());
    SkillTraningModel::Data skill;
    skill.EndTraining();
    // The Russian culture writes the day first and the hour without a leading zero, so 7:41:05 is
    // not 07:41:05. Under another current culture the same moment would give a different text.
    EXPECT_EQ(skill.training_end, "26.12.2024 7:41:05");
    UserEProgramsModel::Data program;
    program.eprogram_id = 3;
    program.training_seconds = 90;
    program.EndTraining();
    EXPECT_EQ(program.training_end, "26.12.2024 7:41:05");
    // Seen through the interface that the timers read: the id is eprogram_id and the time left is
    // training_seconds, 90 as 90.0. Stamping the end has not reset the seconds.
    const IArrayTimeElement& element = program;
    EXPECT_EQ(element.IdElement(), 3);
    EXPECT_DOUBLE_EQ(element.EndTime(), 90.0);
    // Culture and services are shared by the whole process, so both are put back for the tests
    // that follow.
    lp::Culture::SetCurrent(before);
    lp::Services::Reset();
}

std::string ReadAsset(const std::string& relative) {
    // Opened as binary so that the bytes arrive unchanged. A file that cannot be opened gives an
    // empty text, which json::parse then rejects with an exception, so a wrong path fails the test
    // instead of passing with no rows.
    std::ifstream in(std::string(LIFEPATH_ASSETS_DIR) + "/" + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The server answers these rows as they are, so each must be exactly its record: every field
// declared, of the declared type.
template <class Row>
void ExpectRowsMatchRecord(const std::string& file) {
    json parsed = json::parse(ReadAsset(file));
    // The rows may be the whole file or sit under "Items". If that key is absent, indexing yields
    // null and the array check below fails.
    json rows = parsed.is_array() ? parsed : parsed["Items"];
    ASSERT_TRUE(rows.is_array()) << file;
    // Without this an empty list would skip the loop and pass. A failed ASSERT leaves only this
    // helper, so the remaining files are still checked.
    ASSERT_FALSE(rows.empty()) << file;
    WarningCount warnings;
    for (const json& row : rows) {
        Row record{};
        ASSERT_TRUE(lp::ReadRecord(row, record)) << file;
        // Writing the record back and comparing finds differences in both directions: a field the
        // record lacks disappears from the output, and a field the file lacks appears with its
        // default. Key order does not matter here.
        EXPECT_EQ(json::parse(lp::RecordToText(record)), row) << file;
    }
    // The first warning is shown to point at the field concerned; the condition avoids indexing an
    // empty list when there is none.
    EXPECT_EQ(warnings.count(), 0u) << file << ": " << (warnings.count() ? warnings.lines()[0] : "");
}

TEST(AnswerRecords, BuiltInCopiesMatchTheirRecords) {
    ExpectRowsMatchRecord<CharacterLevelModel::Data>("data/CharacterLevels.json");
    ExpectRowsMatchRecord<AppearancesModel::Data>("data/Appearances.json");
    ExpectRowsMatchRecord<CharacterLifestylesModel::Data>("data/CharacterLifestyles.json");
    ExpectRowsMatchRecord<ButtonsStatusesModel::Data>("data/ButtonsStatuses.json");
}

}  // namespace
