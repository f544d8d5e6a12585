/*
 * Writes each message as one line, serialised by a mutex shared across levels.
 */
#include "server/ServerLog.h"

#include <cstdio>
#include <mutex>

namespace lpserver {

namespace {

void Write(const char* level, std::string_view message) {
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    // The explicit length matters because a string_view need not end in a null.
    std::fprintf(stderr, "lifepath-server %s: %.*s\n", level, static_cast<int>(message.size()),
                 message.data());
}

}  // namespace

void LogError(std::string_view message) { Write("error", message); }
void LogInfo(std::string_view message) { Write("info", message); }

}  // namespace lpserver
