#pragma once
// The process log: typed messages to stderr, to a file in the data folder, and to listeners.

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace lp {

enum class LogType { Error, Assert, Warning, Info, Exception };

std::string_view ToString(LogType type);

class Log {
 public:
    using Listener = std::function<void(LogType, const std::string&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(std::string_view message);
    static void Exception(const std::exception& error);
    // Logs an assert line only when the condition does not hold.
    static void Assert(bool condition, std::string_view message);
    static void Write(LogType type, std::string_view message);

    // How many lines this thread has logged so far: a caller that keeps a result can tell whether
    // making it said anything (and so must say it again next time).
    static std::uint64_t LinesOfThisThread();

    // Listeners receive every message, on the thread that logged it.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Lines also go to the file (created readable by its owner only); once it would pass
    // rotateAtBytes it is kept as "<path>.1" and a new one begun. An empty path closes the file.
    static constexpr std::uintmax_t kRotateAtBytes = 4 * 1024 * 1024;
    static void SetFile(const std::filesystem::path& path, std::uintmax_t rotateAtBytes = kRotateAtBytes);
    static void SetStderr(bool enabled);
};

}  // namespace lp
