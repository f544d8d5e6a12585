// "getUserSkills": empty until a character is bound, then the character's starting lifestyles as
// finished, active trainings; another player's trainings never show. Studies: start, seconds to
// go, end (repeats accepted, -33 before a start), the one active lifestyle per category, and the
// lifestyle and skill catalogues.
#include "OpsFixture.h"

namespace {

using lpserver::testing::OpsTest;
using nlohmann::json;

class SkillTrainingOps : public OpsTest {};

TEST_F(SkillTrainingOps, StartingLifestylesBecomeTheTrainingsOfTheBoundCharacter) {
    std::string uid = NewGuest();
    std::string other = NewGuest();
    // An unknown uid is an error, while a known player without a character gets status 1 and an
    // empty list.
    EXPECT_EQ(Status("getUserSkills", {{"uid", "nobody"}}), -1);
    json before = Call("getUserSkills", {{"uid", uid}});
    EXPECT_EQ(before["status"], 1);
    EXPECT_TRUE(before["data"].empty());

    ASSERT_EQ(Status("setUserCharacterID", {{"uid", uid}, {"character_id", "3"}}), 1);
    json after = Call("getUserSkills", {{"uid", uid}});
    ASSERT_EQ(after["status"], 1);
    ASSERT_EQ(after["data"].size(), 6u);

    // The same lifestyles, with the same effects, as the character's rows in the catalogue.
    json catalogue = Call("getCharacterLifestyles")["data"];
    // The catalogue lists the rows of several characters, so those of character 3 are picked out
    // first. The comparison then goes index by index, which means the trainings must come in the
    // catalogue's order too.
    std::vector<json> expected;
    for (const json& row : catalogue)
        if (row["character_id"] == 3) expected.push_back(row);
    // Both lists are now known to hold 6 rows, so the loop can index either one with i.
    ASSERT_EQ(expected.size(), 6u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const json& training = after["data"][i];
        EXPECT_EQ(training["lifestyle_id"], expected[i]["lifestyle_id"]);
        EXPECT_EQ(training["category_id"], expected[i]["lifestyle_category_id"]);
        EXPECT_DOUBLE_EQ(training["money"].get<double>(), expected[i]["lifestyle_money"].get<double>());
        EXPECT_NEAR(training["health"].get<double>(), expected[i]["lifestyle_health"].get<double>(), 1e-6);
        EXPECT_NEAR(training["free_time"].get<double>(), expected[i]["lifestyle_free_time"].get<double>(),
                    1e-6);
        // A starting lifestyle needs no study: it is in use at once and already carries an end.
        EXPECT_EQ(training["active"], 1);
        EXPECT_FALSE(training["training_end"].get<std::string>().empty());
    }

    // A second bind is refused and books nothing more; the other player has none.
    EXPECT_EQ(Status("setUserCharacterID", {{"uid", uid}, {"character_id", "2"}}), -27);
    EXPECT_EQ(Call("getUserSkills", {{"uid", uid}})["data"].size(), 6u);
    EXPECT_TRUE(Call("getUserSkills", {{"uid", other}})["data"].empty());
}

}  // namespace

namespace {

using lpserver::testing::OpsTest;
using nlohmann::json;

// Helpers for studies: Bound makes a player whose character gives a table of lifestyles, and Row
// reads one lifestyle back through the public list, so each check sees what the game would
// receive.
class SkillStudyOps : public OpsTest {
 protected:
    // The check is an EXPECT because a gtest ASSERT returns without a value and cannot stand in a
    // function that returns a string. After a failed bind the uid is still returned and the later
    // checks fail as well.
    std::string Bound(int character) {
        std::string uid = NewGuest();
        EXPECT_EQ(Status("setUserCharacterID", {{"uid", uid}, {"character_id", std::to_string(character)}}),
                  1);
        return uid;
    }
    json Row(const std::string& uid, int lifestyle) {
        // The answer is kept in a named variable because the loop walks a part of it. Looping
        // straight over Call(...)["data"] would leave the range pointing into a destroyed
        // temporary. A lifestyle without a row comes back as a JSON null, which callers can tell
        // by is_object().
        const json answer = Call("getUserSkills", {{"uid", uid}});
        for (const json& row : answer["data"])
            if (row["lifestyle_id"] == lifestyle) return row;
        return nullptr;
    }
};

TEST_F(SkillStudyOps, AStudyRunsEndsAndCarriesTheCharactersEffectsAndTheSecondsToGo) {
    const std::string uid = Bound(2);
    // Before a start: the end, the seconds and the choice have no row.
    EXPECT_EQ(Status("completeUserSkill", {{"uid", uid}, {"lifestyle_id", "2"}}), -33);
    EXPECT_EQ(
        Status("setUserSkillSecondsPassed", {{"uid", uid}, {"lifestyle_id", "2"}, {"seconds_passed", "5"}}),
        -33);
    // Choosing a skill that has no row answers 0, not the -33 of the two calls above.
    EXPECT_EQ(Status("setUserSkillActive", {{"uid", uid}, {"lifestyle_id", "2"}}), 0);

    ASSERT_EQ(Status("startUserSkill", {{"uid", uid}, {"lifestyle_id", "2"}}), 1);
    // A resent start has to answer 1 like the first, so a client that lost the answer can repeat
    // the request.
    EXPECT_EQ(Status("startUserSkill", {{"uid", uid}, {"lifestyle_id", "2"}}), 1) << "a resent start";
    json row = Row(uid, 2);
    // Stops here if the start made no row, since the field checks below would only repeat that
    // failure.
    ASSERT_TRUE(row.is_object());
    // The expected study time and money come from the list for character 2 and not from fixed
    // numbers, because the effects of a lifestyle belong to the character. If lifestyle 2 were not
    // listed, skill would stay null and the comparisons would fail.
    json skill;
    const json skills = Call("getLifestylesAvailableToCharacter", {{"character_id", "2"}});
    for (const json& candidate : skills["data"])
        if (candidate["lifestyle_id"] == 2) skill = candidate;
    EXPECT_EQ(row["study_time"], skill["study_time"]);
    EXPECT_NEAR(row["money"].get<double>(), skill["money"].get<double>(), 1e-6);
    EXPECT_EQ(row["category_id"], 1);
    EXPECT_EQ(row["name_en"], "Home cooking");
    EXPECT_EQ(row["icon_name"], "home_cooking");
    EXPECT_FALSE(row["training_begin"].get<std::string>().empty());
    // A running study is told by a begin with an empty end, and it is not active. It can be chosen
    // only after completeUserSkill has set the end.
    EXPECT_EQ(row["training_end"], "");
    EXPECT_EQ(row["active"], 0);
    EXPECT_EQ(Status("setUserSkillActive", {{"uid", uid}, {"lifestyle_id", "2"}}), 0) << "still running";

    // The seconds still to go are kept within the training's time: below 0 once it ran out.
    const int studySeconds = skill["study_time"].get<int>() * 60;
    // Reports outside the range are accepted with status 1 and clamped, not refused: 90 is kept,
    // -30 and the smallest 32-bit value become 0, and 999999999 becomes the whole study time.
    const struct {
        std::string sent;
        int kept;
    } reports[] = {{"90", 90}, {"-30", 0}, {"999999999", studySeconds}, {"-2147483648", 0}};
    for (const auto& report : reports) {
        ASSERT_EQ(Status("setUserSkillSecondsPassed",
                         {{"uid", uid}, {"lifestyle_id", "2"}, {"seconds_passed", report.sent}}),
                  1);
        EXPECT_EQ(Row(uid, 2)["seconds_passed"], report.kept) << report.sent;
    }
    ASSERT_EQ(Status("completeUserSkill", {{"uid", uid}, {"lifestyle_id", "2"}}), 1);
    // The end is read before the repeat, so that the last check can show that a resent end answers
    // 1 and leaves the stored moment as it was.
    const std::string end = Row(uid, 2)["training_end"];
    EXPECT_FALSE(end.empty());
    EXPECT_EQ(Status("completeUserSkill", {{"uid", uid}, {"lifestyle_id", "2"}}), 1) << "a resent end";
    EXPECT_EQ(Row(uid, 2)["training_end"], end);
}

TEST_F(SkillStudyOps, ChoosingAFinishedSkillLeavesItTheOnlyActiveOneOfItsCategory) {
    // Character 2 starts with lifestyle 1 active in the category that lifestyle 2 shares, and with
    // lifestyle 5 in another. That gives one row that must be switched off and one that must be
    // left alone.
    const std::string uid = Bound(2);
    ASSERT_EQ(Status("startUserSkill", {{"uid", uid}, {"lifestyle_id", "2"}}), 1);
    ASSERT_EQ(Status("completeUserSkill", {{"uid", uid}, {"lifestyle_id", "2"}}), 1);
    ASSERT_EQ(Status("setUserSkillActive", {{"uid", uid}, {"lifestyle_id", "2"}}), 1);
    EXPECT_EQ(Row(uid, 2)["active"], 1);
    EXPECT_EQ(Row(uid, 1)["active"], 0) << "fast food was the category's starting lifestyle";
    EXPECT_EQ(Row(uid, 5)["active"], 1) << "other categories keep theirs";
    // Back to the starting one.
    ASSERT_EQ(Status("setUserSkillActive", {{"uid", uid}, {"lifestyle_id", "1"}}), 1);
    EXPECT_EQ(Row(uid, 1)["active"], 1);
    EXPECT_EQ(Row(uid, 2)["active"], 0);
}

TEST_F(SkillStudyOps, BadFormsAndLifestylesOutsideTheCharactersTableAreRefused) {
    const std::string uid = Bound(3);
    const std::string unbound = NewGuest();
    // The cases are, in order: an unknown player, an id that is no number, an id outside the
    // table, a player without a character, a missing lifestyle_id, missing seconds, and an unknown
    // player choosing a skill. They share status -1, unlike the -33 and 0 given to well-formed
    // requests that come too early.
    const struct {
        const char* method;
        std::vector<std::pair<std::string, std::string>> fields;
        int status;
    } cases[] = {
        {"startUserSkill", {{"uid", "nobody"}, {"lifestyle_id", "2"}}, -1},
        {"startUserSkill", {{"uid", uid}, {"lifestyle_id", "x"}}, -1},
        {"startUserSkill", {{"uid", uid}, {"lifestyle_id", "99"}}, -1},
        {"startUserSkill", {{"uid", unbound}, {"lifestyle_id", "2"}}, -1},
        {"completeUserSkill", {{"uid", uid}}, -1},
        {"setUserSkillSecondsPassed", {{"uid", uid}, {"lifestyle_id", "2"}}, -1},
        {"setUserSkillActive", {{"uid", "nobody"}, {"lifestyle_id", "2"}}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        // The form is built field by field from the case, so a field can be left out altogether.
        // An answer without a status reads as -999, which no case expects, so it fails instead of
        // passing by chance.
        lp::Form form;
        form.Add("method", c.method);
        for (const auto& [name, value] : c.fields) form.Add(name, value);
        EXPECT_EQ(json::parse(PostBody(form).second).value("status", -999), c.status);
    }
}

TEST_F(SkillStudyOps, TheCataloguesAnswerTheBuiltInCopies) {
    const json lifestyles = Call("getLifestyles");
    ASSERT_EQ(lifestyles["status"], 1);
    EXPECT_EQ(lifestyles["data"].size(), 24u);
    // Each playable character has an entry for all 24 lifestyles, the same number as the general
    // catalogue.
    for (const char* character : {"2", "3", "4"}) {
        const json skills = Call("getLifestylesAvailableToCharacter", {{"character_id", character}});
        EXPECT_EQ(skills["status"], 1);
        EXPECT_EQ(skills["data"].size(), 24u) << character;
    }
    // The ids just outside 2 to 4 and a text that is no number are refused, not answered with an
    // empty list.
    for (const char* character : {"1", "5", "x"})
        EXPECT_EQ(Status("getLifestylesAvailableToCharacter", {{"character_id", character}}), -1)
            << character;
}

}  // namespace
