// The job sheets: the whole vacancies sheet (every profession's tile and one profession's company
// rows) and the job's qualification ladder drawn anew; and the work badges' once-a-second checks.
// Goals: each sheet under 2 ms, the badges under 5 us a check.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/BenchWorld.h"
#include "career/EFacultyLoadEducationProgram.h"
#include "career/JobCatalogueLoaders.h"
#include "career/JobPanel.h"
#include "career/JobPanelButtons.h"
#include "career/JobRenderQualifications.h"
#include "career/MarkerWork.h"
#include "career/VPRenderProfessionBlock.h"
#include "career/VPSelectProfession.h"
#include "career/VacanciesPanel.h"
#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "core/PlayerPrefsSafe.h"
#include "core/Server.h"
#include "core/UiKit.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "player/EducationDirectory.h"
#include "player/JobDictionary.h"
#include "player/PlayerConst.h"
#include "player/SaveExpStruct.h"
#include "player/VacanciesDictionary.h"

namespace {

class JobsWorld : public lpbench::BenchWorld {
 public:
    JobsWorld() {
        InEnglish();
        PlayerPrefsSafe::SetString(PlayerConst::CHARACTER_IMAGE_NAME, "appearance_euroman");
        Server::Instance().IsConnectToServer = true;
        EFacultyLoadEducationProgram::LoadMockFactoryQualificationsData();
        JPLoadFactoryQualifications::LoadMockFactoryQualificationsData();
        JPLoadFactoryQualificationsExperience::LoadMockFactoryQualificationsExperienceData();
        VPLoadVacancies::LoadMockVacancies();

        // An accountant with the master's degree: the ladder's seven rungs.
        auto& programs = EducationDirectory::Instance().UserEducationData.emplace();
        for (int id : {7, 8, 9}) {
            UserEProgramsModel::Data done;
            done.eprogram_id = id;
            done.efaculty_id = 3;
            done.etype_id = id - 6;
            done.training_end = "2026-01-01 10:00:00";
            programs.Set(id, done);
        }
        UserHRRecordsModel::Data record;
        record.vacancy_id = 12;
        record.profession_id = 5;
        record.efaculty_id = 3;
        JobDictionary::Instance().ChangesUserHRRecordsData(record, 0);
        SaveExpStruct().SaveData({SaveExp{5, 2500, false}});

        canvas = uikit::Canvas("HomeCanvas", uikit::kBackground, true);
        HomePanelContext vacancies;
        vacancies.shell = MakeHomePanelShell(canvas, HomePanelNames::VacanciesPanel);
        BuildVacanciesPanel(vacancies);
        vacancies.shell.panel->SetActive(true);
        professions = vacancies.shell.list->GetComponent<VPRenderProfessionBlock>();
        HomePanelContext job;
        job.shell = MakeHomePanelShell(canvas, HomePanelNames::JobPanel);
        BuildJobPanel(job);
        job.shell.panel->SetActive(true);
        ladder = job.shell.list->Find("Qualifications")->GetComponent<JobRenderQualifications>();
        buttons = job.shell.list->Find("Header")->GetComponent<JobButtonChangesState>();
        badge = lp::GameObject::Create("MarkerWork")->AddComponent<MarkerWork>();
        PlayerPrefsSafe::SetString(PlayerConst::PLAYER_TYPE_WORKING, PlayerConst::PLAYER_WORK_STATE);
        Ticks(30);
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(lp::Time::kFixedDelta);
    }

    lp::Engine engine;
    lp::GameObject* canvas = nullptr;
    VPRenderProfessionBlock* professions = nullptr;
    JobRenderQualifications* ladder = nullptr;
    JobButtonChangesState* buttons = nullptr;
    MarkerWork* badge = nullptr;
};

// The one world the three benchmarks share: made on first use, and ended before the program
// exits (its reset writes through the store, whose hashing needs the crypto library still up).
std::unique_ptr<JobsWorld>& WorldSlot() {
    static std::unique_ptr<JobsWorld> world;
    return world;
}

JobsWorld& World() {
    if (!WorldSlot()) WorldSlot() = std::make_unique<JobsWorld>();
    return *WorldSlot();
}

void BM_VacanciesSheet(benchmark::State& state) {
    JobsWorld& world = World();
    for (auto _ : state) {
        world.professions->RenderProfessions();
        lp::GameObject* tile = world.professions->_professionContent->Find("profession_lawyer");
        tile->GetComponent<VPSelectProfession>()->SelectProfession();
        // The destroyed tiles and rows are freed at the frame's end, as in the game.
        world.Ticks(1);
    }
}
BENCHMARK(BM_VacanciesSheet)->Unit(benchmark::kMicrosecond);

void BM_JobLadder(benchmark::State& state) {
    JobsWorld& world = World();
    for (auto _ : state) {
        world.ladder->RenderQualifications();
        world.Ticks(1);
    }
}
BENCHMARK(BM_JobLadder)->Unit(benchmark::kMicrosecond);

void BM_WorkBadges(benchmark::State& state) {
    JobsWorld& world = World();
    for (auto _ : state) {
        world.badge->UpdateMarker();
        world.buttons->ChangesState();
    }
}
BENCHMARK(BM_WorkBadges)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    WorldSlot().reset();
    benchmark::Shutdown();
    return 0;
}
