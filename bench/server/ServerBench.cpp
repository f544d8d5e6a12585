// The stand-in server's read operations for a player who has earned or owns every catalogue row
// (all achievements and count stages, every skill, program, item and master class of the
// character), each handled in this process on one thread, so the time per operation is the
// server's CPU for it. Then the server on loopback with 32 clients looping that player's public
// profile: the median and the 90th percentile of another player's getUser meanwhile.
// Goals: every operation at most 1 ms; getUser's median under that load at most 5 ms.

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/Assets.h"
#include "platform/services/Http.h"
#include "server/GameServer.h"
#include "server/HttpServer.h"
#include "server/ServerSideOperations.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kNickname = "Collector";

// A server on a fresh store in a temporary folder, with one player who has everything and one
// new guest.
class FullWorld {
 public:
    FullWorld()
        : folder_(fs::temp_directory_path() / ("lp-bench-server-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(folder_);
        lpserver::GameServer::Options options;
        options.dbPath = (folder_ / "server.sqlite").string();
        options.assetsDir = lp::Assets::Locate();
        options.createStore = true;
        server_ = std::make_unique<lpserver::GameServer>(options);
        collector_ = Guest();
        other_ = Guest();
        EarnEverything();
    }
    ~FullWorld() {
        server_.reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    lpserver::GameServer& server() { return *server_; }
    const std::string& collector() const { return collector_; }
    const std::string& other() const { return other_; }

    json Call(const std::string& method, const std::vector<std::pair<std::string, std::string>>& fields) {
        return json::parse(server_->HandleBody(Body(method, fields)).body);
    }
    // The rows of an answer, kept beyond the loop that walks them.
    json Rows(const std::string& method, const std::vector<std::pair<std::string, std::string>>& fields) {
        return Call(method, fields)["data"];
    }
    static std::string Body(const std::string& method,
                            const std::vector<std::pair<std::string, std::string>>& fields) {
        lp::Form form;
        form.Add("method", method);
        for (const auto& [name, value] : fields) form.Add(name, value);
        return form.Encode();
    }

 private:
    std::string Guest() { return Call("createGuest", {})["data"]["uid"]; }

    // Through the game's own reports, so every row is one the server accepted.
    void EarnEverything() {
        const std::string& uid = collector_;
        Call("setUserCharacterID", {{"uid", uid}, {"character_id", "2"}});
        Call("updateNickname", {{"nickname", kNickname}, {"uid", uid}});
        server_->db().Run("UPDATE users SET character_level_id = 40, money = 0 WHERE uid = ?", uid);
        lpserver::BookServerOperationForUid(server_->db(), uid, 100'000'000, 1'000'000);
        for (const json& row : Rows("getEPrograms", {})) {
            const std::string id = std::to_string(row["eprogram_id"].get<int>());
            Call("startUserTraining", {{"uid", uid}, {"eprogram_id", id}});
            Call("completeUserTraining", {{"uid", uid}, {"eprogram_id", id}});
        }
        for (const json& row : Rows("getLifestylesAvailableToCharacter", {{"character_id", "2"}})) {
            const std::string id = std::to_string(row["lifestyle_id"].get<int>());
            Call("startUserSkill", {{"uid", uid}, {"lifestyle_id", id}});
            Call("completeUserSkill", {{"uid", uid}, {"lifestyle_id", id}});
            Call("setUserSkillActive", {{"uid", uid}, {"lifestyle_id", id}});
        }
        for (const json& row : Rows("getMasterClassesAvailableToCharacter",
                                    {{"character_id", "2"}, {"character_level_id_from", "1"}})) {
            const std::string id = std::to_string(row["mclass_level_id"].get<int>());
            Call("startUserMasterClass", {{"uid", uid}, {"mclass_level_id", id}});
            Call("completeUserMasterClass", {{"uid", uid}, {"mclass_level_id", id}});
        }
        for (const json& row : Rows("getProperty", {}))
            Call("buyUserProperty",
                 {{"uid", uid}, {"property_id", std::to_string(row["property_id"].get<int>())}});
        for (const json& row : Rows("getAchievements", {})) {
            Call("setUserACategoryProgress",
                 {{"uid", uid},
                  {"acategory_id", std::to_string(row["acategory_id"].get<int>())},
                  {"acategory_value", "2147483647"}});
            Call("setUserAchievement", {{"uid", uid},
                                        {"achievement_id", std::to_string(row["achievement_id"].get<int>())},
                                        {"reward_is_received", "1"}});
        }
        for (const json& row : Rows("getACountStages", {}))
            Call("setUserACountStageRewardIsReceived",
                 {{"uid", uid}, {"acount_stage_id", std::to_string(row["acount_stage_id"].get<int>())}});
    }

    fs::path folder_;
    std::unique_ptr<lpserver::GameServer> server_;
    std::string collector_;
    std::string other_;
};

FullWorld& World() {
    static FullWorld* world = new FullWorld();
    return *world;
}

// One read operation of the collector, answered in this process.
void BM_ReadOfAFullPlayer(benchmark::State& state, std::string method, std::string field) {
    FullWorld& world = World();
    const std::string body =
        FullWorld::Body(method, {{field, field == "nickname" ? std::string(kNickname) : world.collector()}});
    std::size_t bytes = 0;
    for (auto _ : state) {
        lpserver::Reply reply = world.server().HandleBody(body);
        bytes = reply.body.size();
        benchmark::DoNotOptimize(reply);
    }
    state.counters["answer_bytes"] = static_cast<double>(bytes);
}

// The argument's number of clients loop the collector's profile over loopback while one more asks
// getUser of the other player 300 times; the counters are that player's answer times (with no
// clients: what the machine gives without the load).
void BM_GetUserWhileClientsLoopTheProfile(benchmark::State& state) {
    FullWorld& world = World();
    lpserver::HttpServer http(world.server());
    const int port = http.Bind(0);
    if (port <= 0) {
        state.SkipWithError("no port");
        return;
    }
    http.ListenInBackground();
    const std::string profile = FullWorld::Body("getUserProfile", {{"nickname", kNickname}});
    const std::string getUser = FullWorld::Body("getUser", {{"uid", world.other()}});
    std::atomic<bool> stop{false};
    std::atomic<long> profiles{0};
    std::vector<std::thread> clients;
    for (int i = 0; i < state.range(0); ++i) {
        clients.emplace_back([&] {
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);  // as the game's transport does
            while (!stop) {
                if (client.Post("/", profile, lp::IHttpTransport::kContentType)) ++profiles;
            }
        });
    }
    std::vector<double> millis;
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    const auto began = std::chrono::steady_clock::now();
    for (auto _ : state) {
        millis.clear();
        for (int i = 0; i < 300; ++i) {
            const auto start = std::chrono::steady_clock::now();
            auto result = client.Post("/", getUser, lp::IHttpTransport::kContentType);
            const auto end = std::chrono::steady_clock::now();
            if (!result || result->status != 200) {
                state.SkipWithError("getUser failed");
                break;
            }
            millis.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    stop = true;
    for (std::thread& thread : clients) thread.join();
    http.Stop();
    if (millis.empty()) return;
    std::sort(millis.begin(), millis.end());
    state.counters["getUser_median_ms"] = millis[millis.size() / 2];
    state.counters["getUser_p90_ms"] = millis[millis.size() * 9 / 10];
    state.counters["profiles_per_s"] = static_cast<double>(profiles) / seconds;
}

}  // namespace

int main(int argc, char** argv) {
    // Each read with the form field that names the collector.
    const std::pair<const char*, const char*> reads[] = {
        {"getUser", "uid"},
        {"getUserProfile", "nickname"},
        {"getUserAchievements", "uid"},
        {"getUserACountStages", "uid"},
        {"getUserSkills", "uid"},
        {"getUserEPrograms", "uid"},
        {"getUserProperty", "uid"},
        {"getUserMasterClasses", "uid"},
        {"getQuestsAvailableToUser", "uid"},
    };
    for (const auto& [method, field] : reads)
        benchmark::RegisterBenchmark((std::string("BM_ReadOfAFullPlayer/") + method).c_str(),
                                     BM_ReadOfAFullPlayer, std::string(method), std::string(field))
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_GetUserWhileClientsLoopTheProfile", BM_GetUserWhileClientsLoopTheProfile)
        ->Arg(0)
        ->Arg(32)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
