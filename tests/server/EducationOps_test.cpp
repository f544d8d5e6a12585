// The education operations as the game uses them: a program's row runs, counts, completes or is
// cancelled; repeats of a report answer the same and change nothing more.
#include "OpsFixture.h"

namespace {

using lpserver::testing::OpsTest;
using nlohmann::json;

// Op covers the operations on a single program and Programs reads the player's rows back.
class EducationOps : public OpsTest {
 protected:
    int Op(const std::string& method, const std::string& uid, int program, int seconds = -1) {
        // A negative count means the field is left out, which suits start, complete and cancel. A
        // test that wants to send a negative number has to call Status itself.
        if (seconds < 0) return Status(method, {{"uid", uid}, {"eprogram_id", std::to_string(program)}});
        return Status(method, {{"uid", uid},
                               {"eprogram_id", std::to_string(program)},
                               {"seconds_passed", std::to_string(seconds)}});
    }
    json Programs(const std::string& uid) { return Call("getUserEPrograms", {{"uid", uid}}); }
};

TEST_F(EducationOps, TheCatalogueIsTheBuiltInCopy) {
    json answer = Call("getEPrograms");
    ASSERT_EQ(answer["status"], 1);
    // The size is asserted first because index 20 below needs all 21 rows.
    ASSERT_EQ(answer["data"].size(), 21u);
    EXPECT_EQ(answer["data"][0]["eprogram_id"], 1);
    EXPECT_EQ(answer["data"][20]["eprogram_id"], 21);
}

TEST_F(EducationOps, EachOperationAnswersTheSameWhenRepeated) {
    std::string uid = NewGuest();
    struct Step {
        const char* method;
        int program;
        int seconds;
        int status;
    };
    // The steps share one player and run in order, each relying on the row the earlier ones left.
    // Cancelling removes a running row, so a second cancel answers -6 and a new start is possible;
    // completing keeps the row, so a new start then answers -2.
    const Step steps[] = {
        {"getUserEPrograms", 0, -1, 1},
        {"setUserTrainingSecondsPassed", 1, 10, -6},  // no row yet
        {"completeUserTraining", 1, -1, -6},
        {"cancelUserTraining", 1, -1, -6},
        {"startUserTraining", 99, -1, 0},  // not in the catalogue
        {"startUserTraining", 1, -1, 1},
        {"startUserTraining", 1, -1, 1},  // finds the running row
        {"setUserTrainingSecondsPassed", 1, 150, 1},
        {"setUserTrainingSecondsPassed", 1, 150, 1},
        {"cancelUserTraining", 1, -1, 1},
        {"cancelUserTraining", 1, -1, -6},
        {"startUserTraining", 1, -1, 1},                 // again after the cancel
        {"setUserTrainingSecondsPassed", 1, 100000, 1},  // clamped to the study time
        {"completeUserTraining", 1, -1, 1},
        {"completeUserTraining", 1, -1, 1},
        {"startUserTraining", 1, -1, -2},
        {"cancelUserTraining", 1, -1, -6},  // completed rows stay
        {"setUserTrainingSecondsPassed", 1, 5, 1},
    };
    for (const Step& step : steps) {
        // Names the step in a failure message, since every step fails at the same two checks.
        SCOPED_TRACE(std::string(step.method) + " " + std::to_string(step.program));
        // The list takes no program, so it goes through Programs instead of Op.
        if (std::string(step.method) == "getUserEPrograms")
            EXPECT_EQ(Programs(uid)["status"], step.status);
        else
            EXPECT_EQ(Op(step.method, uid, step.program, step.seconds), step.status);
    }
    json rows = Programs(uid)["data"];
    // Two starts that took effect leave one row, because the cancel removed the first.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FALSE(rows[0]["training_end"].get<std::string>().empty());
    EXPECT_EQ(rows[0]["training_seconds"], 0);
    // study_time is in minutes. The report of 100000 was cut to the full time, and the last report
    // of 5 was answered 1 without changing the completed row.
    EXPECT_EQ(rows[0]["seconds_passed"], rows[0]["study_time"].get<int>() * 60);
}

TEST_F(EducationOps, RowsComeInStartOrderWithTheSecondsLeft) {
    std::string uid = NewGuest();
    // Program 4 is started before 1, so start order and id order differ and the check can tell
    // them apart.
    ASSERT_EQ(Op("startUserTraining", uid, 4), 1);
    ASSERT_EQ(Op("startUserTraining", uid, 1), 1);
    ASSERT_EQ(Op("setUserTrainingSecondsPassed", uid, 1, 150), 1);
    ASSERT_EQ(Status("setUserTrainingSecondsPassed",
                     {{"uid", uid}, {"eprogram_id", "4"}, {"seconds_passed", "-30"}}),
              1);  // clamped to 0
    json answer = Programs(uid);
    ASSERT_EQ(answer["status"], 1);
    ASSERT_EQ(answer["data"].size(), 2u);
    const json& first = answer["data"][0];
    const json& second = answer["data"][1];
    EXPECT_EQ(first["eprogram_id"], 4);
    // The -30 was stored as 0, so the whole study time is still left.
    EXPECT_EQ(first["training_seconds"], first["study_time"].get<int>() * 60);
    EXPECT_EQ(second["eprogram_id"], 1);
    EXPECT_EQ(second["seconds_passed"], 150);
    // Seconds passed and seconds left add up to the study time, here with 150 passed.
    EXPECT_EQ(second["training_seconds"], second["study_time"].get<int>() * 60 - 150);
    // The end stays empty while the program runs and is filled in on completion.
    EXPECT_EQ(second["training_end"], "");
    EXPECT_EQ(second["acceleration_count"], 0);
    EXPECT_TRUE(second["money"].is_number_integer());
    EXPECT_EQ(second["profession_icon_name"], "profession_pastry_technologist");
    // Another player sees none; a stranger or a bad field gets -1.
    EXPECT_TRUE(Programs(NewGuest())["data"].empty());
    EXPECT_EQ(Programs("nobody")["status"], -1);
    EXPECT_EQ(Op("startUserTraining", "nobody", 1), -1);
    EXPECT_EQ(Status("startUserTraining", {{"uid", uid}, {"eprogram_id", "x"}}), -1);
    // The missing seconds are refused although program 1 is running for this player.
    EXPECT_EQ(Status("setUserTrainingSecondsPassed", {{"uid", uid}, {"eprogram_id", "1"}}), -1);
}

}  // namespace
