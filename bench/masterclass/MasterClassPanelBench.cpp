// The master-class panel's render on the home scene's shell: a lifestyle with 12 levels (four
// master classes of three levels, one running), the cards of the previous render destroyed first.
// Goal: under 2 ms a render.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/BenchWorld.h"
#include "core/ConvertTime.h"
#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "core/PlayerPrefsSafe.h"
#include "development/MClassOpenPanel.h"
#include "development/MasterClassPanelBuilder.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "player/MClassCharacterIdDirectory.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"

namespace {

// Fills the directory singleton that the panel renders from. The key 2 matches the CHARACTER_ID
// stored by the benchmark, and lifestyle_id 1 matches the argument of RenderMasterClass, so the
// three values have to change together.
void FillTables() {
    auto& directory = MClassCharacterIdDirectory::Instance();
    auto& classes = directory.MClassCharacterId[2];
    for (int mclass = 0; mclass < 4; ++mclass) {
        for (int level = 1; level <= 3; ++level) {
            MClassCharModel::Data row;
            // Ids run without gaps or duplicates from 201 to 212: class 0 level 1 gives 200 + 0 +
            // 1, class 3 level 3 gives 200 + 9 + 3. More than three levels per class would make
            // neighbouring classes share ids.
            row.mclass_level_id = 200 + mclass * 3 + level;
            row.mclass_id = 20 + mclass;
            row.level = level;
            row.lifestyle_id = 1;
            row.opens_character_level_id = level * 10;
            row.money = 2.5f * level;
            row.health = -0.05f;
            row.free_time = 0.5f;
            row.study_time = 10.0f * level;
            row.experience = 50 * level;
            row.mclass_level_name_en = "Master class " + std::to_string(row.mclass_level_id);
            row.mclass_icon_name = "healthy_fast_food";
            classes.Set(row.mclass_level_id, row);
        }
    }
    MCTrainingModel::Data running;
    // Refers to the row for class 20, level 1, whose study_time is also 10; starting it at the
    // current time means it has only just begun.
    running.mclass_level_id = 201;
    running.lifestyle_id = 1;
    running.study_time = 10;
    running.training_begin = ConvertTime::NowText();
    directory.UserMasterClass.Set(201, running);
}

void BM_MasterClassPanelRender(benchmark::State& state) {
    lpbench::BenchWorld world;
    lp::Engine engine;
    PlayerPrefsSafe::SetInt(PlayerConst::CHARACTER_ID, 2);
    PlayerAssetManagement::Instance().PlayerLevel = 15;
    lp::GameObject* canvas = lpbench::BenchWorld::HomePanelsCanvas();
    HomePanelContext context{MakeHomePanelShell(canvas, HomePanelNames::MasterClassPanel), {}, false};
    BuildMasterClassPanel(context);
    engine.Frame(1.0 / 60);
    FillTables();
    MClassOpenPanel* panel = MClassOpenPanel::Instance.get();
    panel->gameObject()->SetActive(true);
    // An untimed first render, so that the first measured pass already has earlier cards to
    // destroy, like the later ones.
    panel->RenderMasterClass(1);
    for (auto _ : state) {
        panel->RenderMasterClass(1);
        state.PauseTiming();
        // The engine frame between renders is kept out of the measured time, so the result covers
        // the RenderMasterClass call alone.
        engine.Frame(1.0 / 60);
        state.ResumeTiming();
    }
    // Read after the loop, this reports how many entries the last render left in allOldUI, which
    // shows whether the timing covered the expected amount of work.
    state.counters["cards"] = static_cast<double>(panel->allOldUI.size());
}
BENCHMARK(BM_MasterClassPanelRender)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
