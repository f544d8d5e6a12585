// Carries requests from a loopback socket to a GameServer: HTTP POST of a form to any path on
// 127.0.0.1, answered with the operation's JSON.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace lpserver {

class GameServer;

class HttpServer {
 public:
    explicit HttpServer(GameServer& game);
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;
    ~HttpServer();

    // Every answer waits this long before it is sent, as over a slow network; set before Listen.
    void SetAnswerDelay(std::chrono::milliseconds delay);
    // Binds 127.0.0.1 on the port (0: any free one); the bound port, or -1 when it cannot.
    int Bind(int port);
    // Serves until Stop; after Bind.
    void Listen();
    // Serves on a thread of its own until Stop or destruction.
    void ListenInBackground();
    // Safe from any thread and from a signal-watching thread.
    void Stop();

    int port() const { return port_; }
    std::string BaseUrl() const;

 private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::thread thread_;
    int port_ = -1;
};

}  // namespace lpserver
