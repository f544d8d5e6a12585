/*
 * Creates folders and files for their owner alone and takes rights on existing ones away from
 * others. Failures to create a folder or change rights are logged and not thrown.
 */
#include "platform/services/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/services/Log.h"

namespace lp {

void MakePrivateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("Cannot create the folder " + folder.string() + ": " + error.message());
        return;
    }
    if (::chmod(folder.c_str(), 0700) != 0)
        Log::Warning("Cannot close the folder " + folder.string() + " to others: " + std::strerror(errno));
}

void NarrowToOwner(const std::filesystem::path& path) {
    struct stat info {};
    // chmod follows symbolic links and would change the target, so links are left alone.
    if (::lstat(path.c_str(), &info) != 0 || S_ISLNK(info.st_mode)) return;
    if ((info.st_mode & 077) == 0) return;
    // Keeps only the owner's bits: 0644 becomes 0600 and 0755 becomes 0700.
    if (::chmod(path.c_str(), info.st_mode & 0700) != 0)
        Log::Warning("Cannot close " + path.string() + " to others: " + std::strerror(errno));
}

bool CreatePrivateFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // O_EXCL refuses an existing name; that counts as success, and the existing file is left as it
    // was.
    if (fd < 0) return errno == EEXIST;
    ::close(fd);
    return true;
}

}  // namespace lp
