/*
 * Resolves a sprite path to an image file under the assets folder or to a row of the current
 * picture table; either one makes the sprite exist.
 */
#include "platform/ui/Resources.h"

#include <filesystem>

#include "platform/services/Assets.h"
#include "platform/ui/PictureTable.h"

namespace lp {

void Resources::SetAssetsDir(const std::string& dir) {
    if (Assets::Root() != dir) Assets::SetRoot(dir);
}

std::string Resources::SpriteFile(const std::string& path) {
    if (path.empty()) return {};
    std::error_code error;
    // A .png wins over a .jpg of the same name. With the error code, a failing check counts as no
    // file instead of throwing.
    for (const char* ext : {".png", ".jpg"}) {
        auto file = Assets::Path(path + ext);
        if (file && std::filesystem::is_regular_file(*file, error)) return file->string();
    }
    return {};
}

const Picture* Resources::SpritePicture(const std::string& path) {
    return PictureTable::Current().Find(path);
}

bool Resources::SpriteExists(const std::string& path) {
    return SpritePicture(path) != nullptr || !SpriteFile(path).empty();
}

}  // namespace lp
