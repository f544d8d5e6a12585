// Helpers for the services tests: a private temporary folder and a log capture.
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/services/Log.h"

namespace lp::testing {

// Lives as long as the object: the folder is made at once and removed with its content at the end.
// Declare it before anything that keeps files open in it.
class TempDir {
 public:
    TempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("lp-services-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // The error_code forms keep the destructor from throwing.
        std::error_code ec;
        // A test may have taken rights from the folder; without them its content could not be
        // removed.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the same folder a second time.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path File(const std::string& name) const { return path_ / name; }

 private:
    std::filesystem::path path_;
};

// Every log line written while it lives, with its type.
class LogCapture {
 public:
    LogCapture() {
        // The listener keeps this object's address, so it must not be copied and has to unregister
        // before it dies.
        id_ = Log::AddListener([this](LogType type, const std::string& message) {
            lines.push_back(message);
            types.push_back(type);
        });
    }
    ~LogCapture() { Log::RemoveListener(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(LogType type) const {
        int n = 0;
        for (LogType t : types) n += t == type ? 1 : 0;
        return n;
    }

    // Entry i here belongs to entry i of types.
    std::vector<std::string> lines;
    std::vector<LogType> types;

 private:
    int id_ = 0;
};

}  // namespace lp::testing
