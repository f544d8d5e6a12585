// The master-class operations as the game uses them: the catalogue by character and level band,
// and a player's level that starts, reports its seconds and ends; repeats answer the same.
#include "OpsFixture.h"

namespace {

using lpserver::testing::OpsTest;
using nlohmann::json;

class MasterClassOps : public OpsTest {
 protected:
    // A guest bound to a character.
    std::string Player(int character) {
        std::string uid = NewGuest();
        // Set directly in the store, so these tests need no operation that picks a character.
        db().Run("UPDATE users SET character_id = ? WHERE uid = ?", character, uid);
        return uid;
    }
    // Covers the methods that need just a player and a level; the level is text so that bad ids
    // can be sent.
    int Op(const std::string& method, const std::string& uid, const std::string& level) {
        return Status(method, {{"uid", uid}, {"mclass_level_id", level}});
    }
};

TEST_F(MasterClassOps, TheCatalogueByCharacterAndBand) {
    struct Case {
        std::string character, from, to;  // to "" = no field
        int status;
        std::size_t rows;
        // Bounds on the opening level of the rows returned. Where the band has no upper end, 1000
        // stands in for it.
        int minOpens, maxOpens;
    };
    // An unknown character or a band past the last level is a valid question with an empty list,
    // status 1. An empty or non-numeric field answers -1. An upper bound of -1 means no upper
    // bound, as leaving the field out does.
    const Case cases[] = {
        // Both bounds included: the level-2 row opening at 15 is in the first two bands.
        {"2", "1", "15", 1, 7, 1, 15},    {"2", "15", "30", 1, 7, 15, 30}, {"2", "30", "", 1, 6, 30, 1000},
        {"3", "1", "-1", 1, 18, 1, 1000}, {"9", "1", "15", 1, 0, 0, 0},    {"2", "41", "", 1, 0, 0, 0},
        {"", "1", "15", -1, 0, 0, 0},     {"2", "x", "15", -1, 0, 0, 0},   {"2", "1", "y", -1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character + " " + c.from + "-" + c.to);
        // An empty upper bound leaves the field out altogether, which is not the same request as
        // sending it empty.
        json answer = c.to.empty()
                          ? Call("getMasterClassesAvailableToCharacter",
                                 {{"character_id", c.character}, {"character_level_id_from", c.from}})
                          : Call("getMasterClassesAvailableToCharacter", {{"character_id", c.character},
                                                                          {"character_level_id_from", c.from},
                                                                          {"character_level_id_to", c.to}});
        ASSERT_EQ(answer["status"], c.status);
        // Refused cases end here, as their answers are not expected to hold rows.
        if (c.status != 1) continue;
        ASSERT_TRUE(answer["data"].is_array());
        EXPECT_EQ(answer["data"].size(), c.rows);
        for (const json& row : answer["data"]) {
            EXPECT_GE(row["opens_character_level_id"].get<int>(), c.minOpens);
            EXPECT_LE(row["opens_character_level_id"].get<int>(), c.maxOpens);
        }
    }
}

TEST_F(MasterClassOps, ALevelStartsCountsAndEndsAndRepeatsChangeNothing) {
    const std::string uid = Player(2);
    struct Step {
        const char* method;
        const char* level;
        int status;
    };
    // One player goes through these in order, so each answer depends on the steps before it.
    // Reporting or completing comes first to show that both need a started level; the later
    // repeats show that starting or completing twice is no error.
    const Step steps[] = {
        {"setUserMasterClassSecondsPassed", "201", -33},  // never started
        {"completeUserMasterClass", "201", -33},
        {"startUserMasterClass", "301", -1},  // another character's level
        {"startUserMasterClass", "999", -1},
        {"startUserMasterClass", "abc", -1},
        {"startUserMasterClass", "201", 1},
        {"startUserMasterClass", "201", 1},
        {"completeUserMasterClass", "201", 1},
        {"completeUserMasterClass", "201", 1},
        {"startUserMasterClass", "201", 1},  // finished: still 1, and it stays finished
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.method) + " " + step.level);
        // This method takes one more field than Op sends. Without it the request could be refused
        // for the missing seconds and not for the level that was never started.
        if (std::string(step.method) == "setUserMasterClassSecondsPassed")
            EXPECT_EQ(
                Status(step.method, {{"uid", uid}, {"mclass_level_id", step.level}, {"seconds_passed", "5"}}),
                step.status);
        else
            EXPECT_EQ(Op(step.method, uid, step.level), step.status);
    }
    EXPECT_EQ(Op("startUserMasterClass", "nobody", "201"), -1);
    EXPECT_EQ(Status("getUserMasterClasses", {{"uid", "nobody"}}), -1);

    json rows = Call("getUserMasterClasses", {{"uid", uid}});
    ASSERT_EQ(rows["status"], 1);
    // Three accepted starts and two completions still make one row.
    ASSERT_EQ(rows["data"].size(), 1u);
    const json& row = rows["data"][0];
    EXPECT_EQ(row["mclass_level_id"], 201);
    EXPECT_EQ(row["mclass_level_acronym"], "healthy_fast_food_01");
    EXPECT_EQ(row["mclass_acronym"], "healthy_fast_food");
    EXPECT_EQ(row["lifestyle_id"], 1);
    EXPECT_EQ(row["experience"], 50);
    EXPECT_FALSE(row["training_begin"].get<std::string>().empty());
    // A filled end time marks the level as finished, so the last start did not reopen it. No
    // seconds remain to be counted either.
    EXPECT_FALSE(row["training_end"].get<std::string>().empty());
    EXPECT_EQ(row["training_seconds"], 0);
}

TEST_F(MasterClassOps, TheSecondsReportIsStoredWithinTheLevelsTimeAndAnsweredBack) {
    const std::string uid = Player(3);
    ASSERT_EQ(Op("startUserMasterClass", uid, "301"), 1);
    json rows = Call("getUserMasterClasses", {{"uid", uid}});
    ASSERT_EQ(rows["data"].size(), 1u);
    // The study time is in minutes; 20 of them would give 1200 seconds. Reading it from the answer
    // keeps the expected cap in step with the catalogue.
    const int studySeconds = static_cast<int>(rows["data"][0]["study_time"].get<double>() * 60);
    // The game reports the seconds still to go, below 0 once they ran out.
    const struct {
        // 120 lies within the study time and is kept as sent, 999999999 is cut to the full study
        // time, and -30 is raised to 0.
        std::string sent;
        int kept;
    } reports[] = {{"120", 120}, {"999999999", studySeconds}, {"-30", 0}};
    for (const auto& report : reports) {
        json answer = Call("setUserMasterClassSecondsPassed",
                           {{"uid", uid}, {"mclass_level_id", "301"}, {"seconds_passed", report.sent}});
        ASSERT_EQ(answer["status"], 1);
        EXPECT_EQ(answer["data"][0]["seconds_passed"], report.kept) << report.sent;
    }
    // A report without its seconds is refused and must not touch the stored value.
    EXPECT_EQ(Status("setUserMasterClassSecondsPassed", {{"uid", uid}, {"mclass_level_id", "301"}}), -1);
    rows = Call("getUserMasterClasses", {{"uid", uid}});
    ASSERT_EQ(rows["data"].size(), 1u);
    // The 0 comes from the last accepted report, -30, and is read back through another operation,
    // which shows that it was stored and not merely echoed.
    EXPECT_EQ(rows["data"][0]["seconds_passed"], 0);
    EXPECT_EQ(rows["data"][0]["training_end"], "");
    // Running: the seconds still to go of its study time.
    EXPECT_GT(rows["data"][0]["training_seconds"].get<int>(), 0);
    // A range and not an exact number, because time passes between the start and this call.
    EXPECT_LE(rows["data"][0]["training_seconds"].get<int>(), 20 * 60);
}

}  // namespace
