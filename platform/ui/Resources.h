#pragma once
// Finds pictures by resource path: a file under the assets folder ("Icons/coin" -> Icons/coin.png),
// else the picture table's row for the path.

#include <string>

namespace lp {

struct Picture;

class Resources {
 public:
    // Kept for callers that set the folder here; the assets folder is Assets::Root().
    static void SetAssetsDir(const std::string& dir);
    // A file or a picture table row has the path (what first-that-exists lookups ask).
    static bool SpriteExists(const std::string& path);
    // The file of a sprite; empty when there is none (or the path would leave the assets folder).
    static std::string SpriteFile(const std::string& path);
    // The picture table's row for the path; null when it has none.
    static const Picture* SpritePicture(const std::string& path);
};

}  // namespace lp
