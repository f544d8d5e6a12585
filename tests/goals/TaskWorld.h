// The task panel built by its builder in a small world: manual play and device clocks, the
// recording transport with the answers the tests script, and helpers for task answers.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameSettings.h"
#include "core/Global.h"
#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "core/PlayerPrefsSafe.h"
#include "core/StartCoroutinesConst.h"
#include "goals/TPLoadTasks.h"
#include "goals/TaskLogic.h"
#include "goals/TaskMainView.h"
#include "goals/TaskPanel.h"
#include "platform/scene/GameObject.h"
#include "platform/services/IClock.h"
#include "platform/services/Localization.h"
#include "platform/services/Log.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerAssetManagement.h"
#include "tests/core/KitWorld.h"

namespace tasktest {

// Describes one task of a scripted server answer; the defaults give an available one that was
// never started. Tests name just the fields that differ, and such named initializers must follow
// the order of declaration, so moving a field here breaks the tests that set it.
struct TaskRecord {
    int id = 1;
    int type = 1;
    int seconds = 300;  // execution_seconds
    int activated = 0;
    int received = 0;
    int accelerations = 0;
    // Tests write "x" for a set completion. With 0 seconds left, a started task can be claimed if
    // this is filled and still waits if it is blank.
    std::string completion{};
    int left = 0;  // seconds_before_completion
    int experience = 10;
    int diamonds = 0;
    std::string icon = "task_sort_papers";
};

// Every inner pair starts with a string, so the JSON library builds an object and not an array of
// pairs. Only the English name is filled, which is the text expected where an icon has no title.
inline nlohmann::json TaskJson(const TaskRecord& t) {
    return {{"uid", "uid-1"},
            {"task_id", t.id},
            {"task_type_id", t.type},
            {"name_ru", ""},
            {"name_en", "Server name"},
            {"name_pt", ""},
            {"icon_name", t.icon},
            {"execution_seconds", t.seconds},
            {"money", 60},
            {"diamonds", t.diamonds},
            {"experience", t.experience},
            {"is_activated", t.activated},
            {"reward_is_received", t.received},
            {"acceleration_count", t.accelerations},
            {"completion_datetime", t.completion},
            {"seconds_before_completion", t.left}};
}

// Starting from an explicit array makes an empty list come out as [] and not as null. Passing
// status 0 turns the same answer into a refusal.
inline std::string TasksAnswer(const std::vector<TaskRecord>& tasks, int status = 1) {
    nlohmann::json data = nlohmann::json::array();
    for (const TaskRecord& t : tasks) data.push_back(TaskJson(t));
    return nlohmann::json{{"status", status}, {"data", data}}.dump();
}

inline std::string StatusAnswer(int status) { return nlohmann::json{{"status", status}}.dump(); }

inline std::string PlayerAnswer(int status, const std::string& next) {
    return nlohmann::json{{"status", status}, {"data", {{"uid", "uid-1"}, {"next_tasks_refreshing", next}}}}
        .dump();
}

// Holds the panel with its clocks, transport and captured errors. Play time moves through
// world.Run, while the device clock stands still unless Pass or the test advances it.
class TaskWorld : public ::testing::Test {
 protected:
    void SetUp() override {
        // Registered before anything is built, so errors logged during the setup are collected
        // too.
        logListener = lp::Log::AddListener([this](lp::LogType type, const std::string& line) {
            if (type == lp::LogType::Error) errors.push_back(line);
        });
        clock = std::make_shared<lp::ManualClock>(*lp::DateTime::FromParts(2026, 12, 29, 12, 0, 0));
        lp::Services::SetClock(clock);
        auto texts = std::make_shared<lp::LocalizationService>();
        texts->LoadTables(std::string(LIFEPATH_ASSETS_DIR) + "/strings");
        lp::Services::SetLocalization(texts);
        lp::GameObject::Create("Routines")->AddComponent<StartCoroutinesConst>();
        PlayerPrefsSafe::SetString(Global::PLAYER_UID, "uid-1");
        GameSettingsModel::ServerSettings settings;
        // Tests rely on both values: a task with 3 accelerations is at the limit, and 5 diamonds
        // do not pay the fee of 10.
        settings.task_acceleration_limit = 3;
        settings.refreshing_tasks_diamonds_fee = 10;
        GameSettings::Instance()->UpdateDataInFile(settings);
        PlayerAssetManagement::Instance().PlayerDiamonds = 50;
        // A standing success without bookings, for the polls that follow a claim or a paid
        // refresh.
        world.http->Answer("getUserServerSideOperations", R"({"status":1,"data":[]})");
        lp::GameObject* canvas = lp::GameObject::Create("Canvas");
        canvas->AddComponent<lp::RectTransform>()->Stretch();
        shell = MakeHomePanelShell(canvas, HomePanelNames::TaskPanel);
        HomePanelContext context;
        context.shell = shell;
        context.home.homePanels = canvas;
        BuildTaskPanel(context);
        world.Frame();
    }
    // The listener holds a pointer to this fixture, so it must be gone before the fixture is
    // destroyed.
    void TearDown() override { lp::Log::RemoveListener(logListener); }

    // Shows the panel, as the footer's opener does, and lets the answers arrive.
    void Show(double seconds = 0.2) {
        shell.panel->SetActive(true);
        world.Run(seconds);
    }
    // A moment `seconds` from the device's now, as the server writes it.
    std::string MomentIn(double seconds) const {
        // Counted from the clock at the moment of the call: at noon on the 29th, 86400 gives
        // "2026-12-30 12:00:00". Fractions of a second are not written.
        lp::DateTime at = clock->Now().AddSeconds(seconds);
        char text[32];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", at.year(), at.month(), at.day(),
                      at.hour(), at.minute(), at.second());
        return text;
    }
    // Both clocks move on together.
    void Pass(double seconds) {
        const double step = 0.25;
        // Small steps let countdowns see the time pass bit by bit. Pass(3) makes 12 steps; the
        // tiny margin keeps rounding from adding one more, and a length between steps is rounded
        // up, so 0.3 moves 0.5 seconds.
        for (double done = 0; done < seconds - 1e-9; done += step) {
            // The device clock moves first, so the frames run next already see the new time.
            clock->Advance(step);
            world.Run(step);
        }
    }

    TPLoadTasks* List() const { return shell.list->GetComponent<TPLoadTasks>(); }
    lp::GameObject* Row(int n) const { return shell.list->Find("Task_" + std::to_string(n)); }
    // A missing row or part counts as not shown. The test is on the object's own activeSelf, and
    // an empty part asks about the row itself.
    bool Shown(int n, const std::string& part) const {
        lp::GameObject* object = Row(n) && !part.empty() ? Row(n)->Find(part) : Row(n);
        return object && object->activeSelf();
    }
    // Counts from the start of the test, so tests keep an earlier count and compare the
    // difference.
    std::size_t Sent(const std::string& method) const { return world.http->Of(method).size(); }

    // Counts matching error lines; a text that occurs twice in one line counts once.
    int ErrorsWith(const std::string& text) const {
        int n = 0;
        for (const std::string& line : errors) n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

    kit::KitWorld world;
    std::vector<std::string> errors;
    int logListener = 0;
    // The same clock object the services use, so advancing it here changes the time the panel's
    // code reads.
    std::shared_ptr<lp::ManualClock> clock;
    HomePanelShell shell;
};

}  // namespace tasktest
