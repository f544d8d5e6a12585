// lp_server_load: loads the stand-in server on loopback the way a crowd of players and a few bad
// clients would, and checks that the game's own requests keep being answered in time and that no
// acknowledged write is lost. The server runs in this process on a free 127.0.0.1 port with a
// store in a temporary folder; every loop is bounded by --seconds.
//
//   lp_server_load [--seconds S] [--clients N] [--pause-ms P] [--slow N] [--idle N] [--logins N]
//                  [--max-ms M] [--rounds R] [--assets DIR]
//
//   --clients   players pushing "setUser" and reading "getUser" back, each on its own connection
//   --pause-ms  each player's pause between two rounds (0: none, the server at its limit)
//   --slow      connections that trickle their headers one byte at a time and never finish
//   --idle      kept-alive connections left idle after one request
//   --logins    clients calling "checkAuth" without pause, for a known address and unknown ones
//   --max-ms    the players' 99th-percentile answer time allowed; 0: answer times are reported,
//               not held, and a request waits up to a minute for its answer (the short run that
//               ctest makes, which must hold on a loaded machine: answer times are the full run's)
//   --rounds    password hashing rounds (the server's own default unless given)
//
// Exit 0 when every player request was answered, none was lost and the answer times held.

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/Http.h"
#include "server/GameServer.h"
#include "server/HttpServer.h"
#include "support/LoopbackClient.h"

namespace {

using Clock = std::chrono::steady_clock;
using lp::testing::LoopbackClient;

struct Settings {
    double seconds = 10;
    int clients = 50;
    double pauseMs = 100;
    int slow = 14;
    int idle = 30;
    int logins = 16;
    double maxMs = 100;
    int rounds = lpserver::GameServer::Options{}.passwordHashRounds;
    std::filesystem::path assets = LIFEPATH_ASSETS_DIR;
};

constexpr const char* kKnownEmail = "known@example.org";
constexpr const char* kPassword = "s3cret-pass";

// Answer times in milliseconds, from many threads.
class Times {
 public:
    void Add(double ms) {
        std::lock_guard lock(mutex_);
        ms_.push_back(ms);
    }
    std::size_t count() {
        std::lock_guard lock(mutex_);
        return ms_.size();
    }
    double Quantile(double q) {
        std::lock_guard lock(mutex_);
        if (ms_.empty()) return 0;
        std::sort(ms_.begin(), ms_.end());
        const auto at =
            std::min(ms_.size() - 1, static_cast<std::size_t>(q * static_cast<double>(ms_.size())));
        return ms_[at];
    }

 private:
    std::mutex mutex_;
    std::vector<double> ms_;
};

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::unique_ptr<httplib::Client> NewClient(int port, const Settings& settings) {
    auto client = std::make_unique<httplib::Client>("127.0.0.1", port);
    client->set_keep_alive(true);
    // As the game's transport does: header and body would otherwise wait for a delayed ACK.
    client->set_tcp_nodelay(true);
    const int timeout = settings.maxMs > 0 ? 3 : 60;
    client->set_connection_timeout(timeout);
    client->set_read_timeout(timeout);
    return client;
}

// The status of one answer; none when there was no well-formed answer.
std::optional<int> Post(httplib::Client& client, const std::string& body, nlohmann::json* answer = nullptr) {
    auto result = client.Post("/", body, "application/x-www-form-urlencoded");
    if (!result || result->status != 200) return std::nullopt;
    auto json = nlohmann::json::parse(result->body, nullptr, false);
    if (json.is_discarded() || !json.contains("status") || !json["status"].is_number_integer())
        return std::nullopt;
    if (answer) *answer = json;
    return json["status"].get<int>();
}

int Usage() {
    std::cerr << "usage: lp_server_load [--seconds S] [--clients N] [--pause-ms P] [--slow N] [--idle N] "
                 "[--logins N] [--max-ms M] [--rounds R] [--assets DIR]\n";
    return 2;
}

std::optional<Settings> Parse(int argc, char** argv) {
    Settings s;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return std::nullopt;
        const std::string value = argv[++i];
        if (arg == "--seconds") {
            s.seconds = std::atof(value.c_str());
        } else if (arg == "--clients") {
            s.clients = std::atoi(value.c_str());
        } else if (arg == "--pause-ms") {
            s.pauseMs = std::atof(value.c_str());
        } else if (arg == "--slow") {
            s.slow = std::atoi(value.c_str());
        } else if (arg == "--idle") {
            s.idle = std::atoi(value.c_str());
        } else if (arg == "--logins") {
            s.logins = std::atoi(value.c_str());
        } else if (arg == "--max-ms") {
            s.maxMs = std::atof(value.c_str());
        } else if (arg == "--rounds") {
            s.rounds = std::atoi(value.c_str());
        } else if (arg == "--assets") {
            s.assets = value;
        } else {
            return std::nullopt;
        }
    }
    if (s.seconds <= 0 || s.seconds > 600 || s.clients < 1 || s.pauseMs < 0 || s.slow < 0 || s.idle < 0 ||
        s.logins < 0 || s.rounds < 1 || s.maxMs < 0)
        return std::nullopt;
    return s;
}

int Run(const Settings& settings, const std::filesystem::path& dir) {
    lpserver::GameServer::Options options;
    options.dbPath = (dir / "server.sqlite").string();
    options.assetsDir = settings.assets;
    options.createStore = true;
    options.passwordHashRounds = settings.rounds;
    lpserver::GameServer game(options);
    lpserver::HttpServer http(game);
    const int port = http.Bind(0);
    if (port <= 0) {
        std::cerr << "lp_server_load: cannot listen on loopback\n";
        return 1;
    }
    http.ListenInBackground();

    // The players, and one of them with an account to log in to.
    std::vector<std::string> uids;
    {
        auto client = NewClient(port, settings);
        for (int i = 0; i < settings.clients; ++i) {
            nlohmann::json answer;
            if (Post(*client, "method=createGuest", &answer) != 1) {
                std::cerr << "lp_server_load: createGuest failed\n";
                return 1;
            }
            uids.push_back(answer["data"]["uid"].get<std::string>());
        }
        lp::Form account;
        account.Add("method", "createAccount");
        account.Add("uid", uids[0]);
        account.Add("email", kKnownEmail);
        account.Add("pwd", kPassword);
        if (Post(*client, account.Encode()) != 1) {
            std::cerr << "lp_server_load: createAccount failed\n";
            return 1;
        }
    }

    std::vector<std::unique_ptr<LoopbackClient>> idle;
    for (int i = 0; i < settings.idle; ++i) {
        idle.push_back(std::make_unique<LoopbackClient>(port));
        idle.back()->Send(LoopbackClient::FormRequest("method=getAPIVersion"));
        idle.back()->ReadAnswer();
    }
    std::vector<std::unique_ptr<LoopbackClient>> slow;
    for (int i = 0; i < settings.slow; ++i) {
        slow.push_back(std::make_unique<LoopbackClient>(port));
        slow.back()->Send("POST / HTTP/1.1\r\nX-Trickle: ");
    }

    const auto end = Clock::now() + std::chrono::duration<double>(settings.seconds);
    std::atomic<long> failed{0};
    Times players, known, unknown;
    std::vector<std::thread> threads;
    threads.emplace_back([&] {
        while (Clock::now() < end) {
            for (auto& client : slow) client->Send("a");
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    for (int i = 0; i < settings.logins; ++i) {
        threads.emplace_back([&, i] {
            auto client = NewClient(port, settings);
            client->set_read_timeout(settings.maxMs > 0 ? 30 : 60);
            const bool knownAddress = i % 2 == 0;
            for (long n = 0; Clock::now() < end; ++n) {
                // A new unknown address each time: the server hashes only a few failed checks of one
                // address a minute, and a refusal beyond them tells nothing about the address.
                lp::Form form;
                form.Add("method", "checkAuth");
                form.Add("email", knownAddress ? std::string(kKnownEmail)
                                               : "nobody" + std::to_string(i) + "-" + std::to_string(n) +
                                                     "@example.org");
                form.Add("pwd", kPassword);
                const std::string body = form.Encode();
                const auto start = Clock::now();
                const auto status = Post(*client, body);
                if (status != (knownAddress ? 1 : 0)) ++failed;
                (knownAddress ? known : unknown).Add(MillisecondsSince(start));
            }
        });
    }
    // Each player pushes a growing money value and reads it back; the last acknowledged value is
    // what the store must hold at the end.
    std::vector<long> acknowledged(uids.size(), -1);
    for (std::size_t p = 0; p < uids.size(); ++p) {
        threads.emplace_back([&, p] {
            auto client = NewClient(port, settings);
            for (long money = 0; Clock::now() < end; ++money) {
                lp::Form push;
                push.Add("method", "setUser");
                push.Add("uid", uids[p]);
                push.Add("money", std::to_string(money));
                push.Add("diamonds", "5");
                push.Add("health", "80.5");
                push.Add("free_time", "12,25");
                push.Add("iq_attempts", "3");
                push.Add("experience", "42.5");
                push.Add("level", "2");
                push.Add("clientside_data", R"({"DefaultScene":"HomeScene","MemoryLastStep":"finish"})");
                auto start = Clock::now();
                if (Post(*client, push.Encode()) == 1) {
                    acknowledged[p] = money;
                } else {
                    ++failed;
                }
                players.Add(MillisecondsSince(start));
                start = Clock::now();
                nlohmann::json answer;
                if (Post(*client, "method=getUser&uid=" + uids[p], &answer) != 1 ||
                    answer["data"]["money"] != acknowledged[p])
                    ++failed;
                players.Add(MillisecondsSince(start));
                std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(settings.pauseMs));
            }
        });
    }
    for (auto& thread : threads) thread.join();
    slow.clear();
    idle.clear();
    http.Stop();

    long lost = 0;
    for (std::size_t p = 0; p < uids.size(); ++p) {
        const auto stored = game.db().QueryInt("SELECT money FROM users WHERE uid = ?", uids[p]);
        if (acknowledged[p] >= 0 && stored != acknowledged[p]) ++lost;
    }
    const double p99 = players.Quantile(0.99);
    const double knownMedian = known.Quantile(0.5);
    const double unknownMedian = unknown.Quantile(0.5);
    std::cout << "lp_server_load: " << players.count() << " player requests from " << uids.size()
              << " players beside " << settings.slow << " slow and " << settings.idle
              << " idle connections and " << settings.logins << " login clients\n"
              << "  player answers: median " << players.Quantile(0.5) << " ms, 99% " << p99 << " ms, max "
              << players.Quantile(1.0) << " ms\n"
              << "  logins: " << known.count() << " known (median " << knownMedian << " ms), "
              << unknown.count() << " unknown (median " << unknownMedian << " ms)\n"
              << "  failed requests: " << failed << ", lost writes: " << lost << "\n";
    bool held = failed == 0 && lost == 0 && players.count() > 0;
    if (settings.maxMs > 0 && p99 > settings.maxMs) {
        std::cout << "  the players' 99% answer time is above " << settings.maxMs << " ms\n";
        held = false;
    }
    // An unknown address must cost about what a known one does, or the time tells them apart.
    if (known.count() > 0 && unknown.count() > 0 && unknownMedian < 0.5 * knownMedian) {
        std::cout << "  a login for an unknown address answers faster than for a known one\n";
        held = false;
    }
    std::cout << (held ? "  held\n" : "  did not hold\n");
    return held ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const auto settings = Parse(argc, argv);
    if (!settings) return Usage();
    const auto dir =
        std::filesystem::temp_directory_path() / ("lp-server-load-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    const int code = Run(*settings, dir);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    return code;
}
