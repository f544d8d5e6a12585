// One division of the property sheet rendered again, as after a purchase, sale or activation: ten
// real-estate cards with prices, bonuses and level lines, the cards of the previous render
// destroyed first. Goal: under 2 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/BenchWorld.h"
#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "core/UiKit.h"
#include "development/PropertyPanel.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "player/PlayerAssetManagement.h"
#include "player/PropertyDirectory.h"

namespace {

// Times the real-estate sheet's re-render against a small catalogue made by hand. The property
// directory and the player's level, both process-wide singletons, are filled first. The panel is
// then built into a shell through a HomePanelContext, shown, given one frame and opened on its
// property tab. Inside the loop only UpdateUIPanel is on the clock.
void FillCatalogue() {
    auto& directory = PropertyDirectory::Instance();
    for (int i = 0; i < 10; ++i) {
        PropertyModel::Data row;
        row.property_id = 100 + i;
        row.property_name_en = row.property_name_ru = row.property_name_pt = "Home " + std::to_string(i);
        row.property_type_id = 8;
        row.property_division_id = 2;
        row.property_division_acronym = "realty";
        row.lifestyle_id = 23;
        // Levels run 1, 4, 7 up to 28. Against the player level of 12 set below, i = 0 to 3 (1, 4,
        // 7, 10) are under it and the other six, from 13 on, are above it.
        row.opens_character_level = 1 + 3 * i;
        row.price_money = 10000 * (i + 1);
        row.property_icon_name = "studio";
        row.bonus_free_time = 0.5f;
        row.bonus_money = -3;
        row.bonus_health = 0.05f;
        directory.PropertyData.Set(row.property_id, row);
    }
    // Reuses id 100 of the first catalogue row, which leaves one owned, active home among nine
    // that are not owned.
    UserPropertyModel::Data owned;
    owned.property_id = 100;
    owned.active = 1;
    directory.UserProperty.Set(100, owned);
}

void BM_PropertyDivisionRender(benchmark::State& state) {
    // Must come before the fixture data, because its construction resets process state. Declared
    // ahead of the engine, it also outlives it.
    lpbench::BenchWorld world;
    FillCatalogue();
    PlayerAssetManagement::Instance().PlayerLevel = 12;
    lp::Engine engine;
    lp::GameObject* home = uikit::Canvas("HomeCanvas");
    lp::GameObject* canvas = uikit::Canvas("HomePanels", uikit::kBackground, true);
    HomePanelContext context;
    context.shell = MakeHomePanelShell(canvas, HomePanelNames::PropertyPanel);
    context.home.homePanels = canvas;
    context.home.homeCanvas = home;
    BuildPropertyPanel(context);
    context.shell.panel->SetActive(true);
    engine.Frame(1.0 / 60);
    OpenPropertyPanel* panel = context.shell.panel->GetComponent<OpenPropertyPanel>();
    panel->OpenTabProperty();
    for (auto _ : state) {
        panel->UpdateUIPanel();
        // The frame clears away the cards the render destroyed, so it has to run each time, but
        // its cost stays out of the result.
        state.PauseTiming();
        engine.Frame(1.0 / 60);
        state.ResumeTiming();
    }
    state.counters["cards"] = static_cast<double>(panel->_cards.size());
}
BENCHMARK(BM_PropertyDivisionRender)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
