// A loopback TCP connection driven byte by byte, as a slow or idle client of a server would
// drive it: for the server tests and the load test.
#pragma once

#include <string>

namespace lp::testing {

class LoopbackClient {
 public:
    explicit LoopbackClient(int port);
    ~LoopbackClient();
    LoopbackClient(const LoopbackClient&) = delete;
    LoopbackClient& operator=(const LoopbackClient&) = delete;

    bool connected() const { return connected_; }
    bool Send(const std::string& bytes);
    // Reads until one whole answer with a body has come (or the peer closed, or 5 s passed).
    std::string ReadAnswer();

    // A whole form POST to "/", as the game sends one.
    static std::string FormRequest(const std::string& body);

 private:
    int fd_ = -1;
    bool connected_ = false;
};

}  // namespace lp::testing
