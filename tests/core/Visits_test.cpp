// Visit reports and their 60-second heartbeat on the manual clock.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/PlayerPrefsSafe.h"
#include "core/RegVizitAwaitOneMinute.h"
#include "core/RegVizitComponents.h"
#include "core/RegistrationVisit.h"
#include "core/StartCoroutinesConst.h"
#include "core/ViewReqVizit.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/services/Log.h"
#include "tests/core/KitWorld.h"

namespace {

using kit::KitWorld;

// A world in which visit reports get a successful answer and the routine host already exists. The
// constructor's frame lets that host start before a test sends its first report.
struct VisitWorld : KitWorld {
    VisitWorld() {
        http->Answer("regVisit", R"({"status":1,"data":{"visit_id":"7"}})");
        lp::GameObject::Create("Routines")->AddComponent<StartCoroutinesConst>();
        Frame();
    }
    // (play time, scene) of every report sent, relative to `start`.
    std::vector<std::pair<int, std::string>> Reports(double start) const {
        std::vector<std::pair<int, std::string>> out;
        for (const auto& sent : http->Of("regVisit")) {
            // Adding 0.5 before the cast rounds to the nearest second, so a report sent at 60.02 s
            // or at 59.98 s counts as 60 and frame steps do not disturb the expected times.
            out.emplace_back(static_cast<int>(sent.time - start + 0.5), sent.form.Get("scene"));
        }
        return out;
    }
};

TEST(RegistrationVisit, HeartbeatTimeline) {
    // Step times are seconds from the start of the row, not gaps between steps, and must not
    // decrease.
    struct Step {
        int at;
        std::function<void()> act;
    };
    struct Row {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::pair<int, std::string>> sent;  // within the first 130 s
    };
    // The flag given to Viziting separates screens from one-off reports. With true the report is
    // sent at once and the 60 s cycle starts over: a second screen at 50 s moves the next report
    // to 110 s and the one due at 60 s is never sent. With false at 30 s only the one-off goes out
    // and the cycle still reports at 60 and 120 s. Changing the key sends nothing by itself and
    // leaves the cycle's timing alone, so the new name first appears at 60 s.
    const std::vector<Row> rows = {
        {"one-off leaves the screen's repetition alone",
         {{0, [] { RegistrationVisit::Viziting("scene_main", true); }},
          {30, [] { RegistrationVisit::Viziting("scene_shop", false); }}},
         {{0, "scene_main"}, {30, "scene_shop"}, {60, "scene_main"}, {120, "scene_main"}}},
        {"a new screen restarts the cycle",
         {{0, [] { RegistrationVisit::Viziting("scene_main", true); }},
          {50, [] { RegistrationVisit::Viziting("scene_job", true); }}},
         {{0, "scene_main"}, {50, "scene_job"}, {110, "scene_job"}}},
        {"a key change only renames the next repetition",
         {{0, [] { RegistrationVisit::Viziting("scene_profile_choosing_skill", true); }},
          {50, [] { RegVizitAwaitOneMinute::Instance().ChangesSceneUpdate("open_profile"); }}},
         {{0, "scene_profile_choosing_skill"}, {60, "open_profile"}, {120, "open_profile"}}},
        {"the home key",
         {{0, [] { RegistrationVisit::Viziting("scene_budget", true); }},
          {10, [] { RegVizitAwaitOneMinute::Instance().ChangesRegVizitInHomeScene(); }}},
         {{0, "scene_budget"}, {60, "scene_main"}, {120, "scene_main"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a new world, so its list of sent reports starts empty.
        VisitWorld world;
        double start = lp::Time::time();
        int now = 0;
        for (const Step& step : row.steps) {
            // Runs only the difference to the previous step: for steps at 0 and 50 the world runs
            // 0 s and then 50 s.
            world.Run(step.at - now);
            now = step.at;
            step.act();
        }
        // Every row ends at 130 s, long enough for the repetition at 120 s and too short for one
        // at 170 s or 180 s.
        world.Run(130 - now);
        EXPECT_EQ(world.Reports(start), row.sent);
    }
}

TEST(RegistrationVisit, FormCarriesTheStoredUidAndTheDevice) {
    VisitWorld world;
    RegistrationVisit::Viziting("scene_game_loading", true);
    // Stored between the two calls but before the frame. The first form must still have an empty
    // uid, which shows that the uid is read when Viziting is called, not when the frame runs.
    PlayerPrefsSafe::SetString("PlayerUID", "u-42");
    RegistrationVisit::Viziting("scene_shop", false);
    world.Frame();
    auto sent = world.http->Of("regVisit");
    // Stops the test here if a report is absent, as the lines below index both entries.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].form.Get("uid"), "");
    EXPECT_EQ(sent[1].form.Get("uid"), "u-42");
    EXPECT_EQ(sent[1].form.Get("app_store"), "GooglePlay");
    EXPECT_EQ(sent[1].form.Get("device_model"), world.device->model);
    EXPECT_EQ(sent[1].form.Get("device_uid"), world.device->uniqueId);
    EXPECT_EQ(sent[1].form.Get("app_version"), world.device->appVersion);
}

TEST(RegistrationVisit, StatusLogLines) {
    struct Row {
        const char* body;
        std::string expected;  // "" when no status line is logged
    };
    // Status 0 names the rejected scene in its line, status -1 has a fixed text, and status 1 logs
    // no such line.
    const Row rows[] = {
        {R"({"status":0})", "ошибка (сцена scene_x не найдена)"},
        {R"({"status":-1})", "ошибка в запросе (переданы не все параметры)"},
        {R"({"status":1,"data":{"visit_id":"1"}})", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.body);
        VisitWorld world;
        // Replaces the successful answer that the VisitWorld constructor registered.
        world.http->Answer("regVisit", row.body);
        std::vector<std::string> lines;
        int id =
            lp::Log::AddListener([&lines](lp::LogType, const std::string& text) { lines.push_back(text); });
        RegistrationVisit::Viziting("scene_x", false);
        // Leaves time for the answer to come back, since the status line depends on its body.
        world.Run(0.1);
        // The listener writes to the local lines by reference, so it has to go before they do.
        lp::Log::RemoveListener(id);
        int statusLines = 0;
        // rfind with position 0 matches only at the start of the line, so unrelated log lines that
        // mention the word further on are not counted.
        for (const auto& line : lines) statusLines += line.rfind("ошибка", 0) == 0 ? 1 : 0;
        if (row.expected.empty()) {
            EXPECT_EQ(statusLines, 0);
        } else {
            EXPECT_EQ(statusLines, 1);
            // The count alone would accept any line with the right beginning; this compares the
            // whole text, scene name included.
            EXPECT_NE(std::find(lines.begin(), lines.end(), row.expected), lines.end());
        }
    }
}

TEST(RegistrationVisit, FailedReportKeepsTheHeartbeat) {
    VisitWorld world;
    // A failing request is still listed among those sent, so Reports can show attempts that got no
    // good answer.
    world.http->Fail("regVisit");
    double start = lp::Time::time();
    RegistrationVisit::Viziting("scene_main", true);
    // One second past the first repetition: the failure at 0 s must not have ended the cycle.
    world.Run(61);
    EXPECT_EQ(world.Reports(start),
              (std::vector<std::pair<int, std::string>>{{0, "scene_main"}, {60, "scene_main"}}));
}

TEST(RegVizitComponents, ActivationReportsUnlessUnused) {
    VisitWorld world;
    auto* help = lp::GameObject::Create("HelpJob");
    // Kept inactive while the listener is attached, because switching the object on is what raises
    // the event. Added to an active object, the component would be activated before it had a
    // listener.
    help->SetActive(false);
    auto* component = help->AddComponent<RegVizitSceneHelp>();
    component->_regVizit->AddListener([component] { component->scene_help_job(); });
    auto* unused = lp::GameObject::Create("HelpUnused");
    unused->SetActive(false);
    auto* quiet = unused->AddComponent<RegVizitSceneHelp>();
    // With this flag set, activation leaves the event unraised, so scene_help_rating is never
    // called and only one report goes out.
    quiet->_isNotUsing = true;
    quiet->_regVizit->AddListener([quiet] { quiet->scene_help_rating(); });

    help->SetActive(true);
    unused->SetActive(true);
    world.Frame();
    auto sent = world.http->Of("regVisit");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].form.Get("scene"), "scene_help_job");
    // The help report is a screen report, so it also becomes the key that the heartbeat repeats.
    EXPECT_EQ(RegVizitAwaitOneMinute::Instance().SceneUpdate, "scene_help_job");
    component->scene_help_stock_market();
    world.Frame();
    // The key sent differs from the method's name here: scene_help_stock_market reports
    // scene_help_budget. A key cannot be worked out from the method name alone.
    EXPECT_EQ(world.http->Of("regVisit").back().form.Get("scene"), "scene_help_budget");
}

// A sample of each component's keys: the key sent, and whether it became the heartbeat's key.
TEST(RegVizitComponents, KeysAndKinds) {
    struct Row {
        std::function<void(lp::GameObject*)> report;
        std::string key;
        // True when the key must replace the heartbeat's key, false for a one-off that leaves it
        // as it was.
        bool screen;
    };
    const std::vector<Row> rows = {
        {[](lp::GameObject* o) {
             o->AddComponent<RegVizitConfirmation>()->scene_job_confirmation_employment();
         },
         "scene_job_confirmation_employment", true},
        {[](lp::GameObject* o) {
             o->AddComponent<RegVizitInEndGame>()->scene_gameover_death_button_start_over();
         },
         "scene_gameover_death_button_start_over", false},
        {[](lp::GameObject* o) { o->AddComponent<RegVizitInIQScene>()->scene_iq_test_question_right(); },
         "scene_iq_test_question_right", false},
        {[](lp::GameObject* o) { o->AddComponent<RegVizitInIQScene>()->scene_iq_test_time_over(); },
         "scene_iq_test_time_over", true},
        {[](lp::GameObject* o) { o->AddComponent<RegVizitProfile>()->get_healthy_now(); }, "get_healthy_now",
         false},
        {[](lp::GameObject* o) { o->AddComponent<RegVizitSceneMenuG>()->scene_menu_account_button_ok(); },
         "scene_menu_account_button_ok", true},
        {[](lp::GameObject* o) { o->AddComponent<RegVizitTask>()->scene_button_collect(); },
         "scene_button_collect", false},
        {[](lp::GameObject* o) { o->AddComponent<RegVizitUpLevel>()->scene_hero_level_up(); },
         "scene_hero_level_up", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        VisitWorld world;
        // Gives the heartbeat a known key first, so a one-off can be told from a screen:
        // afterwards SceneUpdate is either still scene_main or the row's own key.
        RegistrationVisit::Viziting("scene_main", true);
        auto* object = lp::GameObject::Create("Reporter");
        // The object stays inactive, so activation plays no part and the second report comes from
        // the row's direct call.
        object->SetActive(false);
        row.report(object);
        world.Frame();
        ASSERT_EQ(world.http->Of("regVisit").size(), 2u);
        EXPECT_EQ(world.http->Of("regVisit")[1].form.Get("scene"), row.key);
        EXPECT_EQ(RegVizitAwaitOneMinute::Instance().SceneUpdate, row.screen ? row.key : "scene_main");
    }
}

TEST(RegVizitComponents, IQSceneWithoutABoundEventLogsTheObject) {
    VisitWorld world;
    std::vector<std::string> errors;
    int id = lp::Log::AddListener([&errors](lp::LogType type, const std::string& text) {
        if (type == lp::LogType::Error) errors.push_back(text);
    });
    auto* object = lp::GameObject::Create("IQPanel");
    object->SetActive(false);
    auto* iq = object->AddComponent<RegVizitInIQScene>();
    // The first activation finds no event at all, as nothing has been put into _regVizit yet.
    object->SetActive(true);
    // The second activation finds an event that nobody listens to. Both cases must log the same
    // error, which is why the expected list holds the line twice.
    iq->_regVizit.emplace();  // an event with no listener
    object->SetActive(false);
    object->SetActive(true);
    world.Frame();
    lp::Log::RemoveListener(id);
    EXPECT_EQ(errors, (std::vector<std::string>{"Отсутсвует Ивент на объекте! IQPanel",
                                                "Отсутсвует Ивент на объекте! IQPanel"}));
    EXPECT_TRUE(world.http->Of("regVisit").empty());
}

TEST(ViewReqVizit, OneCopyMirrorsTheHeartbeatKey) {
    VisitWorld world;
    auto* first = lp::GameObject::Create("ViewReqVizit")->AddComponent<ViewReqVizit>();
    // This frame lets the first copy establish itself before the second is created, so the first
    // is the one that remains.
    world.Frame();
    lp::GameObject::Create("ViewReqVizit")->AddComponent<ViewReqVizit>();
    RegistrationVisit::Viziting("scene_quests", true);
    world.Run(0.1);
    EXPECT_EQ(lp::FindObjectsOfType<ViewReqVizit>().size(), 1u);
    // Read through the pointer to the first copy, which also shows that the later one was removed.
    EXPECT_EQ(first->CurrentViewScene, "scene_quests");
}

}  // namespace
