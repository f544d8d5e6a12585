/*
 * Starts Xvfb as a child process and learns its display from the child's output; a failure leaves
 * a message in problem_ and display_ empty.
 */
#include "tests/support/PrivateXServer.h"

#include <signal.h>

#include <chrono>
#include <vector>

namespace lp::testing {

using namespace std::chrono_literals;

PrivateXServer::PrivateXServer() {
    std::string xvfb = ChildProcess::FindOnPath("Xvfb");
    if (xvfb.empty()) {
        problem_ = "Xvfb is not installed (package xvfb): no X server for the window";
        return;
    }
    // "-displayfd 1" makes Xvfb write its chosen number to stdout once it is ready, so reading
    // "99" gives ":99".
    process_ = std::make_unique<ChildProcess>(
        xvfb, std::vector<std::string>{"-displayfd", "1", "-screen", "0", "720x1280x24", "-nolisten", "tcp"});
    auto display = process_->ReadLine(20s);
    if (!display || display->empty()) {
        problem_ = "Xvfb did not start: no X server for the window";
        return;
    }
    display_ = ":" + *display;
}

PrivateXServer::~PrivateXServer() {
    if (process_) {
        process_->Signal(SIGTERM);
        process_->Wait(10s);
    }
}

}  // namespace lp::testing
