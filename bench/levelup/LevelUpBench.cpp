// The level-up sheet's fill on the home scene's shell: a level that opens 8 features (one of them
// big) and 20 skill and master-class icons, the copies of the previous fill destroyed first.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "bench/support/BenchWorld.h"
#include "core/HomePanels.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "player/ButtonsStatusesDictionary.h"
#include "player/MClassCharacterIdDirectory.h"
#include "player/NewLevelPanelBuilder.h"
#include "player/OpenNewLevelPanel.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"

namespace {

// The feature rows, the skills, the master classes and the player's own level are all set from
// this one value, so changing it moves them together.
constexpr int kLevel = 7;

void FillTables() {
    std::vector<ButtonsStatusesModel::Data> rows;
    const char* acronyms[] = {"scene_job",    "scene_quests",  "scene_budget",
                              "scene_shop",   "scene_health",  "scene_achievements",
                              "scene_rating", "scene_iq_test", "scene_property"};
    for (int i = 0; i < 9; ++i) {
        ButtonsStatusesModel::Data row;
        row.scene_acronym = acronyms[i];
        // Rows 0 to 7 get level 7 and the ninth, scene_property, gets level 8, so the table also
        // holds a row that level 7 does not open.
        row.character_level = i < 8 ? kLevel : kLevel + 1;
        rows.push_back(row);
    }
    ButtonsStatusesDictionary::Instance().BSDictionary = ButtonsStatusesDictionary::MakeMap(rows);
    // The hook ignores its argument and captures nothing, so it can outlive this function; each
    // call builds its ten skills anew, with ids 1 to 10.
    OpenNewLevelPanel::Links::Get().Skills = [](int) {
        std::vector<SkillModel::Data> skills(10);
        for (int i = 0; i < 10; ++i) {
            skills[i].lifestyle_id = i + 1;
            skills[i].character_level_id = kLevel;
            skills[i].name_en = skills[i].name_ru = skills[i].name_pt = "Skill " + std::to_string(i);
            skills[i].icon_name = "skill";
        }
        return std::optional(skills);
    };
    // The key 2 must equal the CHARACTER_ID that the benchmark stores. The reference makes the
    // loop write into the shared directory itself, under ids 100 to 109.
    auto& classes = MClassCharacterIdDirectory::Instance().MClassCharacterId[2];
    for (int i = 0; i < 10; ++i) {
        MClassCharModel::Data row;
        row.mclass_level_id = 100 + i;
        row.opens_character_level_id = kLevel;
        row.mclass_level_name_en = "Master class " + std::to_string(i);
        row.mclass_icon_name = "mclass";
        classes.Set(row.mclass_level_id, row);
    }
}

void BM_LevelUpFill(benchmark::State& state) {
    lpbench::BenchWorld world;
    FillTables();
    lp::Engine engine;
    PlayerPrefsSafe::SetInt(PlayerConst::CHARACTER_ID, 2);
    PlayerAssetManagement::Instance().PlayerLevel = kLevel;
    lp::GameObject* canvas = lpbench::BenchWorld::HomePanelsCanvas();
    HomePanelShell shell = MakeHomePanelShell(canvas, HomePanelNames::NewLevelPanel);
    shell.panel->SetActive(true);
    OpenNewLevelPanel* panel = BuildNewLevelPanel(*shell.panel, *shell.list);
    engine.Frame(1.0 / 60);
    // An untimed first fill, so that the first timed one already has earlier copies to destroy,
    // like those after it.
    panel->LoadingDataPanel();
    for (auto _ : state) {
        panel->LoadingDataPanel();
        // Destroyed copies are freed at a frame's end. Running that frame with the clock stopped
        // keeps them from piling up between fills and leaves its cost out of the result.
        state.PauseTiming();
        engine.Frame(1.0 / 60);
        state.ResumeTiming();
    }
    // Read once after the loop, so it is the list's size after the last fill and not a sum over
    // iterations.
    state.counters["copies"] = static_cast<double>(panel->_oldCreateElement.size());
}
BENCHMARK(BM_LevelUpFill)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
