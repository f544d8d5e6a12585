// The rewarded-advert wrapper against the scripted SDK: start-up retries, the ready poll, the
// show order, the reward of a finished video with its visit and its count, and the cases that
// pay nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/AppodealInitialization.h"
#include "core/ClientSettings.h"
#include "core/PlayerPrefsSafe.h"
#include "core/Snackbar.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/services/Localization.h"
#include "platform/services/Log.h"
#include "platform/services/ScriptedAdvertSdk.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/core/KitWorld.h"

namespace {

using Outcome = lp::ScriptedAdvertSdk::ShowOutcome;

// Gives each test a world of its own: a scripted advert SDK, the English texts, canned server
// answers and a record of the error log. Tests that loop over cases build a new one per case, so
// shows, requests and the saved advert count start from nothing each time.
struct AdvertWorld : kit::KitWorld {
    AdvertWorld() {
        sdk = std::make_shared<lp::ScriptedAdvertSdk>();
        lp::Services::SetAdverts(sdk);
        auto texts = std::make_shared<lp::LocalizationService>();
        texts->LoadTables(std::string(LIFEPATH_ASSETS_DIR) + "/strings");
        texts->SelectLocale("en");
        lp::Services::SetLocalization(texts);
        // The two requests a paid video leads to: the visit and the advert count. Tests read what
        // was sent through http->Of, and one of them replaces the second answer with a failure.
        http->Answer("regVisit", R"({"status":1,"data":{"visit_id":"1"}})");
        http->Answer("setUserACategoryProgress", R"({"status":1})");
        PlayerPrefsSafe::SetString("PlayerUID", "u-1");
        // Only Error lines are kept, so Logged can't find a message of another type. The callback
        // writes into this object, which is why the destructor has to remove it: a line logged
        // afterwards would reach a destroyed vector.
        logListener = lp::Log::AddListener([this](lp::LogType type, const std::string& line) {
            if (type == lp::LogType::Error) errors.push_back(line);
        });
    }
    ~AdvertWorld() { lp::Log::RemoveListener(logListener); }

    // The boot scene's parts the wrapper works with.
    AppodealInitialization* StartWrapper() {
        // SnackbarText later looks the text object up by the name MessageText, so the name here
        // and there must stay the same.
        lp::GameObject* canvas = lp::GameObject::Create("SnackbarCanvas");
        auto* snackbar = canvas->AddComponent<Snackbar>();
        lp::GameObject* text = lp::GameObject::Create("MessageText", canvas);
        text->AddComponent<lp::RectTransform>();
        snackbar->_messageText = text->AddComponent<lp::Text>();
        auto* wrapper =
            lp::GameObject::Create("AppodealInitialization")->AddComponent<AppodealInitialization>();
        // One frame lets the wrapper's start-up run, so a test may use it as soon as this returns;
        // the first initialization attempts have been made by then.
        Frame();
        return wrapper;
    }
    // Gives an empty string when no MessageText exists, so a comparison with an expected message
    // fails instead of crashing.
    std::string SnackbarText() const {
        lp::GameObject* text = lp::FindObject("MessageText");
        return text ? text->GetComponent<lp::Text>()->text() : "";
    }
    // Matches a part of the line, so tests needn't know the full text of the log entry.
    bool Logged(const std::string& part) const {
        for (const auto& line : errors)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    // Shared with lp::Services: the test scripts the same object that the wrapper talks to.
    std::shared_ptr<lp::ScriptedAdvertSdk> sdk;
    std::vector<std::string> errors;
    int logListener = 0;
};

TEST(AppodealInitialization, StartsWithTheSettingsKeyAndRetriesEveryTwoSeconds) {
    AdvertWorld world;
    // Attempts one and two fail, both made during StartWrapper; the third, due at 2 s, succeeds.
    world.sdk->FailInitializations(2);
    world.StartWrapper();
    const std::string key = ClientSettings::Get().AdvertAppKey;
    ASSERT_TRUE(ClientSettings::IsAdvertAppKey(key));
    // The start and the retry's first check at once, then one attempt per 2 s.
    EXPECT_EQ(world.sdk->initializeKeys().size(), 2u);
    world.Run(2.0);
    EXPECT_EQ(world.sdk->initializeKeys().size(), 3u);
    EXPECT_TRUE(world.sdk->IsInitialized());
    // Long enough for five more attempts at one per 2 s; the count staying at 3 shows that success
    // ends the retries.
    world.Run(10.0);
    EXPECT_EQ(world.sdk->initializeKeys().size(), 3u);
    for (const std::string& sent : world.sdk->initializeKeys()) EXPECT_EQ(sent, key);
}

TEST(AppodealInitialization, ReadyPollFollowsTheLoadedVideo) {
    AdvertWorld world;
    AppodealInitialization* wrapper = world.StartWrapper();
    EXPECT_FALSE(wrapper->IsLoadingVideo);
    world.sdk->LoadVideo();
    // Slightly over 2 s, so that the check due at 2 s has surely run. That check finds the video
    // ready, which puts the next one at about 6 s: the flag is still true at 4.05 s and drops by
    // 6.05 s.
    world.Run(2.05);
    EXPECT_TRUE(wrapper->IsLoadingVideo);
    world.sdk->SetCanShow(false);
    world.Run(2.0);
    EXPECT_TRUE(wrapper->IsLoadingVideo);  // a ready video is looked at again only after 4 s
    world.Run(2.0);
    EXPECT_FALSE(wrapper->IsLoadingVideo);
}

// Each row sets up the SDK's state and the one reaction expected: a show, a cache request, the
// snackbar or nothing.
TEST(AppodealInitialization, OneShowAdvertisingTriesShowThenCacheThenWaits) {
    struct Row {
        const char* name;
        bool loaded;
        bool canShow;
        bool autoCache;
        size_t shows;
        int caches;
        bool snackbar;
    };
    const Row rows[] = {
        {"ready: shown", true, true, true, 1, 0, false},
        {"loaded but not allowed, no auto-cache: cache asked", true, false, false, 0, 1, false},
        {"nothing loaded, no auto-cache: cache asked", false, true, false, 0, 1, false},
        {"loaded but not allowed, auto-cache: waits", true, false, true, 0, 0, false},
        {"nothing loaded, auto-cache: the player is told", false, true, true, 0, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AdvertWorld world;
        AppodealInitialization* wrapper = world.StartWrapper();
        if (row.loaded) world.sdk->LoadVideo();
        world.sdk->SetCanShow(row.canShow);
        world.sdk->SetAutoCache(row.autoCache);
        // Matters only for the row that shows a video: a finished one would use up the reward, and
        // the last check of the loop expects it to be still pending in every row.
        world.sdk->QueueShowOutcome(Outcome::ClosedEarly);
        AppodealInitialization::EndAdsRewardEvent([] {});
        wrapper->OneShowAdvertising();
        EXPECT_EQ(world.sdk->shownPlacements().size(), row.shows);
        if (row.shows > 0) {
            EXPECT_EQ(world.sdk->shownPlacements()[0], "default");
        }
        EXPECT_EQ(world.sdk->cacheRequests(), row.caches);
        EXPECT_EQ(world.SnackbarText() == "The advert is still loading, try again", row.snackbar);
        // The error line and the snackbar go together: the row that tells the player also logs,
        // and the others do neither.
        EXPECT_EQ(world.Logged("Реклама еще грузится"), row.snackbar);
        EXPECT_TRUE(world.sdk->triggerOnPrecache());
        EXPECT_TRUE(AppodealInitialization::HasEndAdsRewardEvent());
    }
}

TEST(AppodealInitialization, AFinishedVideoRunsTheRewardOnceReportsAndCounts) {
    for (bool withAction : {true, false}) {
        SCOPED_TRACE(withAction ? "with a pending reward" : "with none");
        AdvertWorld world;
        AppodealInitialization* wrapper = world.StartWrapper();
        // No outcome is queued here, and the show then ends as a finished video.
        world.sdk->LoadVideo();
        int runs = 0;
        if (withAction) AppodealInitialization::EndAdsRewardEvent([&runs] { ++runs; });
        AppodealInitialization::NameTypeReward("Health: 30");
        wrapper->OneShowAdvertising();
        world.Run(0.1);

        EXPECT_EQ(runs, withAction ? 1 : 0);
        EXPECT_FALSE(AppodealInitialization::HasEndAdsRewardEvent());
        const auto visits = world.http->Of("regVisit");
        const auto counts = world.http->Of("setUserACategoryProgress");
        // A finish with no pending reward is logged as an error and goes no further: no visit, no
        // count.
        EXPECT_EQ(world.Logged("Invoke == null"), !withAction);
        if (withAction) {
            ASSERT_EQ(visits.size(), 1u);
            EXPECT_EQ(visits[0].form.Get("scene"), "scene_monetization_show_ad");
            EXPECT_EQ(PlayerPrefsSafe::GetInt("player_save_ads_count"), 1);
            ASSERT_EQ(counts.size(), 1u);
            EXPECT_EQ(counts[0].form.Get("uid"), "u-1");
            EXPECT_EQ(counts[0].form.Get("acategory_id"), "20");
            // The value sent is the saved total after this video, here 0 + 1.
            EXPECT_EQ(counts[0].form.Get("acategory_value"), "1");
            EXPECT_EQ(AppodealInitialization::NameTypeReward(), "");
        } else {
            EXPECT_TRUE(visits.empty());
            EXPECT_TRUE(counts.empty());
            EXPECT_EQ(PlayerPrefsSafe::GetInt("player_save_ads_count"), 0);
        }
    }
}

TEST(AppodealInitialization, AFailedShowDropsTheRewardAndAnEarlyCloseKeepsIt) {
    AdvertWorld world;
    AppodealInitialization* wrapper = world.StartWrapper();
    int runs = 0;

    // Closed before the end: nothing paid, the reward still waits.
    world.sdk->LoadVideo();
    world.sdk->QueueShowOutcome(Outcome::ClosedEarly);
    AppodealInitialization::EndAdsRewardEvent([&runs] { ++runs; });
    AppodealInitialization::NameTypeReward("Shop: 1500");
    // No world.Run follows, as the outcome arrives within the call itself.
    wrapper->OneShowAdvertising();
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(AppodealInitialization::HasEndAdsRewardEvent());
    EXPECT_EQ(AppodealInitialization::NameTypeReward(), "Shop: 1500");

    // A failed show clears it: a later finish pays nothing and counts nothing.
    world.sdk->LoadVideo();
    world.sdk->QueueShowOutcome(Outcome::ShowFailed);
    wrapper->OneShowAdvertising();
    EXPECT_FALSE(AppodealInitialization::HasEndAdsRewardEvent());
    // The log names the reward that was lost, so the name has to survive the early close before
    // it.
    EXPECT_TRUE(world.Logged("Награда не будет выдана! Shop: 1500"));
    // Called on the wrapper directly, since the failed show leaves no video to finish.
    wrapper->OnRewardedVideoFinished(1, "coins");
    world.Run(0.1);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(world.Logged("Invoke == null"));
    EXPECT_EQ(PlayerPrefsSafe::GetInt("player_save_ads_count"), 0);
    EXPECT_TRUE(world.http->Of("setUserACategoryProgress").empty());
}

TEST(AppodealInitialization, TheCountGrowsAndAFailedReportIsNotRepeated) {
    AdvertWorld world;
    AppodealInitialization* wrapper = world.StartWrapper();
    // The saved count goes from 4 to 5 although the report fails: it doesn't depend on the
    // server's answer.
    world.http->Fail("setUserACategoryProgress");
    PlayerPrefsSafe::SetInt("player_save_ads_count", 4);
    world.sdk->LoadVideo();
    AppodealInitialization::EndAdsRewardEvent([] {});
    wrapper->OneShowAdvertising();
    // Ten seconds leave room for a repeated request to appear, so a single entry means none was
    // sent.
    world.Run(10);
    EXPECT_EQ(PlayerPrefsSafe::GetInt("player_save_ads_count"), 5);
    const auto counts = world.http->Of("setUserACategoryProgress");
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_EQ(counts[0].form.Get("acategory_value"), "5");
}

TEST(AppodealInitialization, TheFirstCopyStaysRegisteredAndAStandInServesWithoutOne) {
    AdvertWorld world;
    // Asked for before any wrapper exists, so Instance has to supply an object without a scene
    // object; once a real copy starts, Instance returns that one.
    AppodealInitialization& standIn = AppodealInitialization::Instance();
    EXPECT_EQ(standIn.gameObject(), nullptr);

    AppodealInitialization* first = world.StartWrapper();
    EXPECT_EQ(&AppodealInitialization::Instance(), first);
    // Held by lp::Ref because the second copy is gone after the next frame: the reference then
    // tests false, while a raw pointer would dangle.
    lp::Ref<AppodealInitialization> second =
        lp::GameObject::Create("AppodealInitialization")->AddComponent<AppodealInitialization>();
    world.Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(&AppodealInitialization::Instance(), first);

    // The first copy is still the SDK's listener.
    int runs = 0;
    world.sdk->LoadVideo();
    AppodealInitialization::EndAdsRewardEvent([&runs] { ++runs; });
    AppodealInitialization::Instance().OneShowAdvertising();
    EXPECT_EQ(runs, 1);
}

}  // namespace
