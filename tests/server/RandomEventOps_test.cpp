// "getNextRandomQuestAvailableToUser": only employed players get an offer, at most one per 30 s,
// and the next offer is another event, each once a round; the shipped events are enough for an
// hour of play and have the shape the popup needs.
#include <fstream>
#include <map>
#include <set>

#include "OpsFixture.h"
#include "server/Employment.h"
#include "server/Players.h"

namespace {

using lpserver::testing::OpsTest;
using nlohmann::json;

class RandomEventOps : public OpsTest {
 protected:
    void SetUp() override {
        OpsTest::SetUp();
        game().SetClock([this] { return now_; });
    }
    void Hire(const std::string& uid) {
        auto player = lpserver::FindPlayer(db(), uid);
        ASSERT_TRUE(player);
        lpserver::ActiveJob job;
        job.vacancyId = 1;
        job.professionId = 1;
        job.professionIconName = "profession_janitor";
        job.hired = "2026-12-29 10:00:00";
        lpserver::OpenEmployment(db(), *player, job);
    }
    void Wait(int seconds) { now_ += std::chrono::seconds(seconds); }

    std::chrono::system_clock::time_point now_ = std::chrono::system_clock::now();
};

TEST_F(RandomEventOps, OffersGoOnlyToEmployedPlayersAtMostEveryThirtySecondsAndChangeTheEvent) {
    const std::string uid = NewGuest();
    EXPECT_EQ(Status("getNextRandomQuestAvailableToUser", {{"uid", "nobody"}}), -1);
    EXPECT_EQ(Status("getNextRandomQuestAvailableToUser", {{"uid", uid}}), -37) << "no job";

    Hire(uid);
    json first = Call("getNextRandomQuestAvailableToUser", {{"uid", uid}});
    ASSERT_EQ(first["status"], 1);
    ASSERT_FALSE(first["data"].empty());
    const int firstEvent = first["data"][0]["random_event_id"];
    for (const json& row : first["data"]) {
        EXPECT_EQ(row["random_event_id"], firstEvent) << "one event per offer";
        // Each row carries its event's, option's and outcome's fields.
        for (const char* field : {"random_event_name_en", "random_event_option_name_ru", "probability",
                                  "money_max", "random_event_option_outcome_type_acronym"})
            EXPECT_TRUE(row.contains(field)) << field;
        EXPECT_FALSE(row.contains("options"));
        EXPECT_FALSE(row.contains("outcomes"));
    }

    Wait(29);
    EXPECT_EQ(Status("getNextRandomQuestAvailableToUser", {{"uid", uid}}), -37);
    // Every later offer differs from the one before it.
    int previous = firstEvent;
    for (int i = 0; i < 12; ++i) {
        Wait(31);
        json next = Call("getNextRandomQuestAvailableToUser", {{"uid", uid}});
        ASSERT_EQ(next["status"], 1);
        const int event = next["data"][0]["random_event_id"];
        EXPECT_NE(event, previous);
        previous = event;
    }

    // The offer gap is the player's own.
    const std::string other = NewGuest();
    Hire(other);
    EXPECT_EQ(Status("getNextRandomQuestAvailableToUser", {{"uid", other}}), 1);
}

// An hour of play offers about thirty events (waits of 30 to 180 s); offered once a round, fifteen
// kinds or more bring none more than twice an hour.
// Each event is offered once in a round before any comes again, and a new round does not start
// with the event that ended the last.
TEST_F(RandomEventOps, EveryEventIsOfferedOnceARoundBeforeAnyComesAgain) {
    std::ifstream in(std::string(LIFEPATH_ASSETS_DIR) + "/data/RandomEvents.json");
    const std::size_t kinds = json::parse(in).at("Items").size();
    ASSERT_GT(kinds, 1u);
    const std::string uid = NewGuest();
    Hire(uid);
    int previous = 0;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        std::set<int> seen;
        for (std::size_t i = 0; i < kinds; ++i) {
            json offer = Call("getNextRandomQuestAvailableToUser", {{"uid", uid}});
            ASSERT_EQ(offer["status"], 1);
            const int event = offer["data"][0]["random_event_id"];
            EXPECT_TRUE(seen.insert(event).second) << "event " << event << " twice in a round";
            EXPECT_NE(event, previous);
            previous = event;
            Wait(31);
        }
        EXPECT_EQ(seen.size(), kinds);
    }
}

TEST(RandomEventsData, EnoughEventsForAnHourOfTwoOrThreeOptionsWithTwoOrThreeOutcomeTypesInThreeLanguages) {
    std::ifstream in(std::string(LIFEPATH_ASSETS_DIR) + "/data/RandomEvents.json");
    const json events = json::parse(in).at("Items");
    ASSERT_GE(events.size(), 15u);
    std::set<int> eventIds, optionIds;
    const std::set<std::string> types = {"outcome_type_positive", "outcome_type_negative",
                                         "outcome_type_neutral"};
    for (const json& event : events) {
        EXPECT_TRUE(eventIds.insert(event.at("random_event_id").get<int>()).second);
        for (const char* lang : {"ru", "en", "pt"})
            EXPECT_FALSE(event.at(std::string("random_event_name_") + lang).get<std::string>().empty());
        const json& options = event.at("options");
        EXPECT_GE(options.size(), 2u);
        EXPECT_LE(options.size(), 3u);
        std::set<std::string> optionNames;
        for (const json& option : options) {
            EXPECT_TRUE(optionIds.insert(option.at("random_event_option_id").get<int>()).second);
            // Rows of one option are told apart by their Russian name.
            EXPECT_TRUE(
                optionNames.insert(option.at("random_event_option_name_ru").get<std::string>()).second);
            std::set<std::string> seen;
            std::set<int> outcomeIds;
            for (const json& outcome : option.at("outcomes")) {
                const std::string type = outcome.at("random_event_option_outcome_type_acronym");
                EXPECT_TRUE(types.contains(type)) << type;
                seen.insert(type);
                EXPECT_TRUE(
                    outcomeIds.insert(outcome.at("random_event_option_outcome_id").get<int>()).second);
                EXPECT_GT(outcome.at("probability").get<double>(), 0.0);
                for (const char* lang : {"ru", "en", "pt"})
                    EXPECT_FALSE(outcome.at(std::string("random_event_option_outcome_name_") + lang)
                                     .get<std::string>()
                                     .empty());
                for (const char* value : {"money", "health", "diamonds", "experience"})
                    EXPECT_LE(outcome.at(std::string(value) + "_min").get<double>(),
                              outcome.at(std::string(value) + "_max").get<double>())
                        << value;
                EXPECT_GE(outcome.at("diamonds_min").get<double>(), 0.0);
                EXPECT_GE(outcome.at("experience_min").get<double>(), 0.0);
            }
            EXPECT_GE(seen.size(), 2u) << option.at("random_event_option_name_en");
            EXPECT_LE(seen.size(), 3u);
        }
    }
}

}  // namespace
