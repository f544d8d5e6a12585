#pragma once
// Where the game keeps its own files: --data DIR, else the XDG data folder.

#include <filesystem>
#include <optional>

namespace lp {

class DataFolder {
 public:
    // $XDG_DATA_HOME/lifepath, else ~/.local/share/lifepath, else ./lifepath-data.
    static std::filesystem::path Default();
    // The given folder when there is one, else Default(); created when missing.
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& given);
};

}  // namespace lp
