// The player's own profile drawn from the device's data, as every opening and every lifestyle or
// master-class change draws it: six lifestyles in force with their effects and totals, the hint
// circles, and 30 held achievements reduced to the best stage of each category, their cells made
// from the template and the previous drawing's cells destroyed first. The goal is under 2 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/BenchWorld.h"
#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "core/PlayerPrefsSafe.h"
#include "development/ProfilePanelBuilder.h"
#include "goals/AchievementsDirectory.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "player/LifeStylesDictionary.h"
#include "player/PPPlayerEvents.h"
#include "player/PlayerConst.h"

namespace {

void Fill() {
    auto& lifestyles = LifeStylesDictionary::Instance();
    for (int category = 1; category <= 6; ++category) {
        ResponseLifestylesModel::Data row;
        row.lifestyle_id = category * 4 - 3;
        row.lifestyle_category_id = category;
        row.lifestyle_acronym = row.icon_name = "fast_food";
        row.lifestyle_name_ru = row.lifestyle_name_en = row.lifestyle_name_pt = "Lifestyle";
        row.lifestyle_money = -10 * category;
        row.lifestyle_health = 0.25f;
        row.lifestyle_free_time = -0.5f;
        lifestyles.AllLifestylesDictionary.Set(row.lifestyle_id, row);
        SkillTraningModel::Data training;
        training.lifestyle_id = row.lifestyle_id;
        training.category_id = category;
        training.active = 1;
        training.training_begin = training.training_end = "+";
        lifestyles.TrainingUserSkill.Set(row.lifestyle_id, training);
    }
    auto& achievements = AchievementsDirectory::Instance();
    for (int id = 1; id <= 30; ++id) {
        AchievementsModel::Data row;
        row.achievement_id = id;
        row.acategory_id = (id - 1) / 3 + 1;
        row.acategory_acronym = "category_" + std::to_string(row.acategory_id);
        row.acategory_icon_name = "achievement_stay";
        row.achievement_stage = (id - 1) % 3 + 1;
        row.achievement_stage_roman = std::string(static_cast<std::size_t>(row.achievement_stage), 'I');
        row.achievement_name_ru = row.achievement_name_en = row.achievement_name_pt = "Achievement";
        achievements.AllAchievements.Set(id, row);
        achievements.UserAchievements.Set(id, {});
    }
}

void BM_OfflineProfileWithSixLifestylesAndThirtyAchievements(benchmark::State& state) {
    lpbench::BenchWorld world;
    PlayerPrefsSafe::SetString(PlayerConst::PLAYER_NAME, "Player");
    PlayerPrefsSafe::SetString(PlayerConst::CHARACTER_IMAGE_NAME, "appearance_euroman");
    Fill();
    lp::Engine engine;
    HomePanelContext context = lpbench::BenchWorld::ShellOnHomePanels(HomePanelNames::ProfilePlayerPanel);
    BuildProfilePanel(context);
    auto* sheet = context.shell.panel->GetComponent<PPPlayerEvents>();
    for (auto _ : state) {
        sheet->RenderLocalProfile();
        state.PauseTiming();
        engine.Frame(1.0 / 60);  // frees the destroyed cells
        state.ResumeTiming();
    }
    state.counters["cells"] = static_cast<double>(sheet->_createAllAchievemetns.size());
}
BENCHMARK(BM_OfflineProfileWithSixLifestylesAndThirtyAchievements)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
