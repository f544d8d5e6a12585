#include "server/HttpServer.h"

#include <httplib.h>

#include <atomic>
#include <thread>

#include "server/GameServer.h"

namespace lpserver {

struct HttpServer::Impl {
    httplib::Server http;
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
    http.set_read_timeout(5, 0);
    http.set_write_timeout(5, 0);
    http.Post(".*", [&game, impl = impl_.get()](const httplib::Request& req, httplib::Response& res) {
        Reply reply = game.HandleBody(req.body);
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
