/*
 * Reads and writes whole files under the data folder. Relative paths are joined to that folder by
 * Resolve and absolute ones pass through unchanged. Failures come back as nullopt or false instead
 * of exceptions from the file system calls, and a write replaces the old file in one step or
 * leaves it as it was.
 */
#include "platform/services/DiskFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/services/Log.h"
#include "platform/services/PrivateFiles.h"

namespace lp {
namespace {

// write may take only part of the content or be interrupted by a signal; the loop carries on with
// the rest. Empty content succeeds at once.
bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

DiskFiles::DiskFiles(std::filesystem::path dataFolder) : folder_(std::move(dataFolder)) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) Log::Error("Cannot create the data folder " + folder_.string() + ": " + error.message());
}

// Drops trailing slashes but keeps a lone one: /data/ gives /data, and / stays /.
std::string DiskFiles::DataPath() const {
    std::string path = folder_.string();
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::filesystem::path DiskFiles::Resolve(const std::string& path) const {
    std::filesystem::path p(path);
    return p.is_absolute() ? p : folder_ / p;
}

std::optional<std::string> DiskFiles::Read(const std::string& path) const {
    const auto file = Resolve(path);
    std::error_code error;
    // A missing file is an ordinary answer and is not logged, unlike one that cannot be read. An
    // empty file gives an empty string, not nullopt.
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    // The game's files hold the device id and account data; one an older version left readable by
    // others is narrowed when the game takes it up.
    NarrowToOwner(file);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Cannot read " + file.string());
        return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        Log::Error("Cannot read " + file.string());
        return std::nullopt;
    }
    return std::move(content).str();
}

bool DiskFiles::WriteAtomic(const std::string& path, std::string_view content) {
    static std::atomic<unsigned> counter{0};
    const auto file = Resolve(path);
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    // The process id and the counter keep concurrent writers off each other's temporary file. It
    // sits beside the target because rename cannot cross file systems.
    const std::string temp =
        file.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    // The game's files hold the player's device id and account data: only the owner reads them.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("Cannot write " + file.string() + ": " + std::strerror(errno));
        return false;
    }
    // The data is flushed before the rename, so a crash cannot leave the final name on content
    // that never reached the disk.
    const bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
    // close may overwrite errno, so the reason of a failed write is kept for the message below.
    const int savedErrno = errno;
    ::close(fd);
    // Until rename succeeds the old file is untouched. Afterwards the name belongs to the new
    // file, with the 0600 rights it was created with.
    if (!written || ::rename(temp.c_str(), file.c_str()) != 0) {
        Log::Error("Cannot write " + file.string() + ": " + std::strerror(written ? errno : savedErrno));
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

bool DiskFiles::Exists(const std::string& path) const {
    std::error_code error;
    return std::filesystem::is_regular_file(Resolve(path), error);
}

std::optional<std::uintmax_t> DiskFiles::Size(const std::string& path) const {
    std::error_code error;
    const auto file = Resolve(path);
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    const auto bytes = std::filesystem::file_size(file, error);
    // The file may vanish between the two calls; that too gives nullopt, while 0 means an empty
    // file.
    if (error) return std::nullopt;
    return bytes;
}

// Returns false without logging when there was nothing to delete; only a real error is logged.
bool DiskFiles::Delete(const std::string& path) {
    std::error_code error;
    const bool removed = std::filesystem::remove(Resolve(path), error);
    if (error) Log::Error("Cannot delete " + Resolve(path).string() + ": " + error.message());
    return removed;
}

}  // namespace lp
