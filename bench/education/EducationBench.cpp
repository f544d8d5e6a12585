// The education screen and its once-a-second work on the shipped preference store: the profession
// column built with the first profession's cards (seven items, three cards), one countdown second
// of a running program with its write of the player's programs, and one second of the footer
// badge.
#include <benchmark/benchmark.h>

#include <limits>

#include "bench/support/GuestWorld.h"
#include "career/EFacultyLoadEducationProgram.h"
#include "career/EPRenderProfessionBlock.h"
#include "career/EducationLogic.h"
#include "career/EducationPanel.h"
#include "career/MarkerEducation.h"
#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "core/StartCoroutinesConst.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/EducationDirectory.h"
#include "player/PlayerAssetManagement.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// A guest at level 4 with the catalogue loaded and the education screen built and shown.
class EducationWorld {
 public:
    EducationWorld() : world_("education", lpbench::GuestWorld::Store::File) {
        EFacultyLoadEducationProgram::LoadMockFactoryQualificationsData();
        PlayerAssetManagement::Instance().PlayerLevel = 4;
        lp::GameObject::Create("Routines")->AddComponent<StartCoroutinesConst>();
        lp::GameObject* canvas = lp::GameObject::Create("HomePanels");
        canvas->AddComponent<lp::RectTransform>()->Stretch();
        canvas->AddComponent<lp::Canvas>()->SetSpace(lp::CanvasSpace::Camera);
        shell_ = MakeHomePanelShell(canvas, HomePanelNames::EducationPanel);
        HomePanelContext context;
        context.shell = shell_;
        context.home.homePanels = canvas;
        BuildEducationPanel(context);
        shell_.panel->SetActive(true);
        world_.Frames(60, kFrame);
        EducationDirectory::Instance().UserEducationData.emplace();
    }

    EPRenderProfessionBlock& column() { return *shell_.list->GetComponent<EPRenderProfessionBlock>(); }
    int Items() const { return shell_.list->Find("EducationContent/ProfessionContent")->childCount(); }
    int Cards() const { return shell_.list->Find("EducationContent/FacultyContent")->childCount(); }
    void Frames(int n) { world_.Frames(n, kFrame); }

    // Two ended programs and a running one that never ends.
    static void TakePrograms() {
        auto& mine = *EducationDirectory::Instance().UserEducationData;
        for (int id : {1, 4, 7}) {
            const auto& row = EducationDirectory::Instance().EducationData.At(id);
            UserEProgramsModel::Data record;
            record.eprogram_id = id;
            record.efaculty_id = row.efaculty_id;
            record.etype_id = row.etype_id;
            record.study_time = row.study_time;
            record.profession_name_ru = row.profession_name_ru;
            record.profession_name_en = row.profession_name_en;
            record.profession_name_pt = row.profession_name_pt;
            if (id == 7) {
                record.training_seconds = std::numeric_limits<int>::max();
            } else {
                record.training_end = "2026-01-01 10:00:00";
            }
            mine.Set(id, record);
        }
    }

 private:
    lpbench::GuestWorld world_;
    HomePanelShell shell_;
};

void BM_EducationPanelBuild(benchmark::State& state) {
    EducationWorld world;
    for (auto _ : state) {
        world.column().CreateSelectedBlock();
        state.PauseTiming();
        world.Frames(1);  // the replaced items and cards go
        state.ResumeTiming();
    }
    state.counters["items"] = world.Items();
    state.counters["cards"] = world.Cards();
}
BENCHMARK(BM_EducationPanelBuild)->Unit(benchmark::kMicrosecond);

void BM_EducationCountdownSecond(benchmark::State& state) {
    EducationWorld world;
    EducationWorld::TakePrograms();
    EducationLogic& logic = *EducationLogic::Instance();
    for (auto _ : state) logic.UpdateTimeEducation();
    state.counters["left"] = EducationDirectory::Instance().UserEducationData->At(7).training_seconds;
}
BENCHMARK(BM_EducationCountdownSecond)->Unit(benchmark::kMicrosecond);

void BM_EducationBadgeSecond(benchmark::State& state) {
    EducationWorld world;
    lp::GameObject* badge = lp::GameObject::Create("MarkerEducation");
    auto* marker = badge->AddComponent<MarkerEducation>();
    marker->MainMarker = lp::GameObject::Create("Badge", badge);
    marker->_changesEducation = marker->MainMarker->AddComponent<lp::Text>("");
    world.Frames(1);
    // Nothing runs: the badge counts the programs open at the player's level.
    for (auto _ : state) marker->UpdateMarker();
    state.counters["count"] = PlayerPrefsSafe::GetInt(MarkerEducation::ACRONYM_NOT_TRAINING_E_P);
}
BENCHMARK(BM_EducationBadgeSecond)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
