#pragma once
// Where the game keeps its own files: --data DIR, else the XDG data folder.

#include <filesystem>
#include <optional>
#include <string>

namespace lp {

class DataFolder {
 public:
    // $XDG_DATA_HOME/NAME, else ~/.local/share/NAME, else ./NAME-data (NAME "lifepath" unless
    // given: development builds keep their clear store apart).
    static std::filesystem::path Default(const std::string& name = "lifepath");
    // The given folder when there is one, else Default(name); created when missing. A folder made
    // here, and the default one, are left to their owner alone.
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& given,
                                         const std::string& name = "lifepath");
};

}  // namespace lp
