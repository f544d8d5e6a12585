// The uid is the player's only credential (every request carries it), and the e-mail address is
// personal: the identity's log lines name both only shortened or masked.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayerPrefsSafe.h"
#include "platform/services/Log.h"
#include "player/Player.h"
#include "player/PlayerConst.h"
#include "tests/core/KitWorld.h"

namespace {

using kit::KitWorld;

// Log lines may show the first four characters, 0123. The 28 that follow are what the tests search
// for.
constexpr const char* kUid = "0123456789abcdef0123456789abcdef";
// The part before the @ is the secret half. The domain may stay, so the masked form is
// s***@example.org.
constexpr const char* kEmail = "someone@example.org";

class SecretsInLog : public ::testing::Test {
 protected:
    // The listener captures this and writes into lines_, so it has to be removed in the
    // destructor's body. Members go in reverse order, lines_ before world, and a line logged while
    // the world is torn down would otherwise reach a destroyed vector.
    SecretsInLog() {
        listener_ =
            lp::Log::AddListener([this](lp::LogType, const std::string& line) { lines_.push_back(line); });
    }
    ~SecretsInLog() override { lp::Log::RemoveListener(listener_); }

    // Every line is free of both secrets; the uid's first characters may stand for it.
    void ExpectNoSecretIn(const std::string& why) {
        for (const std::string& line : lines_) {
            // Dropping the first four characters lets the permitted "0123..." pass, while a line
            // holding the whole uid still contains the tail and fails.
            EXPECT_EQ(line.find(std::string(kUid).substr(4)), std::string::npos) << why << ": " << line;
            EXPECT_EQ(line.find("someone"), std::string::npos) << why << ": " << line;
        }
    }
    bool Logged(const std::string& part) const {
        for (const std::string& line : lines_)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    // The answer carries uid, e-mail and token together, so logging the raw response would show
    // all three.
    std::string AccountAnswer() const {
        return std::string(R"({"status":1,"data":{"id":8,"uid":")") + kUid +
               R"(","nickname":"Nick","email":")" + kEmail +
               R"(","money":5,"health":50,"free_time":20,"character_level_id":1,"fcm_token":"tok-abcdef"}})";
    }

    KitWorld world;
    std::vector<std::string> lines_;

 private:
    int listener_ = 0;
};

TEST_F(SecretsInLog, LoadingTheAccountAndTheJobRecordsNamesNeither) {
    PlayerPrefsSafe::SetInt("EntryAccount", 1);
    PlayerPrefsSafe::SetString(PlayerConst::PLAYER_UID, kUid);
    world.http->Answer("getUser", AccountAnswer());
    world.http->Answer("getUserHRRecords", std::string(R"({"status":1,"data":[{"hr_record_id":1,"uid":")") +
                                               kUid + R"(","profession_acronym":"profession_janitor"}]})");
    Player::Instance().InitPlayer(true);
    world.Run(1.0);
    // These assertions come before the search for secrets: with no account loaded or no line
    // logged, that search would pass without having looked at anything.
    ASSERT_EQ(Player::Instance().Email, kEmail);
    ASSERT_TRUE(Logged("SetDataToMemory: "));
    ASSERT_TRUE(Logged("getUserData_responseData:  "));
    ASSERT_TRUE(Logged("Получение_работы_у_игрока: "));
    EXPECT_TRUE(Logged(R"("uid":"0123...")"));
    EXPECT_TRUE(Logged(R"("email":"s***@example.org")"));
    ExpectNoSecretIn("getUser");
    // The token needs its own check, because ExpectNoSecretIn looks only for the uid and the
    // e-mail.
    EXPECT_FALSE(Logged("tok-abcdef"));
}

TEST_F(SecretsInLog, TheCheckOfAKnownUidAndTheWipeOfAnUnknownOneNameNeither) {
    PlayerPrefsSafe::SetInt("EntryAccount", 1);
    PlayerPrefsSafe::SetString(PlayerConst::PLAYER_UID, kUid);
    world.http->AnswerOnce("getUser", AccountAnswer());
    Player::Instance().InitPlayer(false);
    world.Run(1.0);
    ASSERT_TRUE(Logged("CheckNullUidInServer:  "));
    ExpectNoSecretIn("known uid");

    // The uid is still stored from the first half; only the collected lines are dropped, so the
    // second search covers the wipe alone.
    lines_.clear();
    world.http->AnswerOnce("getUser", R"({"status":-23})");
    Player::Instance().InitPlayer(false);
    world.Run(1.0);
    EXPECT_TRUE(Logged("Игрок с uid 0123... не найден в базе."));
    EXPECT_EQ(PlayerPrefsSafe::GetString(PlayerConst::PLAYER_UID), "");
    ExpectNoSecretIn("unknown uid");
}

}  // namespace
