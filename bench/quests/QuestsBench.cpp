// The quests sheet's rebuild from one answer holding every quest of the built-in catalogue (a
// few waiting for their reward), aimed at under 2 ms.
#include <benchmark/benchmark.h>

#include "bench/support/BenchWorld.h"
#include "core/CatalogueCache.h"
#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "goals/OpenQuests.h"
#include "goals/QuestsDirectory.h"
#include "goals/QuestsLoaders.h"
#include "goals/QuestsPanelBuilder.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"

namespace {

// Measures the quests sheet drawing one prepared answer again and again. The quest and reward
// catalogues go into their directories first, the answer is then derived row by row from the
// quests directory, and the panel is built by hand without its loaders. Each iteration passes the
// same answer to RenderAnswer and runs a frame, and both count towards the time.
void BM_QuestsPanelRender(benchmark::State& state) {
    lpbench::BenchWorld world;
    lpbench::BenchWorld::InEnglish();
    {
        lp::Engine engine;
        // Has to precede the loop below, which walks QuestsData and would otherwise produce an
        // empty answer.
        QuestsLoad::Fill(CatalogueCache::Read<QuestsModel::Data>(CacheFiles::Quests));
        QuestsLoadReward::Fill(CatalogueCache::Read<QuestRewards::Data>(CacheFiles::QuestsReward));
        QuestsAvailableToUser answer;
        answer.status = 1;
        for (const auto& [id, quest] : QuestsDirectory::Instance().QuestsData) {
            QuestsAvailableToUser::Data row;
            row.quest_id = quest.quest_id;
            row.quest_acronym = quest.quest_acronym;
            row.quest_type_acronym = quest.quest_type_acronym;
            row.quest_name_en = quest.quest_name_en;
            row.object_type = quest.object_type;
            row.object_id = quest.object_id;
            row.quest_icon_name = quest.quest_icon_name;
            // Every third quest points at the one before it: id 6 gives 5, while ids 5 and 7 give
            // 0.
            row.next_to_quest_id = id > 1 && id % 3 == 0 ? id - 1 : 0;
            // Every fifth quest has the reward recorded as not received and the rest leave the
            // field empty. Id 15 meets both conditions, so it gets next_to_quest_id 14 and "0"
            // here.
            row.reward_is_received = id % 5 == 0 ? "0" : "";
            answer.data.push_back(row);
        }

        lp::GameObject* canvas = lp::GameObject::Create("Canvas");
        canvas->AddComponent<lp::RectTransform>()->Stretch();
        HomePanelShell shell = MakeHomePanelShell(canvas, HomePanelNames::QuestsPanel);
        HomePanelContext context;
        context.shell = shell;
        context.isLearn = true;  // no loaders and no controller: the bench renders by hand
        BuildQuestsPanel(context);
        auto* panel = shell.panel->GetComponent<OpenQuests>();
        // Learn mode was needed just for the build; it is switched off before the first
        // RenderAnswer so that the ordinary rendering is measured.
        panel->_isLearn = false;
        engine.Frame(lp::Time::kFixedDelta);
        for (auto _ : state) {
            panel->RenderAnswer(answer);
            // The destroyed cards go at the end of the frame.
            engine.Frame(lp::Time::kFixedDelta);
        }
        // Open and pending cards are kept in separate lists, so the total is their sum.
        state.counters["cards"] =
            static_cast<double>(panel->OpenCards().size() + panel->PendingCards().size());
    }
}

}  // namespace

BENCHMARK(BM_QuestsPanelRender)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
