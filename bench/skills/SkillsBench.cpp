// The skills' once-a-second work over the full built-in catalogues, and a skill panel render.
//
// BM_SelfDevelopmentSecond: the progress popup's rebuild of its three blocks, the badge, the
// completion check and a card's live refresh; goal under 50 us.
// BM_SkillPanelRender: the four cards of a category destroyed and made again; goal under 2 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/support/BenchWorld.h"
#include "core/ConvertTime.h"
#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "core/PlayerPrefsSafe.h"
#include "development/EntryUpdateSkill.h"
#include "development/LoadLifestyles.h"
#include "development/MarkerProgress.h"
#include "development/OpenSkillPanel.h"
#include "development/ProgressPanelBuilder.h"
#include "development/ProgressPanelContent.h"
#include "development/SkillBtn.h"
#include "development/SkillLoad.h"
#include "development/SkillLoadUser.h"
#include "development/SkillPanelBuilder.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/services/IClock.h"
#include "platform/services/Services.h"
#include "platform/time/Spawn.h"
#include "platform/ui/RectTransform.h"
#include "player/EducationDirectory.h"
#include "player/LifeStylesDictionary.h"
#include "player/PlayerAssetManagement.h"
#include "player/ProgressPanel.h"

namespace {

// Prepares a player with skills in several states and times two pieces of work over them: the
// refresh done each second and the redraw of one category's cards. Both benchmarks construct this
// world first, then an engine and the objects they need. The data reaches the components through
// shared singletons, mainly the TrainingUserSkill table, so it must be complete before anything is
// built. The clock is a manual one that is not advanced here, which keeps the running skill at its
// starting moment in every iteration.
struct World : lpbench::BenchWorld {
    World() {
        // Set before the running skill below takes its begin time from NowText.
        lp::Services::SetClock(std::make_shared<lp::ManualClock>(*lp::DateTime::FromParts(2026, 5, 4, 12)));
        PlayerPrefsSafe::SetInt("CharacterId", 2);
        PlayerAssetManagement::Instance().PlayerLevel = 5;
        EducationDirectory::Instance().UserEducationData.emplace();
        LoadLifestyles().Apply(std::nullopt);
        SkillLoad::Apply(2, std::nullopt);
        SkillLoadUser::IsLoadingData = true;
        // Every other lifestyle studied, one running: the walks go over the whole table.
        auto& trainings = LifeStylesDictionary::Instance().TrainingUserSkill;
        trainings.Clear();
        // Odd ids from 1 to 23 make twelve studied entries; the running skill uses the even id 2,
        // so it replaces none of them.
        for (int id = 1; id <= 24; id += 2) {
            SkillTraningModel::Data training;
            training.lifestyle_id = id;
            // Four consecutive ids share a category: 1 to 4 give 1, 5 to 8 give 2, and 23 gives 22
            // / 4 + 1 = 6.
            training.category_id = (id - 1) / 4 + 1;
            // True for 1, 5, 9 and so on, the first id of each category; 3, 7, 11 and the like are
            // studied but not active.
            training.active = id % 4 == 1;
            training.training_begin = training.training_end = "+";
            trainings.Set(id, training);
        }
        // Differs from the studied entries in having a real begin time and a training_end left at
        // its default.
        SkillTraningModel::Data running;
        running.lifestyle_id = 2;
        running.category_id = 1;
        running.study_time = 30;
        running.training_begin = ConvertTime::NowText();
        trainings.Set(2, running);
    }
};

void BM_SelfDevelopmentSecond(benchmark::State& state) {
    World world;
    lp::Engine engine;
    lp::GameObject* popup = lp::GameObject::Create("ProgressPanel");
    popup->AddComponent<lp::RectTransform>()->Stretch();
    popup->AddComponent<ProgressPanel>();
    HomePanelContext context;
    context.home.progressPanel = popup;
    // Finds the popup through context.home.progressPanel, so that field is set beforehand, and the
    // content component is fetched only after this call.
    BuildProgressPanelContent(context);
    auto* content = popup->GetComponent<ProgressPanelContent>();
    lp::GameObject* host = lp::GameObject::Create("Host");
    auto* marker = host->AddComponent<MarkerProgress>();
    auto* entry = host->AddComponent<EntryUpdateSkill>();
    auto* card = host->AddComponent<SkillBtn>();
    // Points the card at the running skill, the one entry with a countdown to refresh.
    card->_skillId = 2;
    engine.Frame(1.0 / 60);
    for (auto _ : state) {
        content->Rebuild();
        marker->UpdateMarker();
        // CheckEnd is handed to Spawn to be started; the loop does not wait on its result.
        lp::Spawn(entry->CheckEnd());
        card->UpdateLive();
    }
}
BENCHMARK(BM_SelfDevelopmentSecond)->Unit(benchmark::kMicrosecond);

void BM_SkillPanelRender(benchmark::State& state) {
    World world;
    lp::Engine engine;
    lp::GameObject* canvas = lpbench::BenchWorld::HomePanelsCanvas();
    HomePanelShell shell = MakeHomePanelShell(canvas, HomePanelNames::SkillPanel);
    HomePanelContext context;
    context.shell = shell;
    context.isLearn = true;  // the panel alone, without the loaders
    BuildSkillPanel(context);
    auto* panel = shell.panel->GetComponent<OpenSkillPanel>();
    shell.panel->SetActive(true);
    // In the training table category 1 covers ids 1 to 4, which mixes the states: 1 active, 2
    // running, 3 studied but inactive, 4 without an entry.
    panel->OpenSkillPanels(1);
    engine.Frame(1.0 / 60);
    for (auto _ : state) {
        panel->UpdateDataInCategory();
        state.PauseTiming();
        // Run off the clock, so the measured time is the rebuild of the cards without the frame
        // that follows it.
        engine.Frame(1.0 / 60);
        state.ResumeTiming();
    }
    state.counters["cards"] = static_cast<double>(panel->oldSkill.size());
}
BENCHMARK(BM_SkillPanelRender)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
