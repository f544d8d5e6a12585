// The stand-in game server's core: takes one request's form, dispatches on its "method" to the
// operation registered under that name, and answers JSON. It knows no sockets; HttpServer and
// InProcessTransport carry requests to it.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/Db.h"
#include "server/RequestForm.h"

namespace lpserver {

class GameServer;

// What an operation's handler gets: the request's fields, the store and the server.
struct OpRequest {
    const RequestForm& form;
    Db& db;
    GameServer& server;
};

using OperationHandler = std::function<nlohmann::json(OpRequest&)>;
// Makes an answer's JSON text from what a deferred handler read, after the store's lock is
// released: it may reach neither the store nor the request, only what it holds (catalogue rows
// and their texts included, which stay until their catalogue is seeded again).
using AnswerBuilder = std::function<std::string()>;
// The handler of an operation whose answer is large: it reads under the lock and leaves the making
// of the answer to the builder it returns, so other requests need not wait for that.
using DeferredHandler = std::function<AnswerBuilder(OpRequest&)>;
// The handler of an operation whose slow part needs no store (password hashing): it runs without
// the store's lock and reaches the store only through GameServer::WithStore.
using UnlockedHandler = std::function<nlohmann::json(const RequestForm&, GameServer&)>;

// One answer on the wire: the HTTP status and the JSON text.
struct Reply {
    int httpStatus = 200;
    std::string body;
};

class GameServer {
 public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    struct Options {
        std::string dbPath = ":memory:";
        // Where the catalogue data lives (the same files as the game's built-in copies).
        std::filesystem::path assetsDir;
        // What "getAPIVersion" answers; another value lets tests reach the game's update scene.
        std::string apiVersion = "2.1";
        // PBKDF2 rounds for new password hashes; each stored hash carries its own count, so tests
        // may lower it to keep sanitizer builds inside the game's 3-second request limit.
        int passwordHashRounds = 210000;
        // Whether a store file that is missing or holds no table becomes a new store. Without it
        // such a file is refused: a server on an empty store would answer every game that its
        // player is unknown, and the game then wipes its own progress.
        bool createStore = false;
    };

    static constexpr std::size_t kMaxBodyBytes = 64 * 1024;

    // Opens the store (DbError when it is not usable, EmptyStoreError when it is new and
    // createStore is not set) and installs every registered feature.
    explicit GameServer(Options options);
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    void RegisterOperation(std::string name, OperationHandler handler);
    void RegisterDeferredOperation(std::string name, DeferredHandler handler);
    void RegisterUnlockedOperation(std::string name, UnlockedHandler handler);
    bool HasOperation(std::string_view name) const;
    // Every registered operation's name, in order.
    std::vector<std::string> OperationNames() const;

    // Runs work(OpRequest&) as one transaction under the store's lock, for unlocked handlers: the
    // transaction commits when work returns and rolls back when it throws.
    template <class Work>
    auto WithStore(const RequestForm& form, Work&& work) {
        std::lock_guard lock(mutex_);
        Db::Transaction tx(*db_);
        OpRequest request{form, *db_, *this};
        if constexpr (std::is_void_v<decltype(work(request))>) {
            work(request);
            tx.Commit();
        } else {
            auto result = work(request);
            tx.Commit();
            return result;
        }
    }

    // A raw form body as it came over the wire.
    Reply HandleBody(std::string_view body);
    // Fields already split (the in-process path); checked like a parsed body.
    Reply Handle(const RequestForm& form);

    const Options& options() const { return options_; }
    const std::filesystem::path& AssetsDir() const { return options_.assetsDir; }
    const std::string& ApiVersion() const { return options_.apiVersion; }

    // Only for use inside handlers, or while no request runs (set-up and test checks).
    Db& db() { return *db_; }

    // The server's notion of now; tests set a manual clock.
    std::chrono::system_clock::time_point Now() const;
    void SetClock(Clock clock);

    static Reply BadRequest(std::string_view why);

 private:
    // With the lock held: the work as one transaction, which a throw rolls back.
    template <class Work>
    auto RunLocked(Work&& work, const RequestForm& form) {
        Db::Transaction tx(*db_);
        OpRequest request{form, *db_, *this};
        auto result = work(request);
        tx.Commit();
        return result;
    }
    static Reply Failed(const std::string& method, const std::exception& e);

    Options options_;
    std::unique_ptr<Db> db_;
    struct Operation {
        OperationHandler locked;
        DeferredHandler deferred;
        UnlockedHandler unlocked;
    };
    std::map<std::string, Operation, std::less<>> operations_;
    Clock clock_;
    // Operations run one at a time: each sees and leaves a consistent store.
    mutable std::recursive_mutex mutex_;
};

// Features add their tables and operations from their own file in server/ops/:
//
//   LPSERVER_FEATURE(Quests) {
//     server.db().Migrate("quests", {"CREATE TABLE ...", "ALTER TABLE ..."});
//     server.RegisterOperation("getQuests", [](lpserver::OpRequest& req) { ... });
//   }
//
// Every server built installs all features, in the order of their names.
using FeatureInstaller = void (*)(GameServer& server);

struct FeatureRegistration {
    FeatureRegistration(const char* name, FeatureInstaller install);
};

#define LPSERVER_FEATURE(Name)                                                                           \
    static void LpServerInstall_##Name(::lpserver::GameServer& server);                                  \
    static const ::lpserver::FeatureRegistration lpServerFeature_##Name(#Name, &LpServerInstall_##Name); \
    static void LpServerInstall_##Name([[maybe_unused]] ::lpserver::GameServer& server)

// Answer helpers for handlers.
nlohmann::json Status(int status);
nlohmann::json StatusData(int status, nlohmann::json data);
// An answer's text as it goes on the wire (a byte that is not UTF-8 is replaced).
std::string AnswerText(const nlohmann::json& answer);

}  // namespace lpserver
