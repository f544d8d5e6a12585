#pragma once
// Finds pictures by resource path ("Icons/coin" -> Icons/coin.png under the assets folder).

#include <string>

namespace lp {

class Resources {
 public:
    // Kept for callers that set the folder here; the assets folder is Assets::Root().
    static void SetAssetsDir(const std::string& dir);
    static bool SpriteExists(const std::string& path);
    // The file of a sprite; empty when there is none (or the path would leave the assets folder).
    static std::string SpriteFile(const std::string& path);
};

}  // namespace lp
