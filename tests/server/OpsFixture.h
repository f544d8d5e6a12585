// A stand-in server on a free loopback port with its store in a temporary file and the game's
// catalogue data, called through the game's own HTTP transport.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include <nlohmann/json.hpp>

#include "ServerTestSupport.h"
#include "platform/services/CurlHttpTransport.h"
#include "platform/services/Http.h"
#include "platform/time/MainThread.h"
#include "server/GameServer.h"
#include "server/HttpServer.h"

namespace lpserver::testing {

class OpsTest : public ::testing::Test {
 protected:
    void SetUp() override { Start(); }
    void TearDown() override { Stop(); }

    void Start(std::filesystem::path assetsDir = LIFEPATH_ASSETS_DIR) {
        GameServer::Options options;
        options.dbPath = dir_.File("server.sqlite");
        options.assetsDir = std::move(assetsDir);
        options.passwordHashRounds = 20000;
        options.createStore = true;
        game_ = std::make_unique<GameServer>(options);
        http_ = std::make_unique<HttpServer>(*game_);
        port_ = http_->Bind(0);
        ASSERT_GT(port_, 0);
        http_->ListenInBackground();
        transport_ = std::make_unique<lp::CurlHttpTransport>();
    }
    void Stop() {
        transport_.reset();
        http_.reset();
        game_.reset();
    }
    // The server goes down and comes back on the same store.
    void Restart(std::filesystem::path assetsDir = LIFEPATH_ASSETS_DIR) {
        Stop();
        Start(std::move(assetsDir));
    }

    // One request through the game's transport; its answer arrives on the main thread.
    lp::HttpResponse Send(const lp::Form& form) {
        std::optional<lp::HttpResponse> answer;
        transport_->Post(BaseUrl(), form,
                         [&answer](lp::HttpResponse response) { answer = std::move(response); });
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!answer && std::chrono::steady_clock::now() < deadline) {
            lp::MainThread::RunPosted();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(answer) << "no answer";
        return answer.value_or(lp::HttpResponse{});
    }

    // The HTTP status and body of one form POST.
    std::pair<int, std::string> PostBody(const lp::Form& form) {
        lp::HttpResponse response = Send(form);
        if (response.result == lp::HttpResult::ProtocolError)
            return {static_cast<int>(response.httpStatus), ""};
        return {response.result == lp::HttpResult::Success ? 200 : 0, response.body};
    }

    // A raw body, for what the game's encoder never writes.
    std::pair<int, std::string> PostRaw(const std::string& body) {
        httplib::Client client("127.0.0.1", port_);
        client.set_connection_timeout(3);
        client.set_read_timeout(3);
        auto result = client.Post("/", body, lp::IHttpTransport::kContentType);
        if (!result) return {0, ""};
        return {result->status, result->body};
    }

    // One operation: "method" first, then the fields in order, as the game encodes them.
    nlohmann::json Call(const std::string& method,
                        std::initializer_list<std::pair<std::string, std::string>> fields = {}) {
        lp::Form form;
        form.Add("method", method);
        for (const auto& [name, value] : fields) form.Add(name, value);
        auto [status, body] = PostBody(form);
        EXPECT_EQ(status, 200) << method << ": " << body;
        auto answer = nlohmann::json::parse(body, nullptr, false);
        EXPECT_FALSE(answer.is_discarded()) << method << ": " << body;
        return answer;
    }

    int Status(const std::string& method,
               std::initializer_list<std::pair<std::string, std::string>> fields = {}) {
        return Call(method, fields).value("status", -999);
    }

    // A fresh guest's uid.
    std::string NewGuest() {
        auto answer = Call("createGuest");
        EXPECT_EQ(answer["status"], 1);
        return answer["data"]["uid"].get<std::string>();
    }

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    int Port() const { return port_; }
    Db& db() { return game_->db(); }
    GameServer& game() { return *game_; }

 private:
    TempDir dir_;
    // Made and dropped with each server, so no kept-alive connection holds a stopping server.
    std::unique_ptr<lp::CurlHttpTransport> transport_;
    std::unique_ptr<GameServer> game_;
    std::unique_ptr<HttpServer> http_;
    int port_ = -1;
};

}  // namespace lpserver::testing
