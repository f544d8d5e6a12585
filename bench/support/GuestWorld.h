#pragma once
// What the benchmarks that play the game start from: the common benchmark world (BenchWorld), a
// guest account of the stand-in server running in this process, and money and health to play
// with. The temporary folder ends with the world.

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "bench/support/BenchWorld.h"
#include "core/HttpClient.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/scene/Engine.h"
#include "platform/services/Assets.h"
#include "platform/services/Services.h"
#include "platform/services/SqlitePrefsStore.h"
#include "platform/time/Spawn.h"
#include "player/Player.h"
#include "player/PlayerAssetManagement.h"
#include "server/GameServer.h"
#include "server/InProcessTransport.h"

namespace lpbench {

class GuestWorld : public BenchWorld {
 public:
    // The shipped store in the world's folder, or one in memory.
    enum class Store { File, Memory };

    GuestWorld(const std::string& name, Store store, lp::Engine::Options screen = {})
        : dir_(NewFolder(name)), engine_(screen) {
        if (store == Store::File)
            lp::Services::SetPrefs(std::make_shared<lp::SqlitePrefsStore>(dir_ / "prefs.db"));
        lpserver::GameServer::Options options;
        options.dbPath = (dir_ / "server.db").string();
        options.createStore = true;
        options.assetsDir = lp::Assets::Root();
        server_ = std::make_unique<lpserver::GameServer>(options);
        lp::Services::SetHttp(std::make_shared<lpserver::InProcessTransport>(*server_));
        HttpClient::SetServerPath("http://in-process.bench/");
        PlayerPrefsSafe::SetInt("EntryAccount", 1);

        auto& assets = PlayerAssetManagement::Instance();
        assets.PlayerMoney = 10000;
        assets.PlayerHealth = 100;
        lp::Spawn(Player::Instance().CreateGuest());
        Frames(10, 1.0 / 60);
    }
    ~GuestWorld() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    GuestWorld(const GuestWorld&) = delete;
    GuestWorld& operator=(const GuestWorld&) = delete;

    void Frames(int n, double seconds) {
        for (int i = 0; i < n; ++i) engine_.Frame(seconds);
    }
    lp::Engine& engine() { return engine_; }

 private:
    static std::filesystem::path NewFolder(const std::string& name) {
        std::random_device rd;
        auto dir = std::filesystem::temp_directory_path() /
                   ("lp-bench-" + name + "-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        return dir;
    }

    std::filesystem::path dir_;
    lp::Engine engine_;
    std::unique_ptr<lpserver::GameServer> server_;
};

}  // namespace lpbench
