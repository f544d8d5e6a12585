#pragma once
// The shipped HTTP transport: libcurl's multi interface on a thread of its own; completions are
// handed to the main thread. TLS peers are verified; forms are never logged.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/services/Http.h"

namespace lp {

class CurlHttpTransport : public IHttpTransport {
 public:
    struct Options {
        double timeoutSeconds = kTimeoutSeconds;
        // Larger answers fail with DataProcessingError.
        size_t maxBodyBytes = 16 * 1024 * 1024;
    };

    CurlHttpTransport();
    explicit CurlHttpTransport(Options options);
    // Requests still running are abandoned, and answers not yet delivered to the main thread;
    // their callbacks never run.
    ~CurlHttpTransport() override;
    CurlHttpTransport(const CurlHttpTransport&) = delete;
    CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;

    void Post(const std::string& url, const Form& form, HttpCallback done) override;

    bool WaitUntilIdle(std::chrono::steady_clock::time_point deadline) override;

    // Requests sent and not yet handed back.
    int pending() const { return pending_.load(); }

    struct Request;  // one request in flight, known only to the transport

 private:
    void Run();
    // Requests that stopped being in flight.
    void Settled(int requests);

    Options options_;
    void* multi_ = nullptr;
    std::mutex mutex_;
    std::deque<std::unique_ptr<Request>> queued_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> pending_{0};
    // Read on the main thread by each answer queued there: false once the transport is gone.
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
    std::mutex idleMutex_;
    std::condition_variable idle_;
    std::thread worker_;
};

}  // namespace lp
