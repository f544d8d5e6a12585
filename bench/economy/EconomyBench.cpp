// Play speed with the economy running: seconds of play simulated per second of wall time on the
// home scene, with the 60-second tick, its saves to the shipped preference store and its
// "setUser" pushes to the in-process stand-in server.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/GameComposition.h"
#include "core/HttpClient.h"
#include "core/JsonHelper.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Assets.h"
#include "platform/services/Log.h"
#include "platform/services/MemoryFiles.h"
#include "platform/services/Services.h"
#include "platform/services/SqlitePrefsStore.h"
#include "platform/time/Spawn.h"
#include "platform/time/Time.h"
#include "player/JobDictionary.h"
#include "player/LifeStylesDictionary.h"
#include "player/Player.h"
#include "player/PlayerAssetManagement.h"
#include "player/VacanciesDictionary.h"
#include "server/GameServer.h"
#include "server/InProcessTransport.h"
#include "story/HomeScene.h"

namespace {

// Makes a new folder with a random name, so that runs side by side do not share a store. The
// caller owns the folder and must remove it.
std::filesystem::path TempFolder() {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() /
               ("lp-bench-economy-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    return dir;
}

// A player with a guest account, two lifestyles and a job, on the home scene.
class EconomyWorld {
 public:
    // Builds the whole game state before anything is timed: services first, since the account, the
    // saves and the scene go through them, then the guest, the lifestyles, the job and the home
    // scene.
    EconomyWorld() : dir_(TempFolder()) {
        lp::Log::SetStderr(false);
        ConnectFeatures();
        lp::Services::SetPrefs(std::make_shared<lp::SqlitePrefsStore>(dir_ / "prefs.db"));
        lp::Services::SetFiles(std::make_shared<lp::MemoryFiles>());
        lpserver::GameServer::Options options;
        options.dbPath = (dir_ / "server.db").string();
        // The database file is new, and the server refuses a new store unless it is told to create
        // one.
        options.createStore = true;
        options.assetsDir = lp::Assets::Locate();
        server_ = std::make_unique<lpserver::GameServer>(options);
        lp::Services::SetHttp(std::make_shared<lpserver::InProcessTransport>(*server_));
        HttpClient::SetServerPath("http://in-process.bench/");
        PlayerPrefsSafe::SetInt("EntryAccount", 1);

        auto& assets = PlayerAssetManagement::Instance();
        assets.PlayerMoney = 10000;
        assets.PlayerHealth = 100;
        // The account is made by a routine that needs frames to advance, so ten are run before the
        // player's data is filled in.
        lp::Spawn(Player::Instance().CreateGuest());
        Frames(10, 1.0 / 60);

        auto& trainings = LifeStylesDictionary::Instance().TrainingUserSkill;
        trainings.Clear();
        for (int id : {1, 2}) {
            // The two rows are alike but for the id: together they carry -15 money and -8 free
            // time.
            SkillTraningModel::Data t;
            t.lifestyle_id = id;
            t.money = -7.5f;
            t.health = -0.01f;
            t.free_time = -4;
            t.active = 1;
            t.training_begin = t.training_end = "+";
            trainings.Set(id, t);
        }
        // The same rows go to the store as text, so memory and store agree before the home scene
        // loads.
        PlayerPrefsSafe::SetString("Skill_user_training_save", JsonHelper::ToJson(trainings));
        ResponseVacanciesDataModel::Data vacancy;
        // The job below names this vacancy and profession by their ids, so the vacancy is put in
        // place first.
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

        // The home scene has to be registered here, because the constructor calls only
        // ConnectFeatures and that registers no scenes.
        RegisterHomeScene();
        lp::SceneManager::LoadScene("HomeScene");
        // Lets the scene come up here, so its start is not part of the measured time.
        Frames(2, 1.0 / 60);
    }
    // Resets the services before the folder is removed, as the preference store keeps its file
    // there. The error code keeps a failed removal from throwing out of the destructor.
    ~EconomyWorld() {
        HttpClient::ResetServerPath();
        lp::Services::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    void Frames(int n, double seconds) {
        for (int i = 0; i < n; ++i) engine_.Frame(seconds);
    }

 private:
    std::filesystem::path dir_;
    // Built before the constructor's body, which already runs frames on it.
    lp::Engine engine_;
    std::unique_ptr<lpserver::GameServer> server_;
};

// One iteration is one minute of play (one tick with its saves and push) in frames of the given
// length.
void PlaySpeed(benchmark::State& state, double frameSeconds) {
    // Made before the wall clock is read, so the set-up does not count towards the speed.
    EconomyWorld world;
    // Adding a half rounds to the nearest count: at 1/60 s this is 3600 frames, where plain
    // truncation could lose one to floating-point error.
    const int framesPerMinute = static_cast<int>(60.0 / frameSeconds + 0.5);
    // Play time is taken as a difference because the set-up frames have already moved the clock.
    const double playStart = lp::Time::time();
    const auto wallStart = std::chrono::steady_clock::now();
    for (auto _ : state) world.Frames(framesPerMinute, frameSeconds);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double play = lp::Time::time() - playStart;
    // For example, 60 s of play in 0.5 s of wall time gives 120.
    state.counters["play_x_realtime"] = play / wall;
    // Read while the world still stands. It is the balance after all the iterations, so it depends
    // on how many the library chose to run.
    state.counters["money"] = PlayerAssetManagement::Instance().PlayerMoney;
    state.counters["bound"] = PlayerAssetManagement::Instance().GetDataActiveInServer.AssetsData();
}

// The same minute of play cut into steps of the engine's kMaxDelta, so the number of frames
// differs from the run below while the play time stays the same.
void BM_EconomyPlaySpeedLongFrames(benchmark::State& state) { PlaySpeed(state, lp::Time::kMaxDelta); }
void BM_EconomyPlaySpeedFrames60(benchmark::State& state) { PlaySpeed(state, 1.0 / 60); }

}  // namespace

// The reported time is for one minute of play: 50 ms would mean 1200 times real time.
BENCHMARK(BM_EconomyPlaySpeedLongFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EconomyPlaySpeedFrames60)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
