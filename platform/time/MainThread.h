#pragma once
// Hands work from any thread to the main thread: a posted call runs at the start of the next
// frame, in posting order (the HTTP transport completes through it).

#include <functional>
#include <mutex>
#include <vector>

namespace lp {

class MainThread {
 public:
    // Thread-safe.
    static void Post(std::function<void()> call);
    // Runs what was posted before this call; calls posted meanwhile wait for the next frame.
    static void RunPosted();
    static void Clear();
    static bool HasPosted();

 private:
    static inline std::mutex mutex_;
    static inline std::vector<std::function<void()>> posted_;
};

}  // namespace lp
