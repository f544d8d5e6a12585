#pragma once
// The folder of run-time data (built-in copies, string tables, settings, pictures, sounds):
// next to the binary, or the one given with --assets DIR.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lp {

class Assets {
 public:
    static void SetRoot(std::filesystem::path root);
    // The root set last, else the one found next to the running binary.
    static const std::filesystem::path& Root();
    // "assets" beside the binary or one level up, else "assets" in the working folder.
    static std::filesystem::path Locate();

    // A path under the root; nullopt for a path that would leave it.
    static std::optional<std::filesystem::path> Path(std::string_view relative);
    // The whole text of a file under the root; nullopt (with one log line) when it cannot be read.
    static std::optional<std::string> ReadText(std::string_view relative);
    static bool Exists(std::string_view relative);
};

}  // namespace lp
