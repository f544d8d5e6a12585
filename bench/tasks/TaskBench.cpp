// The task sheet's work on each fixed tick: a full set of running tasks counting down, the
// header's countdown to the next refresh, and the footer badge.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/support/BenchWorld.h"
#include "core/Global.h"
#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "core/HttpClient.h"
#include "core/PlayerPrefsSafe.h"
#include "core/StartCoroutinesConst.h"
#include "goals/TPButtonsEvent.h"
#include "goals/TPLoadTasks.h"
#include "goals/TaskMainView.h"
#include "goals/TaskMarker.h"
#include "goals/TaskPanel.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/services/IClock.h"
#include "platform/services/RecordingTransport.h"
#include "platform/services/Services.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerAssetManagement.h"

namespace {

// One count drives the canned answer, the row lookup and the check in Ready, so changing it here
// keeps the three in step.
constexpr int kTasks = 10;

// Builds the whole body of the tasks answer: status 1 and a data array with ids 1 to 10. Every row
// is already activated and reports 1,000,000 seconds left, about 11.5 days, so no countdown is
// near its end when measuring begins.
std::string RunningTasks() {
    nlohmann::json data = nlohmann::json::array();
    for (int id = 1; id <= kTasks; ++id)
        data.push_back({{"task_id", id},
                        {"task_type_id", 5},
                        {"icon_name", "task_urgent_order"},
                        {"execution_seconds", 7200},
                        {"money", 1440},
                        {"experience", 240},
                        {"is_activated", 1},
                        {"completion_datetime", "2027-01-01 00:00:00"},
                        {"seconds_before_completion", 1'000'000}});
    return nlohmann::json{{"status", 1}, {"data", data}}.dump();
}

class TaskWorld : public lpbench::BenchWorld {
 public:
    TaskWorld() {
        // The clock, the transport with its canned answer and the player's keys are set before the
        // panel is built, so whatever the panel reads or requests on its first frames finds them
        // in place.
        lp::Services::SetClock(std::make_shared<lp::ManualClock>());
        auto http = std::make_shared<lp::RecordingTransport>();
        http->Answer("getUserTasks", RunningTasks());
        lp::Services::SetHttp(http);
        HttpClient::SetServerPath("http://game.test/");
        PlayerPrefsSafe::SetString(Global::PLAYER_UID, "uid-1");
        PlayerAssetManagement::Instance().nextTasksRefreshing = "2027-01-01 00:00:00";

        lp::GameObject::Create("Routines")->AddComponent<StartCoroutinesConst>();
        lp::GameObject* canvas = lp::GameObject::Create("Canvas");
        canvas->AddComponent<lp::RectTransform>()->Stretch();
        shell_ = MakeHomePanelShell(canvas, HomePanelNames::TaskPanel);
        HomePanelContext context;
        context.shell = shell_;
        context.home.homePanels = canvas;
        BuildTaskPanel(context);
        badge_ = lp::GameObject::Create("Badge", canvas)->AddComponent<TaskMarker>();
        shell_.panel->SetActive(true);
        // The rows exist only after the task answer has been taken in, so thirty frames run before
        // they are looked up. Each frame advances by exactly one fixed step.
        for (int i = 0; i < 30; ++i) engine_.Frame(lp::Time::kFixedDelta);
        for (int n = 1; n <= kTasks; ++n) {
            lp::GameObject* row = shell_.list->Find("Task_" + std::to_string(n));
            // A row that was not built is skipped here, which leaves the list short and makes
            // Ready return false.
            if (row != nullptr) rows_.push_back(row->GetComponent<TPButtonsEvent>());
        }
        header_ = shell_.list->Find("TaskHeader")->GetComponent<TaskMainView>();
    }
    bool Ready() const { return static_cast<int>(rows_.size()) == kTasks && header_ != nullptr; }

    // What one fixed tick asks of the task sheet.
    void Tick() {
        // The callbacks are called directly and no engine frame runs, so a tick costs ten rows,
        // one header and one badge, without layout or drawing.
        for (TPButtonsEvent* row : rows_) row->FixedUpdate();
        header_->FixedUpdate();
        badge_->Update();
    }

 private:
    // Declared first, so the engine is constructed before the shell and the pointers below and
    // destroyed after them. Those pointers are borrowed from the scene and are not deleted here.
    lp::Engine engine_;
    HomePanelShell shell_;
    std::vector<TPButtonsEvent*> rows_;
    TaskMainView* header_ = nullptr;
    TaskMarker* badge_ = nullptr;
};

void BM_TaskSheetTick(benchmark::State& state) {
    TaskWorld world;
    // Without this check an incomplete sheet would give a low figure that looks like a fast tick.
    if (!world.Ready()) {
        state.SkipWithError("the task rows were not built");
        return;
    }
    // Timing starts with this loop, so building the world above is not counted.
    for (auto _ : state) world.Tick();
}

}  // namespace

BENCHMARK(BM_TaskSheetTick)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
