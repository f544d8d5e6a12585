// "getTotalRating": players with a character seen in the last 30 days, by money, level and age of
// the account, at most 100, with the open job's profession icon and the profile's flag.
#include "OpsFixture.h"
#include "server/Employment.h"
#include "server/Players.h"

namespace {

using lpserver::testing::OpsTest;
using nlohmann::json;

// The fixture freezes the server's clock at one instant, now_, which nothing in these tests moves.
// Ages written by Player and the 30-day limit the server applies are measured from that instant,
// so players close to the limit do not depend on how long a test runs.
class RatingOps : public OpsTest {
 protected:
    void SetUp() override {
        OpsTest::SetUp();
        game().SetClock([this] { return now_; });
    }
    std::int64_t NowSeconds() const {
        return std::chrono::duration_cast<std::chrono::seconds>(now_.time_since_epoch()).count();
    }
    // A player with a character, money, level and language, last seen `daysAgo` days ago.
    std::string Player(const std::string& nickname, int money, int level, const std::string& language,
                       double daysAgo = 0, int character = 2) {
        const std::string uid = NewGuest();
        // The guest row made by the server is overwritten directly, since money, level and last
        // visit have to be exact. The days become seconds and lose their fraction: 30.5 days are
        // 2635200 s, past the 2592000 s of 30 days, while 29.9 days stay within them.
        db().Run(
            "UPDATE users SET nickname = ?, money = ?, character_level_id = ?, language = ?, "
            "character_id = ?, active_appearance_id = 1, last_active_at = ? WHERE uid = ?",
            nickname, money, level, language, character,
            NowSeconds() - static_cast<std::int64_t>(daysAgo * 86400), uid);
        return uid;
    }

    std::chrono::system_clock::time_point now_ = std::chrono::system_clock::now();
};

TEST_F(RatingOps, ActivePlayersWithACharacterByMoneyLevelAndAge) {
    Player("Rich", 900, 2, "ru");
    Player("TieHighLevel", 500, 5, "pt");
    // The two rows tie on money and level, so only the age of the account separates them. They
    // must be created in this order.
    Player("TieOlder", 500, 3, "en");
    Player("TieNewer", 500, 3, "ru");
    Player("Stale", 10000, 9, "ru", 30.5);
    Player("NoCharacter", 10000, 9, "ru", 0, 0);
    Player("Edge", 1, 1, "ru", 29.9);
    const std::string hired = Player("Hired", 100, 1, "xx");
    auto player = lpserver::FindPlayer(db(), hired);
    ASSERT_TRUE(player);
    lpserver::ActiveJob job;
    job.professionIconName = "profession_janitor";
    job.hired = "2026-12-29 10:00:00";
    lpserver::OpenEmployment(db(), *player, job);

    json rating = Call("getTotalRating", {{"only_active", "1"}});
    ASSERT_EQ(rating["status"], 1);
    std::vector<std::string> names;
    for (const json& e : rating["data"]) names.push_back(e["nickname"]);
    EXPECT_EQ(names,
              (std::vector<std::string>{"Rich", "TieHighLevel", "TieOlder", "TieNewer", "Hired", "Edge"}));

    const json& rich = rating["data"][0];
    EXPECT_EQ(rich["total_money"], 900);
    EXPECT_EQ(rich["character_level"], 2);
    EXPECT_EQ(rich["appearance_icon_name"], "appearance_euroman_icon");
    EXPECT_EQ(rich["profession_icon_name"], "");
    // The flag is the one the profile shows.
    struct Case {
        int place;
        const char* flag;
    };
    // The place is an index into the expected names above. "pt" shows "br", while "en" and the
    // unknown "xx" show "no_flag". The same flag is then asked of the profile, so both answers
    // have to change together.
    for (const Case& c : {Case{0, "ru"}, Case{1, "br"}, Case{2, "no_flag"}, Case{4, "no_flag"}}) {
        const json& entry = rating["data"][c.place];
        EXPECT_EQ(entry["country_icon_name"], c.flag) << entry["nickname"];
        json profile = Call("getUserProfile", {{"nickname", entry["nickname"].get<std::string>()}});
        EXPECT_EQ(profile["data"]["profile"]["country_icon_name"], c.flag);
    }
    EXPECT_EQ(rating["data"][4]["profession_icon_name"], "profession_janitor");
}

TEST_F(RatingOps, AtMostAHundredEntries) {
    // The money runs from 0 to 102, so a cut at 100 entries drops the three poorest: place 0 is
    // P102 and place 99 is P3.
    for (int i = 0; i < 103; ++i) Player("P" + std::to_string(i), i, 1, "ru");
    json rating = Call("getTotalRating", {{"only_active", "1"}});
    ASSERT_EQ(rating["data"].size(), 100u);
    EXPECT_EQ(rating["data"][0]["nickname"], "P102");
    EXPECT_EQ(rating["data"][99]["nickname"], "P3");
}

}  // namespace
