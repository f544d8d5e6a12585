// A private X server (Xvfb) on a display it picks itself, for the game's window in tests and
// benchmarks; stopped when let go.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

#include "tests/support/ChildProcess.h"

namespace lp::testing {

class PrivateXServer {
 public:
    PrivateXServer();
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // ":N"; empty when there is no server (see problem()).
    const std::string& display() const { return display_; }
    const std::string& problem() const { return problem_; }
    // The server's process; -1 when there is none.
    pid_t pid() const { return process_ ? process_->pid() : -1; }

 private:
    std::unique_ptr<ChildProcess> process_;
    std::string display_;
    std::string problem_;
};

}  // namespace lp::testing
