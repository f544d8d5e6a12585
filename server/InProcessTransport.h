// A transport that hands each request straight to a GameServer in the same process, for tests:
// the same parsing and answers as over a socket, completed on the main thread like the network
// transport, with no socket and no wall-clock wait.
#pragma once

#include "platform/services/Http.h"

namespace lpserver {

class GameServer;

class InProcessTransport : public lp::IHttpTransport {
 public:
    explicit InProcessTransport(GameServer& server) : server_(server) {}

    // The server handles the request at once; the answer arrives at the start of a later frame.
    void Post(const std::string& url, const lp::Form& form, lp::HttpCallback done) override;

    // While unreachable every request fails with ConnectionError and the server sees nothing.
    void SetReachable(bool reachable) { reachable_ = reachable; }
    bool reachable() const { return reachable_; }
    // While set the server handles every request but no answer comes back: each fails with
    // ConnectionError, as the game's time-out ends a request whose answer is too slow.
    void SetAnswersLost(bool lost) { answersLost_ = lost; }

 private:
    GameServer& server_;
    bool reachable_ = true;
    bool answersLost_ = false;
};

}  // namespace lpserver
