// A program started by a test: arguments and extra environment, its standard output read line
// by line, waited for with a deadline, and killed and reaped when the test lets go of it; it is
// killed too when the test process dies without letting go (a crash).
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lp::testing {

class ChildProcess {
 public:
    using Env = std::vector<std::pair<std::string, std::string>>;

    // Throws std::runtime_error when the program cannot be started.
    ChildProcess(const std::string& program, const std::vector<std::string>& args, const Env& env = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    // The next line of its standard output, without the line end; none at the deadline or its end.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);
    void Signal(int signal);
    // The exit code (128 + n when killed by signal n); none when still running at the deadline.
    std::optional<int> Wait(std::chrono::milliseconds timeout);

    // The full path of a program found on PATH; empty when there is none.
    static std::string FindOnPath(const std::string& name);

 private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string buffer_;
    std::optional<int> status_;
};

}  // namespace lp::testing
