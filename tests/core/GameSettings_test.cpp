/*
 * Checks how the game settings are loaded, stored and read, with a scripted transport in place of
 * the network and preferences kept in memory. A good server answer is stored whole as JSON text,
 * and a failed load stores the built-in defaults instead. GetValues then reads from that stored
 * text. The engine has to run frames for a load to get to its end.
 */
#include "core/GameSettings.h"

#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/HttpClient.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/services/Assets.h"
#include "platform/services/IClock.h"
#include "platform/services/MemoryPrefsStore.h"
#include "platform/services/RecordingTransport.h"
#include "platform/services/Services.h"
#include "support/RunTask.h"
#include "tests/support/ProcessState.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Awaits the load and then returns true, so that Load can assert that it ran to its end.
lp::Task<bool> LoadToTheEnd() {
    co_await GameSettings::Instance()->LoadGameSettings();
    co_return true;
}

class GameSettingsTest : public ::testing::Test {
 protected:
    // Whatever an earlier test left, each starts as a new program would, and leaves nothing.
    lp::testing::ProcessStateScope processState_;

    void SetUp() override {
        lp::Assets::SetRoot(LIFEPATH_ASSETS_DIR);
        lp::Services::SetPrefs(std::make_shared<lp::MemoryPrefsStore>());
        transport_ = std::make_shared<lp::RecordingTransport>();
        lp::Services::SetHttp(transport_);
        HttpClient::SetServerPath("http://127.0.0.1:1/");
        // A new instance for each test, so no settings object is carried over from the one before.
        GameSettings::Instance() = std::make_shared<GameSettings>();
    }

    void Load() { ASSERT_TRUE(lptest::RunTask(engine_, LoadToTheEnd())->value); }
    // Reads the raw text past GetValues, which would itself store the defaults when nothing is
    // there yet.
    static std::string Stored() { return PlayerPrefsSafe::GetString("DataGameSettings"); }

    lp::Engine engine_;
    std::shared_ptr<lp::RecordingTransport> transport_;
};

// The built-in defaults as they are stored.
std::string Defaults() {
    // The asset is parsed and written out again because the stored text has the record's own
    // layout, not the spacing of the file.
    const auto data =
        lp::ParseRecord<GameSettingsModel::Data>(*lp::Assets::ReadText("settings/GameSettings.json"));
    return lp::RecordToText(*data->server_settings);
}

TEST_F(GameSettingsTest, BuiltInDefaultsAreSensible) {
    const auto values = GameSettings::Instance()->GetValues();
    EXPECT_GT(values.iq_attempt_cost, 0);
    EXPECT_GT(values.iq_hint_basic_cost, 0);
    EXPECT_GT(values.training_acceleration_limit, 0);
    EXPECT_GT(values.ad_free_reward, 0);
    EXPECT_GT(values.property_selling_coefficient, 0.0f);
    EXPECT_LE(values.property_selling_coefficient, 1.0f);
    // Stored first, so a second read finds them.
    EXPECT_EQ(Stored(), Defaults());
    EXPECT_EQ(GameSettings::Instance()->GetValues().iq_attempt_cost, values.iq_attempt_cost);
}

TEST_F(GameSettingsTest, ServerSettingsAreStoredWholeInDeclarationOrder) {
    // The keys come out of order, most are absent and one is unknown. Absent ones are stored as 0,
    // and the unknown one is ignored.
    transport_->Answer(
        "getServerSettings",
        R"({"status":1,"data":{"server_settings":{"iq_attempt_cost":77,"reg_bonus_diamonds":5,)"
        R"("property_selling_coefficient":0.25,"unknown":1}}})");
    Load();
    EXPECT_EQ(transport_->sent().size(), 1u);
    const auto values = GameSettings::Instance()->GetValues();
    EXPECT_EQ(values.iq_attempt_cost, 77);
    EXPECT_EQ(values.reg_bonus_diamonds, 5);
    EXPECT_FLOAT_EQ(values.property_selling_coefficient, 0.25f);
    // rfind with position 0 tests the start of the text: reg_bonus_diamonds leads although the
    // server sent it second.
    EXPECT_EQ(Stored().rfind(R"({"reg_bonus_diamonds":5,"refreshing_tasks_diamonds_fee":0,)", 0), 0u)
        << Stored();
}

TEST_F(GameSettingsTest, EveryFailedLoadEndsInTheDefaults) {
    const char* answers[] = {
        nullptr,  // no connection
        R"({"status":0,"data":{"server_settings":{"iq_attempt_cost":77}}})",
        R"({"status":1,"data":{}})",
        R"({"status":1})",
        "<html>",
    };
    for (const char* answer : answers) {
        // An earlier value of 99 is stored first, so a failed load that left the store untouched
        // would be noticed.
        GameSettingsModel::ServerSettings earlier;
        earlier.iq_attempt_cost = 99;
        GameSettings::Instance()->UpdateDataInFile(earlier);
        // The null case must stay first, because an answer given to the transport may remain for
        // the rows after it.
        if (answer) transport_->Answer("getServerSettings", answer);
        Load();
        EXPECT_EQ(Stored(), Defaults()) << (answer ? answer : "no connection");
    }
}

TEST_F(GameSettingsTest, InitReturnsAtOnceAndTheClockIsTheDevices) {
    // The request stays open, so the frame below shows that the call neither waits for it nor
    // stores the defaults early.
    transport_->Hold("getServerSettings");
    GameSettings::Instance()->InitGameSettings();
    engine_.Frame(0.02);
    EXPECT_EQ(Stored(), "");
    EXPECT_EQ(transport_->ReleaseHeld(), 1);
    // The released request still needs frames before the waiting load resumes. No answer was set
    // for it, so the load ends in the defaults.
    for (int i = 0; i < 10; ++i) engine_.Frame(0.02);
    EXPECT_EQ(Stored(), Defaults());
    EXPECT_EQ(GameSettings::GetRemainingCountingTimeWithoutInterest(), 600);
    auto clock = std::make_shared<lp::ManualClock>();
    // The clock is replaced after the settings were made, so getTimeValue must ask the current
    // service at each call.
    lp::Services::SetClock(clock);
    EXPECT_EQ(GameSettings::getTimeValue(), clock->Now());
}

}  // namespace
