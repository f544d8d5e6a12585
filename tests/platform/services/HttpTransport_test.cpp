#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/scene/Engine.h"
#include "platform/services/CurlHttpTransport.h"
#include "platform/services/Http.h"
#include "platform/services/RecordingTransport.h"
#include "platform/time/MainThread.h"
#include "platform/time/Spawn.h"
#include "platform/time/Task.h"
#include "platform/time/Time.h"
#include "server/GameServer.h"
#include "server/HttpServer.h"
#include "tests/platform/services/ServicesTestSupport.h"
#include "tests/support/ChildProcess.h"

namespace {

using lp::testing::LogCapture;
using lp::testing::TempDir;
using namespace std::chrono_literals;

// Runs frames until done() or the wall-clock limit; the real transport needs real time to pass.
bool RunFramesUntil(lp::Engine& engine, const std::function<bool()>& done,
                    std::chrono::milliseconds limit = 6000ms) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        engine.Frame(1.0 / 60.0);
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

TEST(Form, EncodesOrderedPairsPercentEncoded) {
    struct Row {
        lp::Form form;
        const char* body;
    };
    const std::vector<Row> rows = {
        {lp::Form{{"method", "getAPIVersion"}}, "method=getAPIVersion"},
        {lp::Form{{"method", "checkAuth"}, {"email", "a+b@x.ru"}, {"pwd", "p&q=r s"}},
         "method=checkAuth&email=a%2Bb%40x.ru&pwd=p%26q%3Dr%20s"},
        {lp::Form{{"nickname", "Ёж"}, {"uid", ""}}, "nickname=%D0%81%D0%B6&uid="},
        {lp::Form{{"health", "0.5"}, {"ids", "1,2"}}, "health=0.5&ids=1%2C2"},
        {lp::Form{}, ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.form.Encode(), row.body);
        EXPECT_EQ(lp::Form::Decode(row.body), row.form) << row.body;
    }
    EXPECT_EQ(lp::Form::Decode("a=b+c&d"), (lp::Form{{"a", "b c"}, {"d", ""}}));
    EXPECT_FALSE(lp::Form::Decode("a=%G1"));
    EXPECT_FALSE(lp::Form::Decode("a=%4"));
    EXPECT_EQ(lp::ToString(lp::HttpResult::DataProcessingError), "DataProcessingError");
}

class RecordingTransportTest : public ::testing::Test {
 protected:
    lp::Engine engine;
    lp::RecordingTransport transport;
    std::vector<lp::HttpResponse> answers;
    lp::HttpCallback Keep() {
        return [this](lp::HttpResponse r) { answers.push_back(std::move(r)); };
    }
};

TEST_F(RecordingTransportTest, ScriptedAnswersPerMethodArriveOnALaterFrame) {
    transport.Answer("getUser", R"({"status":1})");
    transport.AnswerOnce("getUser", R"({"status":-23})");
    transport.Fail("setUser", lp::HttpResult::ProtocolError, 500);
    transport.Post("http://s/", lp::Form{{"method", "getUser"}, {"uid", "u1"}}, Keep());
    transport.Post("http://s/", lp::Form{{"method", "getUser"}}, Keep());
    transport.Post("http://s/", lp::Form{{"method", "setUser"}}, Keep());
    LogCapture log;
    transport.Post("http://s/", lp::Form{{"method", "unknown"}}, Keep());
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(transport.inFlight(), 4);

    engine.Frame(1.0 / 60.0);
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0].body, R"({"status":-23})");
    EXPECT_EQ(answers[1].body, R"({"status":1})");
    EXPECT_EQ(answers[2].result, lp::HttpResult::ProtocolError);
    EXPECT_EQ(answers[2].httpStatus, 500);
    EXPECT_EQ(answers[3].result, lp::HttpResult::ConnectionError);
    EXPECT_EQ(transport.inFlight(), 0);

    EXPECT_EQ(transport.sent().size(), 4u);
    EXPECT_EQ(transport.CountFor("getUser"), 2);
    EXPECT_EQ(transport.SentFor("getUser")[0].form.Get("uid"), "u1");
}

TEST_F(RecordingTransportTest, DelaysRunOnPlayTimeAndHeldAnswersWaitForRelease) {
    transport.Answer("slow", "{}");
    transport.Answer("held", "{}");
    transport.Delay("slow", 1.0);
    transport.Hold("held");
    transport.Post("u", lp::Form{{"method", "slow"}}, Keep());
    transport.Post("u", lp::Form{{"method", "held"}}, Keep());
    for (int i = 0; i < 9; ++i) engine.Frame(0.1);
    EXPECT_TRUE(answers.empty());
    engine.Frame(0.1);
    engine.Frame(0.1);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(transport.held(), 1);
    EXPECT_EQ(transport.ReleaseHeld("held"), 1);
    engine.Frame(0.1);
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(RecordingTransportTest, PostAsyncResumesTheAwaitingTask) {
    transport.Answer("getAPIVersion", R"({"status":1})");
    std::optional<lp::HttpResponse> got;
    const lp::Form form{{"method", "getAPIVersion"}};
    auto task = [&]() -> lp::Task<void> { got = co_await transport.PostAsync("u", form); };
    lp::Spawn(task());
    EXPECT_FALSE(got);
    engine.Frame(1.0 / 60.0);
    engine.Frame(1.0 / 60.0);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->body, R"({"status":1})");
}

// The stand-in server on loopback, with operations a test can make slow or failing.
struct LoopbackServer {
    LoopbackServer() {
        lpserver::GameServer::Options options;
        options.dbPath = (dir.path() / "server.db").string();
        options.createStore = true;
        game.emplace(options);
        game->RegisterOperation("echo", [](lpserver::OpRequest& req) {
            nlohmann::json fields = nlohmann::json::array();
            for (const auto& [name, value] : req.form.fields()) fields.push_back({name, value});
            return nlohmann::json{{"status", 1}, {"data", fields}};
        });
        game->RegisterOperation("slow", [this](lpserver::OpRequest&) {
            std::unique_lock lock(mutex);
            released.wait_for(lock, 4s, [this] { return release; });
            return nlohmann::json{{"status", 1}};
        });
        game->RegisterOperation("broken", [](lpserver::OpRequest&) -> nlohmann::json {
            throw std::runtime_error("handler failed");
        });
        http.emplace(*game);
        EXPECT_GT(http->Bind(0), 0);
        http->ListenInBackground();
    }
    ~LoopbackServer() {
        {
            std::lock_guard lock(mutex);
            release = true;
        }
        released.notify_all();
        http->Stop();
    }
    TempDir dir;
    std::optional<lpserver::GameServer> game;
    std::optional<lpserver::HttpServer> http;
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
};

class CurlTransportTest : public ::testing::Test {
 protected:
    lp::HttpResponse PostAndWait(const std::string& url, const lp::Form& form) {
        std::optional<lp::HttpResponse> got;
        std::thread::id thread;
        transport.Post(url, form, [&](lp::HttpResponse r) {
            thread = std::this_thread::get_id();
            got = std::move(r);
        });
        EXPECT_TRUE(RunFramesUntil(engine, [&] { return got.has_value(); }));
        EXPECT_EQ(thread, std::this_thread::get_id());  // delivered on the main thread
        return got.value_or(lp::HttpResponse{});
    }

    lp::Engine engine;
    LoopbackServer server;
    lp::CurlHttpTransport transport;
};

TEST_F(CurlTransportTest, SuccessCarriesTheBodyAndTheFormArrivesIntact) {
    const lp::HttpResponse ok = PostAndWait(server.http->BaseUrl(), lp::Form{{"method", "getAPIVersion"}});
    EXPECT_EQ(ok.result, lp::HttpResult::Success);
    EXPECT_EQ(ok.httpStatus, 200);
    EXPECT_EQ(nlohmann::json::parse(ok.body)["data"]["api_version"], "2.1");

    const lp::Form form{{"method", "echo"}, {"email", "a+b@x.ru"}, {"pwd", "p&q=r s"}, {"nick", "Ёж"}};
    const lp::HttpResponse echo = PostAndWait(server.http->BaseUrl(), form);
    ASSERT_EQ(echo.result, lp::HttpResult::Success);
    const auto fields = nlohmann::json::parse(echo.body)["data"];
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields[1][1], "a+b@x.ru");
    EXPECT_EQ(fields[2][1], "p&q=r s");
    EXPECT_EQ(fields[3][1], "Ёж");
}

TEST_F(CurlTransportTest, ErrorStatusIsProtocolErrorWithoutBody) {
    const lp::HttpResponse failed = PostAndWait(server.http->BaseUrl(), lp::Form{{"method", "broken"}});
    EXPECT_EQ(failed.result, lp::HttpResult::ProtocolError);
    EXPECT_EQ(failed.httpStatus, 500);
    EXPECT_TRUE(failed.body.empty());
    const lp::HttpResponse bad = PostAndWait(server.http->BaseUrl(), lp::Form{{"uid", "no method"}});
    EXPECT_EQ(bad.result, lp::HttpResult::ProtocolError);
    EXPECT_EQ(bad.httpStatus, 400);
}

TEST_F(CurlTransportTest, SlowServerTimesOutAsConnectionErrorWhileOthersGoThrough) {
    std::optional<lp::HttpResponse> slow;
    const auto start = std::chrono::steady_clock::now();
    transport.Post(server.http->BaseUrl(), lp::Form{{"method", "slow"}},
                   [&](lp::HttpResponse r) { slow = std::move(r); });
    // A second request at the same time does not wait for the first.
    const lp::HttpResponse other = PostAndWait(server.http->BaseUrl(), lp::Form{{"uid", "x"}});
    EXPECT_EQ(other.httpStatus, 400);
    EXPECT_FALSE(slow);

    ASSERT_TRUE(RunFramesUntil(engine, [&] { return slow.has_value(); }));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(slow->result, lp::HttpResult::ConnectionError);
    EXPECT_GE(seconds, 2.9);
    EXPECT_LT(seconds, 3.9);
}

// What headless fast play waits on between frames: idle only once the answer is queued, so the
// next frame brings it.
TEST_F(CurlTransportTest, WaitUntilIdleReturnsWhenTheAnswerIsQueued) {
    EXPECT_TRUE(transport.WaitUntilIdle(std::chrono::steady_clock::now()));
    std::optional<lp::HttpResponse> got;
    transport.Post(server.http->BaseUrl(), lp::Form{{"method", "slow"}},
                   [&](lp::HttpResponse r) { got = std::move(r); });
    EXPECT_FALSE(transport.WaitUntilIdle(std::chrono::steady_clock::now() + 200ms)) << "still in flight";
    {
        std::lock_guard lock(server.mutex);
        server.release = true;
    }
    server.released.notify_all();
    ASSERT_TRUE(transport.WaitUntilIdle(std::chrono::steady_clock::now() + 5s));
    EXPECT_TRUE(lp::MainThread::HasPosted());
    engine.Frame(1.0 / 60.0);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->result, lp::HttpResult::Success);
}

// An answer queued for the main thread when its transport goes is abandoned with the requests
// still running: what the callback would reach may have gone with the transport's owner.
TEST_F(CurlTransportTest, AnAnswerQueuedWhenTheTransportGoesIsNeverDelivered) {
    std::optional<lp::CurlHttpTransport> gone;
    gone.emplace();
    bool delivered = false;
    gone->Post(server.http->BaseUrl(), lp::Form{{"method", "getAPIVersion"}},
               [&](lp::HttpResponse) { delivered = true; });
    ASSERT_TRUE(gone->WaitUntilIdle(std::chrono::steady_clock::now() + 30s));
    ASSERT_TRUE(lp::MainThread::HasPosted());
    gone.reset();
    engine.Frame(1.0 / 60.0);
    EXPECT_FALSE(delivered);
}

TEST_F(CurlTransportTest, RefusedPortAndBadAddressAreConnectionErrors) {
    // A port that was free a moment ago: nothing listens there.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    const std::string refused = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";

    for (const std::string& url : {refused, std::string(""), std::string("not a url"),
                                   std::string("file:///etc/passwd"), std::string("http://host.invalid/")}) {
        const lp::HttpResponse r = PostAndWait(url, lp::Form{{"method", "getAPIVersion"}});
        EXPECT_EQ(r.result, lp::HttpResult::ConnectionError) << url;
        EXPECT_TRUE(r.body.empty()) << url;
    }
}

TEST_F(CurlTransportTest, PostAsyncAwaitsTheRealAnswer) {
    std::optional<lp::HttpResponse> got;
    const lp::Form form{{"method", "getAPIVersion"}};
    auto task = [&]() -> lp::Task<void> { got = co_await transport.PostAsync(server.http->BaseUrl(), form); };
    lp::Spawn(task());
    ASSERT_TRUE(RunFramesUntil(engine, [&] { return got.has_value(); }));
    EXPECT_EQ(got->result, lp::HttpResult::Success);
}

// A one-shot HTTP peer that keeps the raw request, to see the bytes on the wire.
class RawPeer {
 public:
    explicit RawPeer(
        std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}")
        : reply_(std::move(reply)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        listen(listener_, 1);
        thread_ = std::thread([this] { Serve(); });
    }
    ~RawPeer() {
        shutdown(listener_, SHUT_RDWR);
        thread_.join();
        close(listener_);
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    std::string request() {
        std::lock_guard lock(mutex_);
        return request_;
    }

 private:
    void Serve() {
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        std::string text;
        char buffer[4096];
        size_t needed = std::string::npos;
        while (needed == std::string::npos || text.size() < needed) {
            const ssize_t n = recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            text.append(buffer, static_cast<size_t>(n));
            const size_t headerEnd = text.find("\r\n\r\n");
            if (needed == std::string::npos && headerEnd != std::string::npos) {
                const size_t at = text.find("Content-Length: ");
                needed = headerEnd + 4 + (at == std::string::npos ? 0 : std::stoul(text.substr(at + 16)));
            }
        }
        {
            std::lock_guard lock(mutex_);
            request_ = text;
        }
        send(client, reply_.data(), reply_.size(), MSG_NOSIGNAL);
        close(client);
    }

    std::string reply_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::string request_;
};

TEST_F(CurlTransportTest, PostsTheFormToTheUrlExactlyAsGiven) {
    RawPeer peer;
    const lp::HttpResponse r =
        PostAndWait(peer.url("/api/v2/?x=1"), lp::Form{{"method", "checkAuth"}, {"pwd", "a b&c"}});
    EXPECT_EQ(r.result, lp::HttpResult::Success);
    EXPECT_EQ(r.body, "{}");
    const std::string request = peer.request();
    EXPECT_EQ(request.rfind("POST /api/v2/?x=1 HTTP/1.1\r\n", 0), 0u) << request;
    EXPECT_NE(request.find("\r\nContent-Type: application/x-www-form-urlencoded\r\n"), std::string::npos);
    EXPECT_EQ(request.substr(request.find("\r\n\r\n") + 4), "method=checkAuth&pwd=a%20b%26c");
}

TEST_F(CurlTransportTest, ARedirectIsAProtocolErrorAndIsNotFollowed) {
    for (const char* status : {"301 Moved Permanently", "302 Found", "307 Temporary Redirect"}) {
        SCOPED_TRACE(status);
        RawPeer elsewhere;
        RawPeer redirecting(std::string("HTTP/1.1 ") + status + "\r\nLocation: " + elsewhere.url("/steal") +
                            "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        const lp::HttpResponse r =
            PostAndWait(redirecting.url("/"), lp::Form{{"method", "checkAuth"}, {"pwd", "s3cret"}});
        EXPECT_EQ(r.result, lp::HttpResult::ProtocolError);
        EXPECT_EQ(r.httpStatus, std::stol(status));
        EXPECT_TRUE(r.body.empty());
        EXPECT_NE(redirecting.request().find("pwd=s3cret"), std::string::npos);
        // The form never reaches the host that the answer named.
        EXPECT_EQ(elsewhere.request(), "");
    }
}

TEST_F(CurlTransportTest, TlsPeerWithAnUntrustedCertificateIsRefused) {
    const std::string openssl = lp::testing::ChildProcess::FindOnPath("openssl");
    if (openssl.empty()) GTEST_SKIP() << "openssl is not installed";
    TempDir dir;
    const std::string key = dir.File("key.pem").string(), cert = dir.File("cert.pem").string();
    lp::testing::ChildProcess make(
        openssl, {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                  "-subj", "/CN=127.0.0.1", "-days", "1", "-keyout", key, "-out", cert});
    ASSERT_EQ(make.Wait(10s), 0);
    lp::testing::ChildProcess peer(
        openssl, {"s_server", "-accept", "127.0.0.1:0", "-cert", cert, "-key", key, "-naccept", "1", "-rev"});
    std::string port;
    for (int i = 0; i < 5 && port.empty(); ++i) {
        const auto line = peer.ReadLine(5s);
        if (!line) break;
        if (line->rfind("ACCEPT 127.0.0.1:", 0) == 0) port = line->substr(17);
    }
    ASSERT_FALSE(port.empty());
    const lp::HttpResponse r =
        PostAndWait("https://127.0.0.1:" + port + "/", lp::Form{{"method", "getAPIVersion"}});
    EXPECT_EQ(r.result, lp::HttpResult::ConnectionError);
    EXPECT_TRUE(r.body.empty());
    // The peer's closing counts: a handshake began and none finished, so the transport refused
    // the certificate (rather than failing some other way).
    int begun = -1, finished = -1;
    while (const auto line = peer.ReadLine(3s)) {
        if (line->find("server accepts (SSL_accept())") != std::string::npos) begun = std::stoi(*line);
        if (line->find("server accepts that finished") != std::string::npos) finished = std::stoi(*line);
    }
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(finished, 0);
}

}  // namespace
