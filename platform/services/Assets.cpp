/*
 * Maps relative asset names to files under one root folder and reads them. Path checks and joins a
 * name, and both ReadText and Exists go through it. The root is held in one function static,
 * searched for when first needed unless SetRoot has filled it.
 */
#include "platform/services/Assets.h"

#include <fstream>
#include <sstream>

#include "platform/services/Log.h"

namespace lp {
namespace {

std::filesystem::path& RootSlot() {
    static std::filesystem::path root;
    return root;
}

}  // namespace

void Assets::SetRoot(std::filesystem::path root) { RootSlot() = std::move(root); }

const std::filesystem::path& Assets::Root() {
    auto& root = RootSlot();
    // Empty stands for "not set", so setting an empty root makes the next call search again.
    if (root.empty()) root = Locate();
    return root;
}

std::filesystem::path Assets::Locate() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        // For /opt/game/bin/app this tries /opt/game/bin/assets, then /opt/game/assets.
        for (const auto& dir : {exe.parent_path(), exe.parent_path().parent_path()}) {
            if (std::filesystem::is_directory(dir / "assets", error)) return dir / "assets";
        }
    }
    return std::filesystem::current_path(error) / "assets";
}

std::optional<std::filesystem::path> Assets::Path(std::string_view relative) {
    // Drops a leading slash: joining an absolute path with `/` would replace the root altogether.
    const std::filesystem::path rel = std::filesystem::path(relative).relative_path();
    for (const auto& part : rel) {
        // Whole parts are compared: "a..b" passes, while "a/../b" is refused even though it ends
        // inside the root.
        if (part == "..") {
            Log::Error("Asset path leaves the assets folder: " + std::string(relative));
            return std::nullopt;
        }
    }
    return Root() / rel;
}

std::optional<std::string> Assets::ReadText(std::string_view relative) {
    const auto path = Path(relative);
    if (!path) return std::nullopt;
    std::error_code error;
    std::ifstream in;
    if (std::filesystem::is_regular_file(*path, error)) in.open(*path, std::ios::binary);
    if (!in.is_open()) {
        Log::Error("Asset not found: " + path->string());
        return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    return std::move(content).str();
}

bool Assets::Exists(std::string_view relative) {
    const auto path = Path(relative);
    std::error_code error;
    return path && std::filesystem::is_regular_file(*path, error);
}

}  // namespace lp
