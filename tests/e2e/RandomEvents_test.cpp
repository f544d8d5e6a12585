// A random event on the booted game's home scene against the in-process stand-in server: a hired
// player past the first steps is offered an event after his wait, picks an option by a tap and
// takes the outcome's reward.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/PlayerPrefsSafe.h"
#include "core/Server.h"
#include "goals/RandomEventsGenerator.h"
#include "goals/RandomEventsView.h"
#include "platform/ui/Button.h"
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

const std::string kPopup = "RandomEventsCanvas/RandomEventsPopup";

class RandomEventsE2E : public ::testing::Test {
 protected:
};

TEST_F(RandomEventsE2E, AHiredPlayerMeetsAnEventAfterHisWaitAndTakesItsReward) {
    lp::GameHarness game{lp::GameHarness::Quiet(0.1)};
    lp::GameHarness::GameOptions options;
    options.backend = lp::GameHarness::Backend::InProcessServer;
    game.PrepareGame(options);
    const auto reply = game.server().HandleBody("method=createGuest");
    const std::string uid = nlohmann::json::parse(reply.body)["data"]["uid"].get<std::string>();
    game.server().db().Run("UPDATE users SET money = 5000, health = 90, character_level_id = 2 WHERE uid = ?",
                           uid);
    lp::testing::ResumedPlayer resumed;
    resumed.diamonds = 0;
    resumed.appearance = "appearance_euroman";
    lp::testing::StoreResumedPlayer(uid, resumed);
    ASSERT_TRUE(lp::testing::EnterHome(game));
    auto* view = game.Find(kPopup)->GetComponent<ViewActiveEvents>();
    ASSERT_NE(view, nullptr);
    auto* generator =
        game.Find("RandomEventsCanvas/RandomEventsGenerator")->GetComponent<RandomEventsGenerator>();
    // The request waits while the IQ sheet's background is up.
    ASSERT_TRUE(generator->_iqBg);
    EXPECT_EQ(generator->_iqBg->name(), RandomEventsGenerator::IQ_BACKGROUND_NAME);

    // Without a job no event comes, however long the player waits.
    game.Run(200);
    EXPECT_FALSE(view->IsActiveEvents);
    auto offers = [&] {
        return game.server().db().QueryInt("SELECT COUNT(*) FROM random_event_offers").value_or(0);
    };
    EXPECT_EQ(offers(), 0);

    // Hired on the server and on the device.
    const auto player = lpserver::FindPlayer(game.server().db(), uid);
    ASSERT_TRUE(player);
    lpserver::ActiveJob job;
    job.vacancyId = 1;
    job.professionId = 1;
    job.professionIconName = "profession_cleaner";
    job.hired = "2026-12-29 10:00:00";
    lpserver::OpenEmployment(game.server().db(), *player, job);
    UserHRRecordsModel::Data record;
    record.hr_record_id = 1;
    record.vacancy_id = 1;
    record.profession_id = 1;
    record.profession_acronym = "profession_cleaner";
    record.profession_icon_name = "profession_cleaner";
    GetDataJsonFormatInPlayerPrefs::SaveDataOneElement(JobConst::USER_HR_RECORDS, record);
    JobDictionary::Instance().ChangesUserHRRecordsData(record, 0);
    // The server has the hiring: the device does not send it again.
    PlayerPrefsSafe::SetInt(JobConst::GO_TO_WORK_IN_SERVER, 1);

    // The first wait is 30 to 180 s.
    double waited = 0;
    while (!view->IsActiveEvents && waited < 200) {
        game.Run(0.1);
        waited += 0.1;
    }
    ASSERT_TRUE(view->IsActiveEvents);
    EXPECT_GE(waited, 30);
    EXPECT_EQ(offers(), 1);
    // The popup opens under a finger meant for the screen below: during its fade it takes no tap.
    for (double moment : {0.0, 0.3, 0.3}) {
        game.Run(moment);
        game.Tap(kPopup + "/Window/EventBlock/Option0");
        EXPECT_FALSE(game.IsActive(kPopup + "/Window/RewardBlock")) << "an option chosen unseen";
    }
    game.Run(0.5);  // the rest of the popup's fade
    EXPECT_NE(game.TextOf(kPopup + "/Window/Text"), "");
    EXPECT_TRUE(game.IsActive(kPopup + "/Window/EventBlock/AvatarBlock"));
    ASSERT_TRUE(game.IsActive(kPopup + "/Window/EventBlock/Option0"));
    EXPECT_TRUE(game.IsActive(kPopup + "/Window/EventBlock/Option1"));
    EXPECT_NE(game.TextOf(kPopup + "/Window/EventBlock/Option0/Title"), "");

    ASSERT_TRUE(game.Tap(kPopup + "/Window/EventBlock/Option0"));
    EXPECT_TRUE(game.IsActive(kPopup + "/Window/RewardBlock"));
    EXPECT_FALSE(game.IsActive(kPopup + "/Window/EventBlock"));
    EXPECT_FALSE(game.IsActive(kPopup + "/Window/QuestionBg"));

    // The take, within one moment of play so that no economy tick comes between.
    auto& assets = PlayerAssetManagement::Instance();
    const EventsRewardModel reward = view->CurrentReward();
    const int money = assets.PlayerMoney;
    const int diamonds = assets.PlayerDiamonds;
    const double experience = assets.PlayerExperience;
    game.Find(kPopup + "/Window/RewardBlock/RewardButton")->GetComponent<lp::Button>()->Invoke();
    EXPECT_EQ(assets.PlayerMoney, money + reward.Money);
    EXPECT_EQ(assets.PlayerDiamonds, diamonds + reward.Diamonds);
    EXPECT_GE(assets.PlayerExperience, experience);
    EXPECT_FALSE(view->IsActiveEvents);
    EXPECT_GE(generator->_rechargeTime, 30);
    EXPECT_LE(generator->_rechargeTime, 180);
    game.Run(1);
    EXPECT_EQ(offers(), 1) << "the next offer waits for the next wait";
}

}  // namespace
