// Work tasks played by taps on the booted game's home scene against the in-process stand-in
// server: a player with a job opens the task sheet, which refreshes the tasks, starts one, lets
// it run to its end and claims it; the money arrives as the server's booking.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/PlayerPrefsSafe.h"
#include "core/Server.h"
#include "goals/TaskConst.h"
#include "platform/services/IClock.h"
#include "platform/services/Services.h"
#include "player/JobDictionary.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "server/Db.h"
#include "server/Employment.h"
#include "server/GameServer.h"
#include "server/Players.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ResumedPlayer.h"

namespace {

const std::string kList = "HomePanels/TaskPanel/Panel/Wrapper/Content/ScrollBlock/Mask/Content";

// One moment for the device and the server: the device reads it as local time, as the server
// writes its moments.
class SharedClock : public lp::IClock {
 public:
    lp::DateTime Now() const override {
        std::time_t t = std::chrono::system_clock::to_time_t(now);
        std::tm local{};
        localtime_r(&t, &local);
        return *lp::DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                        local.tm_min, local.tm_sec);
    }
    std::chrono::system_clock::time_point now = std::chrono::system_clock::from_time_t(1'800'000'000);
};

class TasksE2E : public ::testing::Test {
 protected:
    void SetUp() override {
        lp::GameHarness::GameOptions options;
        options.backend = lp::GameHarness::Backend::InProcessServer;
        game.PrepareGame(options);
        lp::Services::SetClock(clock);
        game.server().SetClock([clock = clock] { return clock->now; });
        // Level 3 opens the tasks.
        lp::testing::ResumedPlayer resumed;
        resumed.money = 1000;
        resumed.level = 3;
        uid = lp::testing::SeedResumedPlayer(game, resumed);
        player = *lpserver::FindPlayer(game.server().db(), uid);
        lp::testing::HireJanitor(game, uid, lpserver::MomentText(clock->now));
        ASSERT_TRUE(lp::testing::EnterHome(game));
        // An employed player meets random events; their popup is not what this test is about.
        game.Find("RandomEventsCanvas/RandomEventsGenerator")->SetActive(false);
    }

    // The device and the server clocks move with the play time.
    void Pass(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            clock->now += std::chrono::seconds(1);
            game.Run(1);
        }
    }

    std::string Row(int n) const { return kList + "/Task_" + std::to_string(n); }

    lp::GameHarness game{lp::GameHarness::Quiet(0.1)};
    std::shared_ptr<SharedClock> clock = std::make_shared<SharedClock>();
    std::string uid;
    std::int64_t player = 0;
};

TEST_F(TasksE2E, AnEmployedPlayerStartsATaskLetsItEndAndClaimsItsMoney) {
    ASSERT_TRUE(game.IsActive("HomeCanvas/Footer/scene_job_tasks"));
    ASSERT_TRUE(game.Tap("HomeCanvas/Footer/scene_job_tasks"));
    game.Run(2);
    ASSERT_TRUE(game.IsActive("HomePanels/TaskPanel"));
    // The first showing refreshed the tasks: three of them, and the next refresh a day on.
    for (int n : {1, 2, 3}) ASSERT_TRUE(game.IsActive(Row(n))) << n;
    EXPECT_FALSE(game.Exists(Row(4)));
    EXPECT_EQ(PlayerAssetManagement::Instance().nextTasksRefreshing,
              lpserver::MomentText(clock->now + std::chrono::hours(24)));
    EXPECT_FALSE(game.TextOf(kList + "/TaskHeader/Timer").empty());
    EXPECT_EQ(PlayerPrefsSafe::GetInt(TaskConst::CountTask), 3);
    const std::string badge = "HomeCanvas/Footer/scene_job_tasks/TaskMarker/Badge";
    EXPECT_TRUE(game.IsActive(badge));
    EXPECT_EQ(game.TextOf(badge + "/Count"), "3");

    // The first task runs five minutes and pays 5 × 12.
    EXPECT_EQ(game.TextOf(Row(1) + "/DetailBlock/Money/MoneyValue"), "60");
    ASSERT_TRUE(game.Tap(Row(1) + "/Buttons/Start"));
    game.Run(1);
    EXPECT_FALSE(game.IsActive(Row(1) + "/Buttons/Start"));
    EXPECT_FALSE(game.IsActive(Row(1) + "/Buttons/GetPresent"));
    EXPECT_EQ(game.server().db().QueryInt(
                  "SELECT COUNT(*) FROM user_tasks WHERE user_id = ? AND is_activated = 1", player),
              1);

    Pass(301);
    ASSERT_TRUE(game.IsActive(Row(1) + "/Buttons/GetPresent"));
    const int money = PlayerAssetManagement::Instance().PlayerMoney;
    const double experience = PlayerAssetManagement::Instance().PlayerExperience;
    // The job's minutes add to the profession's total too.
    const std::int64_t professionTotal = lpserver::ProfessionExperience(game.server().db(), player, 2);
    ASSERT_TRUE(game.Tap(Row(1) + "/Buttons/GetPresent"));
    game.Run(2);
    EXPECT_EQ(PlayerAssetManagement::Instance().PlayerMoney, money + 60) << "booked by the server, fetched";
    EXPECT_EQ(PlayerAssetManagement::Instance().PlayerExperience, experience + 10);
    EXPECT_EQ(lpserver::ProfessionExperience(game.server().db(), player, 2), professionTotal + 10);
    EXPECT_EQ(game.server().db().QueryInt(
                  "SELECT COUNT(*) FROM server_operations WHERE user_id = ? AND money = 60 AND received = 1",
                  player),
              1);
    // The claimed task waits for no one; the two others do.
    EXPECT_FALSE(game.IsActive(Row(1) + "/Buttons/GetPresent"));
    EXPECT_EQ(game.TextOf(badge + "/Count"), "2");
}

}  // namespace
