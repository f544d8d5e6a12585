// Achievements on the stand-in server: the seeded catalogues, earned achievements whose collected
// flag only rises, collected count stages, repeats answered like the first report, nothing booked,
// and the earned rows on a profile.
#include <filesystem>
#include <fstream>

#include "OpsFixture.h"

namespace {

using lpserver::testing::OpsTest;

// Helpers send ids and numbers as text fields and turn the answers into plain pairs, ids or
// statuses, so a test can compare whole lists. Order matters to the tests: Progress comes before a
// Report that is to be taken, and enough reports come before ReportStage.
class AchievementOps : public OpsTest {
 protected:
    // achievement_id -> reward_is_received of the player's earned achievements, in order.
    std::vector<std::pair<int, int>> Earned(const std::string& uid) {
        // A vector of pairs keeps the order of the answer and would show an achievement listed
        // twice, which a map would hide.
        std::vector<std::pair<int, int>> out;
        // The local copy keeps the rows alive for the whole loop; ranging over the "data" of a
        // temporary would leave a dangling reference before C++23.
        const nlohmann::json answer = Call("getUserAchievements", {{"uid", uid}});
        for (const auto& row : answer["data"])
            out.emplace_back(row["achievement_id"].get<int>(), row["reward_is_received"].get<int>());
        return out;
    }
    std::vector<int> Stages(const std::string& uid) {
        std::vector<int> out;
        const nlohmann::json answer = Call("getUserACountStages", {{"uid", uid}});
        for (const auto& row : answer["data"]) {
            // Only collected stages are listed, so the flag is checked here and the ids alone are
            // returned. EXPECT is needed because a fatal ASSERT compiles only in a function
            // returning void.
            EXPECT_EQ(row["reward_is_received"], 1);
            out.push_back(row["acount_stage_id"].get<int>());
        }
        return out;
    }
    // The category's progress as the game reports it.
    void Progress(const std::string& uid, int category, int value) {
        // A failed ASSERT leaves this helper only; the calling test runs on.
        ASSERT_EQ(Status("setUserACategoryProgress", {{"uid", uid},
                                                      {"acategory_id", std::to_string(category)},
                                                      {"acategory_value", std::to_string(value)}}),
                  1);
    }
    // Returns the status unchecked, since the tests expect both 1 (taken or repeated) and 0 (not
    // earned yet).
    int Report(const std::string& uid, int achievement, int received) {
        return Status("setUserAchievement", {{"uid", uid},
                                             {"achievement_id", std::to_string(achievement)},
                                             {"reward_is_received", std::to_string(received)}});
    }
    // There is no flag to send: reporting a stage is collecting it.
    int ReportStage(const std::string& uid, int stage) {
        return Status("setUserACountStageRewardIsReceived",
                      {{"uid", uid}, {"acount_stage_id", std::to_string(stage)}});
    }
    std::pair<std::int64_t, std::int64_t> Assets(const std::string& uid) {
        auto st = db().Query("SELECT money, diamonds FROM users WHERE uid = ?", uid);
        // The explicit types give both arms of the conditional the same pair type; a plain
        // make_pair(-1, -1) would be a pair of int. A missing player reads as -1, -1.
        return st.Step() ? std::make_pair(st.Int(0), st.Int(1))
                         : std::make_pair<std::int64_t, std::int64_t>(-1, -1);
    }
};

TEST_F(AchievementOps, TheCataloguesAreSeeded) {
    const auto achievements = Call("getAchievements");
    EXPECT_EQ(achievements["status"], 1);
    // ASSERT, because indexing a const json array past its end is undefined.
    ASSERT_EQ(achievements["data"].size(), 54u);
    EXPECT_EQ(achievements["data"][0]["achievement_id"], 1);
    EXPECT_FALSE(achievements["data"][0]["acategory_icon_name"].get<std::string>().empty());
    const auto stages = Call("getACountStages");
    EXPECT_EQ(stages["status"], 1);
    ASSERT_EQ(stages["data"].size(), 5u);
    // Stage 1 needs three achievements, the count the stage checks further down rely on.
    EXPECT_EQ(stages["data"][0]["achievement_count"], 3);
}

TEST_F(AchievementOps, EarnedAchievementsKeepTheirCollectAndRepeatsAnswerOne) {
    const std::string uid = NewGuest();
    const auto before = Assets(uid);
    // 3000 is exactly what achievement 3 needs, and it covers the lower values of 1 and 2 as well.
    Progress(uid, 1, 3000);   // achievements 1 to 3
    Progress(uid, 2, 25000);  // achievements 4 to 6
    EXPECT_EQ(
        Status("setUserAchievement", {{"uid", uid}, {"achievement_id", "4"}, {"reward_is_received", "0"}}),
        1);
    EXPECT_EQ(
        Status("setUserAchievement", {{"uid", uid}, {"achievement_id", "4"}, {"reward_is_received", "0"}}),
        1);
    EXPECT_EQ(
        Status("setUserAchievement", {{"uid", uid}, {"achievement_id", "2"}, {"reward_is_received", "1"}}),
        1);
    // Rows stand in the order of their first report, so 4 precedes 2, and the repeat of 4 added no
    // second row. Achievement 2 came with flag 1 at once and is stored as collected.
    EXPECT_EQ(Earned(uid), (std::vector<std::pair<int, int>>{{4, 0}, {2, 1}}));
    EXPECT_EQ(Status("setUserAchievementRewardIsReceived", {{"uid", uid}, {"achievement_id", "4"}}), 1);
    EXPECT_EQ(Status("setUserAchievementRewardIsReceived", {{"uid", uid}, {"achievement_id", "4"}}), 1);
    // A late report of the earning does not take the collect back.
    EXPECT_EQ(
        Status("setUserAchievement", {{"uid", uid}, {"achievement_id", "4"}, {"reward_is_received", "0"}}),
        1);
    EXPECT_EQ(Earned(uid), (std::vector<std::pair<int, int>>{{4, 1}, {2, 1}}));

    // With 4 and 2 from above this makes six earned achievements, enough for stage 2.
    for (int achievement : {1, 3, 5, 6}) ASSERT_EQ(Report(uid, achievement, 0), 1);
    EXPECT_EQ(Status("setUserACountStageRewardIsReceived", {{"uid", uid}, {"acount_stage_id", "2"}}), 1);
    EXPECT_EQ(Status("setUserACountStageRewardIsReceived", {{"uid", uid}, {"acount_stage_id", "2"}}), 1);
    // Stages need not be collected in order: 1 is still taken after 2, and the list keeps the
    // order of collecting.
    EXPECT_EQ(Status("setUserACountStageRewardIsReceived", {{"uid", uid}, {"acount_stage_id", "1"}}), 1);
    EXPECT_EQ(Stages(uid), (std::vector<int>{2, 1}));
    EXPECT_EQ(Assets(uid), before) << "the device pays these rewards";

    // A second guest sees none of this, so the rows belong to one player.
    const std::string other = NewGuest();
    EXPECT_TRUE(Earned(other).empty());
    EXPECT_TRUE(Stages(other).empty());
}

TEST_F(AchievementOps, UnknownIdsPlayersAndBadFlagsAreRefused) {
    const std::string uid = NewGuest();
    // No progress is reported before these rows, yet they expect -1 and not the 0 of an unearned
    // achievement: bad fields are refused before the question of earning comes up.
    const struct {
        const char* what;
        std::string method;
        std::vector<std::pair<std::string, std::string>> fields;
    } rows[] = {
        {"unknown achievement",
         "setUserAchievement",
         {{"uid", uid}, {"achievement_id", "999"}, {"reward_is_received", "0"}}},
        {"id -1",
         "setUserAchievement",
         {{"uid", uid}, {"achievement_id", "-1"}, {"reward_is_received", "0"}}},
        {"flag 2",
         "setUserAchievement",
         {{"uid", uid}, {"achievement_id", "1"}, {"reward_is_received", "2"}}},
        {"no flag", "setUserAchievement", {{"uid", uid}, {"achievement_id", "1"}}},
        {"unknown uid",
         "setUserAchievement",
         {{"uid", "0123456789abcdef0123456789abcdef"}, {"achievement_id", "1"}, {"reward_is_received", "0"}}},
        {"collect of an unknown one",
         "setUserAchievementRewardIsReceived",
         {{"uid", uid}, {"achievement_id", "text"}}},
        {"unknown stage", "setUserACountStageRewardIsReceived", {{"uid", uid}, {"acount_stage_id", "99"}}},
        {"stage without uid", "setUserACountStageRewardIsReceived", {{"acount_stage_id", "1"}}},
        {"list without uid", "getUserAchievements", {}},
        {"stages without uid", "getUserACountStages", {}},
    };
    for (const auto& row : rows) {
        lp::Form form;
        form.Add("method", row.method);
        for (const auto& [name, value] : row.fields) form.Add(name, value);
        const auto answer = nlohmann::json::parse(PostBody(form).second, nullptr, false);
        // The fallback -999 makes an answer without a status fail the row instead of passing for a
        // refusal.
        EXPECT_EQ(answer.value("status", -999), -1) << row.what;
    }
    // The refusals must also leave no row behind for the valid player.
    EXPECT_TRUE(Earned(uid).empty());
    EXPECT_TRUE(Stages(uid).empty());
}

// A first report is taken only when what the server holds earns it: the category's stored progress
// reaching the achievement's value, the number of earned achievements reaching the stage's count.
// The game reports progress beside its achievements and sends a refused one again.
TEST_F(AchievementOps, AReportIsTakenOnlyWhenTheStoredProgressEarnsIt) {
    const std::string uid = NewGuest();
    // The profile at the end is looked up by nickname, so the guest needs one.
    ASSERT_EQ(Status("updateNickname", {{"nickname", "Hasty"}, {"uid", uid}}), 1);
    EXPECT_EQ(Report(uid, 2, 0), 0) << "no progress yet";
    // One short of the 600 that achievement 2 needs. Neither a report with the flag already set
    // nor the collect operation gets round the missing progress.
    Progress(uid, 1, 599);
    EXPECT_EQ(Report(uid, 2, 1), 0);
    EXPECT_EQ(Status("setUserAchievementRewardIsReceived", {{"uid", uid}, {"achievement_id", "2"}}), 0);
    Progress(uid, 2, 100000);
    EXPECT_EQ(Report(uid, 2, 0), 0) << "another category's progress";
    // Exactly 600 is enough: the comparison includes the value itself.
    Progress(uid, 1, 600);
    EXPECT_EQ(Report(uid, 2, 0), 1);
    EXPECT_EQ(Report(uid, 3, 0), 0) << "3000 needed";
    EXPECT_EQ(Report(uid, 1, 0), 1);
    EXPECT_EQ(ReportStage(uid, 1), 0) << "two of three achievements";
    // A collect without an earlier report counts as the first report when the progress earns it,
    // here through the 100000 in category 2. It stores achievement 4 with flag 1 and makes it the
    // third, which opens stage 1.
    EXPECT_EQ(Status("setUserAchievementRewardIsReceived", {{"uid", uid}, {"achievement_id", "4"}}), 1);
    EXPECT_EQ(ReportStage(uid, 1), 1);
    // Three achievements are too few for stage 2.
    EXPECT_EQ(ReportStage(uid, 2), 0);
    EXPECT_EQ(Earned(uid), (std::vector<std::pair<int, int>>{{2, 0}, {1, 0}, {4, 1}}));
    EXPECT_EQ(Stages(uid), (std::vector<int>{1}));
    // The profile lists earned achievements whether collected or not: three rows, though only 4
    // has its flag set.
    EXPECT_EQ(Call("getUserProfile", {{"nickname", "Hasty"}})["data"]["achievements"].size(), 3u);
}

// The rows come from the catalogue as written; a catalogue row with a flag of its own still shows
// the player's.
TEST_F(AchievementOps, TheListedFlagIsThePlayersEvenWhenTheCatalogueRowHasOne) {
    lpserver::testing::TempDir assets;
    std::filesystem::create_directories(assets.path() / "data");
    // The temporary stream closes at the end of the statement, so the file is complete before
    // Restart. A value of 0 lets a guest without progress earn the row, and the catalogue's flag 7
    // cannot be mistaken for a player's 0 or 1.
    std::ofstream(assets.path() / "data" / "Achievements.json")
        << R"([{"achievement_id":1,"acategory_id":1,"achievement_value":0,"reward_is_received":7,)"
           R"("achievement_name_ru":"Первый \"шаг\""}])";
    Restart(assets.path());
    const std::string uid = NewGuest();
    ASSERT_EQ(Report(uid, 1, 1), 1);
    const nlohmann::json rows = Call("getUserAchievements", {{"uid", uid}})["data"];
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["reward_is_received"], 1);
    // Cyrillic letters and escaped quotes must come through the store unchanged.
    EXPECT_EQ(rows[0]["achievement_name_ru"], "Первый \"шаг\"");
}

TEST_F(AchievementOps, AProfileListsTheEarnedAchievementsCatalogueRows) {
    const std::string uid = NewGuest();
    ASSERT_EQ(Status("updateNickname", {{"nickname", "Achiever"}, {"uid", uid}}), 1);
    EXPECT_TRUE(Call("getUserProfile", {{"nickname", "Achiever"}})["data"]["achievements"].empty());
    Progress(uid, 1, 3000);
    Status("setUserAchievement", {{"uid", uid}, {"achievement_id", "3"}, {"reward_is_received", "0"}});
    const auto rows = Call("getUserProfile", {{"nickname", "Achiever"}})["data"]["achievements"];
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["achievement_id"], 3);
    // Ids start at 1, so index 2 of the catalogue is achievement 3.
    EXPECT_EQ(rows[0]["achievement_value"], Call("getAchievements")["data"][2]["achievement_value"]);
}

}  // namespace
