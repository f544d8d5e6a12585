#include "platform/services/DataFolder.h"

#include <cstdlib>

#include "platform/services/Log.h"
#include "platform/services/PrivateFiles.h"

namespace lp {

std::filesystem::path DataFolder::Default(const std::string& name) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        return std::filesystem::path(xdg) / name;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / name;
    }
    return std::filesystem::current_path() / (name + "-data");
}

std::filesystem::path DataFolder::Resolve(const std::optional<std::filesystem::path>& given,
                                          const std::string& name) {
    std::filesystem::path folder = given && !given->empty() ? *given : Default(name);
    std::error_code error;
    folder = std::filesystem::absolute(folder, error);
    // The folder holds the player's store, device id and account caches: for the owner's eyes only.
    // A folder named by --data that was there before may hold more than the game's files, so its
    // rights stay as its owner set them.
    const bool existed = std::filesystem::exists(folder, error);
    if (existed && given && !given->empty()) {
        std::filesystem::create_directories(folder, error);
    } else {
        MakePrivateFolder(folder);
    }
    return folder;
}

}  // namespace lp
