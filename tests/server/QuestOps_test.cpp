// Quests on the stand-in server: the seeded catalogues without the server's own fields, the
// quests open to a player by character and level, completion reports and reward claims that book
// the money and diamonds once.
#include "OpsFixture.h"

namespace {

using lpserver::testing::OpsTest;

class QuestOps : public OpsTest {
 protected:
    void Place(const std::string& uid, int character, int levelId) {
        db().Run("UPDATE users SET character_id = ?, character_level_id = ? WHERE uid = ?", character,
                 levelId, uid);
    }
    // quest_id -> reward_is_received ("" while open) of the available rows, in order.
    std::map<int, std::string> Available(const std::string& uid) {
        std::map<int, std::string> out;
        const nlohmann::json answer = Call("getQuestsAvailableToUser", {{"uid", uid}});
        EXPECT_EQ(answer["status"], 1);
        for (const auto& row : answer["data"]) {
            EXPECT_TRUE(row["user_quest_id"].is_string());
            out[row["quest_id"].get<int>()] = row.value("reward_is_received", std::string());
        }
        return out;
    }
    std::vector<std::pair<std::int64_t, std::int64_t>> Bookings(const std::string& uid) {
        std::vector<std::pair<std::int64_t, std::int64_t>> out;
        auto st = db().Query(
            "SELECT o.money, o.diamonds FROM server_operations o JOIN users u ON u.id = o.user_id "
            "WHERE u.uid = ? ORDER BY o.id",
            uid);
        while (st.Step()) out.emplace_back(st.Int(0), st.Int(1));
        return out;
    }
    int Report(const std::string& uid, const std::string& quest) {
        return Status("setUserQuest", {{"uid", uid}, {"quest_id", quest}, {"reward_is_received", "0"}});
    }
};

TEST_F(QuestOps, TheCataloguesAreSeededWithoutTheServersOwnFields) {
    const auto quests = Call("getQuests");
    EXPECT_EQ(quests["status"], 1);
    ASSERT_GE(quests["data"].size(), 20u);
    for (const auto& row : quests["data"]) {
        for (const char* field : {"next_to_quest_id", "character_level", "quest_parameter", "character_id"})
            EXPECT_FALSE(row.contains(field)) << field;
        EXPECT_TRUE(row["quest_id"].is_number());
    }
    EXPECT_EQ(Call("getQuestTypes")["status"], 1);
    const auto rewards = Call("getQuestRewards");
    EXPECT_EQ(rewards["status"], 1);
    EXPECT_FALSE(rewards["data"].empty());
}

TEST_F(QuestOps, AvailableQuestsFollowTheCharacterAndTheLevel) {
    const std::string uid = NewGuest();
    Place(uid, 2, 1);
    auto open = Available(uid);
    EXPECT_TRUE(open.count(1)) << "the janitor quest is for every character";
    EXPECT_TRUE(open.count(2)) << "character 2's master class";
    EXPECT_FALSE(open.count(3)) << "character 3's master class";
    EXPECT_FALSE(open.count(6)) << "a level-2 job quest at level 1";
    Place(uid, 3, 2);
    open = Available(uid);
    EXPECT_TRUE(open.count(3));
    EXPECT_FALSE(open.count(2));
    EXPECT_TRUE(open.count(6));
    const auto answer = Call("getQuestsAvailableToUser", {{"uid", uid}});
    for (const auto& row : answer["data"]) {
        EXPECT_FALSE(row.contains("character_id"));
        EXPECT_TRUE(row.contains("quest_parameter"));
        EXPECT_TRUE(row.contains("next_to_quest_id"));
    }
    EXPECT_EQ(Status("getQuestsAvailableToUser", {{"uid", "nobody"}}), -1);
}

TEST_F(QuestOps, ReportsAndClaimsByState) {
    const std::string uid = NewGuest();
    Place(uid, 2, 1);
    // A first report counts for a quest of the list's rule, whatever comes before it in the chain.
    EXPECT_EQ(Report(uid, "12"), 1);
    EXPECT_EQ(Report(uid, "12"), -30);
    EXPECT_EQ(Report(uid, "1"), 1);
    EXPECT_EQ(Report(uid, "1"), -30);
    for (const char* bad : {"0", "-1", "9999", "x"}) EXPECT_EQ(Report(uid, bad), -1) << bad;
    EXPECT_EQ(Available(uid).at(1), "0");
    EXPECT_EQ(Available(uid).at(2), "");

    // Claiming: an open quest, an unknown one and the second claim book nothing.
    EXPECT_EQ(Status("receiveQuestReward", {{"uid", uid}, {"quest_id", "2"}}), 0);
    EXPECT_EQ(Status("receiveQuestReward", {{"uid", uid}, {"quest_id", "9999"}}), 0);
    EXPECT_TRUE(Bookings(uid).empty());
    EXPECT_EQ(Status("receiveQuestReward", {{"uid", uid}, {"quest_id", "1"}}), 1);
    EXPECT_EQ(Status("receiveQuestReward", {{"uid", uid}, {"quest_id", "1"}}), 0);
    EXPECT_EQ(Report(uid, "1"), -30) << "a claimed quest stays done";
    EXPECT_FALSE(Available(uid).count(1));
    EXPECT_EQ(Bookings(uid), (std::vector<std::pair<std::int64_t, std::int64_t>>{{500, 0}}));
}

// Only a quest the list could offer the player is taken: another character's, or one above the
// player's level, is refused (the game keeps the report and sends it again later).
TEST_F(QuestOps, AReportFollowsTheRuleOfTheAvailableList) {
    const std::string uid = NewGuest();
    Place(uid, 2, 1);
    const struct {
        const char* quest;
        int status;
    } reports[] = {{"3", 0}, {"4", 0}, {"6", 0}, {"14", 0}, {"2", 1}, {"8", 1}};
    for (const auto& report : reports) EXPECT_EQ(Report(uid, report.quest), report.status) << report.quest;
    EXPECT_EQ(Status("receiveQuestReward", {{"uid", uid}, {"quest_id", "6"}}), 0);
    Place(uid, 2, 3);
    EXPECT_EQ(Report(uid, "6"), 1) << "open at the level reached";
    EXPECT_EQ(Report(uid, "3"), 0);
    EXPECT_EQ(Report(uid, "6"), -30);
    EXPECT_EQ(Report(uid, "2"), -30) << "a quest taken before stays done";
    Place(uid, 3, 1);
    EXPECT_EQ(Report(uid, "6"), -30) << "even when it is no longer open";
}

TEST_F(QuestOps, AClaimBooksMoneyAndDiamondsButNeverIqAttempts) {
    const std::string uid = NewGuest();
    // The advert quest rewards diamonds and IQ-test attempts.
    const auto rewards = Call("getQuestRewards");
    std::int64_t diamonds = 0;
    bool hasAttempts = false;
    for (const auto& row : rewards["data"]) {
        if (row["quest_id"] != 18) continue;
        if (row["item_acronym"] == "diamonds") diamonds += row["item_quantity"].get<std::int64_t>();
        if (row["item_acronym"] == "iq_attempts") hasAttempts = true;
    }
    ASSERT_TRUE(hasAttempts);
    EXPECT_EQ(Report(uid, "18"), 1);
    EXPECT_EQ(Status("receiveQuestReward", {{"uid", uid}, {"quest_id", "18"}}), 1);
    EXPECT_EQ(Bookings(uid), (std::vector<std::pair<std::int64_t, std::int64_t>>{{0, diamonds}}));
    // Another player's claim of a quest they never completed.
    const std::string other = NewGuest();
    EXPECT_EQ(Status("receiveQuestReward", {{"uid", other}, {"quest_id", "18"}}), 0);
    EXPECT_TRUE(Bookings(other).empty());
}

}  // namespace
