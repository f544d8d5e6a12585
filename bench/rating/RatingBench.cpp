// The rating sheet's list of 100 entries on the home scene's shell: each entry made from the
// template and filled (pictures, flag, place, name, money, level), the own rows filled, and the
// previous load's entries destroyed first. The goal is under 5 ms per list.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/BenchWorld.h"
#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "core/PlayerPrefsSafe.h"
#include "goals/RatingList.h"
#include "goals/RatingPanel.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "player/PlayerConst.h"

namespace {

RatingDataModel Ranking() {
    RatingDataModel ranking;
    ranking.status = 1;
    for (int i = 1; i <= 100; ++i) {
        RatingDataModel::Data entry;
        entry.nickname = "Player" + std::to_string(i);
        entry.total_money = 1000000 - i * 97;
        entry.character_level = 30 - i / 4;
        entry.appearance_icon_name = "appearance_euroman_icon";
        entry.profession_icon_name = i % 3 == 0 ? "" : "profession_economist";
        entry.country_icon_name = i % 2 == 0 ? "ru" : "br";
        ranking.data.push_back(entry);
    }
    return ranking;
}

void BM_RatingListOfAHundred(benchmark::State& state) {
    lpbench::BenchWorld world;
    PlayerPrefsSafe::SetString(PlayerConst::PLAYER_NAME, "Player57");
    {
        lp::Engine engine;
        HomePanelContext context = lpbench::BenchWorld::ShellOnHomePanels(HomePanelNames::RatingPanel);
        BuildRatingPanel(context);
        auto* list = context.shell.panel->GetComponent<RPLoadRatingData>();
        const RatingDataModel ranking = Ranking();
        for (auto _ : state) {
            list->RenderRating(ranking);
            state.PauseTiming();
            engine.Frame(1.0 / 60);  // frees the destroyed entries and lays the list out
            state.ResumeTiming();
        }
        state.counters["entries"] = static_cast<double>(list->Entries().size());
    }
}
BENCHMARK(BM_RatingListOfAHundred)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
