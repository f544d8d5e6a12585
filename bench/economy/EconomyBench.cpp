// Play speed with the economy running: seconds of play simulated per second of wall time on the
// home scene, with the 60-second tick, its saves to the shipped preference store and its
// "setUser" pushes to the in-process stand-in server.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/support/GuestWorld.h"
#include "core/JsonHelper.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "player/JobDictionary.h"
#include "player/LifeStylesDictionary.h"
#include "player/PlayerAssetManagement.h"
#include "player/VacanciesDictionary.h"
#include "story/HomeScene.h"

namespace {

// A guest with two lifestyles and a job, on the home scene.
class EconomyWorld {
 public:
    EconomyWorld() : world_("economy", lpbench::GuestWorld::Store::File) {
        auto& trainings = LifeStylesDictionary::Instance().TrainingUserSkill;
        trainings.Clear();
        for (int id : {1, 2}) {
            SkillTraningModel::Data t;
            t.lifestyle_id = id;
            t.money = -7.5f;
            t.health = -0.01f;
            t.free_time = -4;
            t.active = 1;
            t.training_begin = t.training_end = "+";
            trainings.Set(id, t);
        }
        PlayerPrefsSafe::SetString("Skill_user_training_save", JsonHelper::ToJson(trainings));
        ResponseVacanciesDataModel::Data vacancy;
        vacancy.vacancy_id = 1;
        vacancy.profession_id = 1;
        vacancy.vacancy_min_salary = 40;
        vacancy.min_experience = 2;
        VacanciesDictionary::Instance().VacanciesData.Set(1, vacancy);
        VacanciesDictionary::Instance().IsInitVacancy = true;
        UserHRRecordsModel::Data job;
        job.vacancy_id = 1;
        job.profession_id = 1;
        job.free_time = -8;
        JobDictionary::Instance().ChangesUserHRRecordsData(job, 0);

        RegisterHomeScene();
        lp::SceneManager::LoadScene("HomeScene");
        Frames(2, 1.0 / 60);
    }

    void Frames(int n, double seconds) { world_.Frames(n, seconds); }

 private:
    lpbench::GuestWorld world_;
};

// One iteration is one minute of play (one tick with its saves and push) in frames of the given
// length.
void PlaySpeed(benchmark::State& state, double frameSeconds) {
    EconomyWorld world;
    const int framesPerMinute = static_cast<int>(60.0 / frameSeconds + 0.5);
    const double playStart = lp::Time::time();
    const auto wallStart = std::chrono::steady_clock::now();
    for (auto _ : state) world.Frames(framesPerMinute, frameSeconds);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double play = lp::Time::time() - playStart;
    state.counters["play_x_realtime"] = play / wall;
    state.counters["money"] = PlayerAssetManagement::Instance().PlayerMoney;
    state.counters["bound"] = PlayerAssetManagement::Instance().GetDataActiveInServer.AssetsData();
}

void BM_EconomyPlaySpeedLongFrames(benchmark::State& state) { PlaySpeed(state, lp::Time::kMaxDelta); }
void BM_EconomyPlaySpeedFrames60(benchmark::State& state) { PlaySpeed(state, 1.0 / 60); }

}  // namespace

BENCHMARK(BM_EconomyPlaySpeedLongFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EconomyPlaySpeedFrames60)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
