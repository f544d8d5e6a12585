#include "server/HttpServer.h"

#include <httplib.h>

#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "server/GameServer.h"

namespace lpserver {

namespace {

// A client that sends nothing for this long while a request is read or written is dropped, and an
// idle kept-alive connection is closed after this long: each holds one worker meanwhile.
constexpr time_t kReadTimeoutSeconds = 2;
constexpr time_t kWriteTimeoutSeconds = 2;
constexpr time_t kKeepAliveSeconds = 2;
// The library queues only 5 connections by default; bursts of players then meet refusals.
constexpr int kListenBacklog = 128;

// Every connection holds a worker for as long as it lives, and the work itself is short (one
// lock, one transaction), so there are many more workers than cores: slow or idle clients then
// leave workers enough for the others.
std::size_t WorkerCount() {
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    return std::clamp<std::size_t>(cores * 8, 64, 256);
}

// The library's server with the listening socket within reach.
class Listener : public httplib::Server {
 public:
    int socket() const { return svr_sock_; }
};

}  // namespace

struct HttpServer::Impl {
    Listener http;
    std::atomic<bool> ended{false};
    std::chrono::milliseconds answerDelay{0};
};

namespace {

void Send(httplib::Response& res, const Reply& reply) {
    res.status = reply.httpStatus;
    res.set_content(reply.body, "application/json; charset=utf-8");
}

}  // namespace

HttpServer::HttpServer(GameServer& game) : impl_(std::make_unique<Impl>()) {
    auto& http = impl_->http;
    http.set_payload_max_length(GameServer::kMaxBodyBytes);
    // Without it a kept-alive connection stalls each answer ~40 ms (Nagle against delayed ACK).
    http.set_tcp_nodelay(true);
    http.set_read_timeout(kReadTimeoutSeconds, 0);
    http.set_write_timeout(kWriteTimeoutSeconds, 0);
    http.set_keep_alive_timeout(kKeepAliveSeconds);
    const std::size_t workers = WorkerCount();
    http.new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
    // The body is read here rather than by the library, which refuses form bodies above 8 KiB
    // before the server's own limit applies.
    http.Post(".*", [&game, impl = impl_.get()](const httplib::Request&, httplib::Response& res,
                                                const httplib::ContentReader& content) {
        std::string body;
        bool tooLarge = false;
        const bool read = content([&](const char* data, std::size_t length) {
            tooLarge = body.size() + length > GameServer::kMaxBodyBytes;
            if (!tooLarge) body.append(data, length);
            return !tooLarge;
        });
        // The library marks a declared length above the limit with 413.
        if (tooLarge || res.status == 413) return Send(res, GameServer::BadRequest("body too large"));
        Reply reply = read ? game.HandleBody(body) : GameServer::BadRequest("body not read");
        // Only the answer is late: the operation itself has already taken effect, as on a network
        // that is slow on the way back.
        if (impl->answerDelay.count() > 0) std::this_thread::sleep_for(impl->answerDelay);
        Send(res, reply);
    });
    // The library refuses oversize bodies with 413 and unknown routes with 404 before any handler;
    // the game's protocol has one answer for every refused request.
    http.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (res.status == 413) Send(res, GameServer::BadRequest("body too large"));
    });
    http.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        Send(res, {500, R"({"status":-1})"});
    });
}

HttpServer::~HttpServer() {
    Stop();
    if (thread_.joinable()) thread_.join();
}

void HttpServer::SetAnswerDelay(std::chrono::milliseconds delay) { impl_->answerDelay = delay; }

int HttpServer::Bind(int port) {
    auto& http = impl_->http;
    port_ =
        port == 0 ? http.bind_to_any_port("127.0.0.1") : (http.bind_to_port("127.0.0.1", port) ? port : -1);
    // Listening again on a listening socket only changes its queue length.
    if (port_ > 0) ::listen(http.socket(), kListenBacklog);
    return port_;
}

void HttpServer::Listen() { impl_->http.listen_after_bind(); }

void HttpServer::ListenInBackground() {
    thread_ = std::thread([this] {
        Listen();
        impl_->ended = true;
    });
    // Stop only reaches a server that has started listening.
    while (!impl_->http.is_running() && !impl_->ended) std::this_thread::yield();
}

void HttpServer::Stop() { impl_->http.stop(); }

std::string HttpServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

}  // namespace lpserver
