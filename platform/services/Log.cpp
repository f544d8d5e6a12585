/*
 * Formats a message as one "[Type] text" line and sends it to stderr, to an optional file and to
 * the listeners. The calls share one process-wide state guarded by a single mutex, while the line
 * count is kept per thread. Write stores the line under the lock, rotating a full file first, and
 * calls the listeners after unlocking. Lines logged before SetFile do not reach the file.
 */
#include "platform/services/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace lp {
namespace {

struct LogState {
    std::mutex mutex;
    // Shared pointers, so a listener removed while Write is calling its copy stays alive until
    // that call returns.
    std::vector<std::pair<int, std::shared_ptr<Log::Listener>>> listeners;
    int nextId = 1;
    std::FILE* file = nullptr;
    std::filesystem::path path;
    // Kept by hand so that Write need not ask the file system: OpenPrivate sets it and each
    // written line adds to it.
    std::uintmax_t fileBytes = 0;
    std::uintmax_t rotateAtBytes = 0;
    bool toStderr = true;
};

LogState& State() {
    static LogState* state = new LogState();  // never destroyed: static destructors may still log
    return *state;
}

// The log holds what the player did, so only its owner may read it; an older file made with
// wider rights is narrowed too.
std::FILE* OpenPrivate(const std::filesystem::path& path, std::uintmax_t& bytes) {
    // The mode given here counts only when the file is created, hence the fchmod below for one
    // that already exists.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return nullptr;
    struct stat info {};
    ::fchmod(fd, 0600);
    // An existing file is continued, so its present size must count towards the rotation limit.
    bytes = ::fstat(fd, &info) == 0 ? static_cast<std::uintmax_t>(info.st_size) : 0;
    std::FILE* file = ::fdopen(fd, "a");
    // fdopen owns the descriptor only when it succeeds; after a failure it would leak unless
    // closed here.
    if (!file) ::close(fd);
    return file;
}

// The full file becomes "<name>.1" (replacing an older one) and a new file is begun, so the
// log never takes more than twice the limit on disk.
void Rotate(LogState& state) {
    // The caller holds the mutex and has checked that a file is open.
    std::fclose(state.file);
    state.file = nullptr;
    std::error_code ignored;
    std::filesystem::rename(state.path, state.path.string() + ".1", ignored);
    // If this fails the file stays null, and lines go on to stderr and the listeners alone until
    // SetFile is called again.
    state.file = OpenPrivate(state.path, state.fileBytes);
}

}  // namespace

std::string_view ToString(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Info:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    // Reached only by a value outside the enum.
    return "Log";
}

void Log::Info(std::string_view message) { Write(LogType::Info, message); }
void Log::Warning(std::string_view message) { Write(LogType::Warning, message); }
void Log::Error(std::string_view message) { Write(LogType::Error, message); }
void Log::Exception(std::string_view message) { Write(LogType::Exception, message); }
void Log::Exception(const std::exception& error) { Write(LogType::Exception, error.what()); }

void Log::Assert(bool condition, std::string_view message) {
    if (!condition) Write(LogType::Assert, message);
}

namespace {
thread_local std::uint64_t linesOfThisThread = 0;
}  // namespace

std::uint64_t Log::LinesOfThisThread() { return linesOfThisThread; }

void Log::Write(LogType type, std::string_view message) {
    // Counted before any output, so the count grows even when stderr is off and no file is set.
    ++linesOfThisThread;
    LogState& state = State();
    std::vector<std::shared_ptr<Listener>> listeners;
    {
        std::lock_guard lock(state.mutex);
        std::string line;
        // 16 covers the longest prefix and the newline: "[Exception] " takes 12 characters and
        // "\n" one more.
        line.reserve(message.size() + 16);
        line.append("[").append(ToString(type)).append("] ").append(message).append("\n");
        if (state.toStderr) std::fwrite(line.data(), 1, line.size(), stderr);
        // Checked before writing: with a limit of 100 and 90 bytes in the file, a line of 20
        // rotates first and opens the new file. An empty file is not rotated, so a line longer
        // than the limit is still written.
        if (state.file && state.fileBytes + line.size() > state.rotateAtBytes && state.fileBytes > 0) {
            Rotate(state);
        }
        if (state.file) {
            std::fwrite(line.data(), 1, line.size(), state.file);
            std::fflush(state.file);
            state.fileBytes += line.size();
        }
        listeners.reserve(state.listeners.size());
        for (auto& entry : state.listeners) listeners.push_back(entry.second);
    }
    // Called outside the lock so a listener may log or remove itself.
    const std::string text(message);
    // This works on the copy taken under the lock, so a listener removed by another thread in the
    // meantime may still get this message.
    for (auto& listener : listeners) (*listener)(type, text);
}

int Log::AddListener(Listener listener) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Ids count up and are not reused, so a stale id cannot remove a later listener.
    const int id = state.nextId++;
    state.listeners.emplace_back(id, std::make_shared<Listener>(std::move(listener)));
    return id;
}

void Log::RemoveListener(int id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.listeners, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetFile(const std::filesystem::path& path, std::uintmax_t rotateAtBytes) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.file) {
        std::fclose(state.file);
        state.file = nullptr;
    }
    state.path = path;
    state.rotateAtBytes = rotateAtBytes;
    if (path.empty()) return;
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    state.file = OpenPrivate(path, state.fileBytes);
    if (!state.file && state.toStderr) {
        // Written directly, since Log::Error would lock the mutex that is already held here.
        std::fprintf(stderr, "[Error] cannot open the log file %s\n", path.c_str());
    }
}

void Log::SetStderr(bool enabled) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.toStderr = enabled;
}

}  // namespace lp
