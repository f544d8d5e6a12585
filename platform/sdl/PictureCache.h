// The textures of sprites by resource path, made once and kept: the picture file where the assets
// folder has one, else the picture table's row painted (background shape and emoji).
#pragma once

#include <string>
#include <unordered_map>

#include "platform/sdl/PicturePainter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace lp::sdl {

class PictureCache {
 public:
    PictureCache(SDL_Renderer* renderer, const std::string& assetsDir);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // Null when the path has neither a file nor a row (one log line a path): the image then
    // draws its plain colour.
    SDL_Texture* Get(const std::string& path);
    bool hasEmojiFont() const { return painter_.hasFont(); }

 private:
    SDL_Texture* Load(const std::string& path);

    SDL_Renderer* renderer_;
    PicturePainter painter_;
    std::unordered_map<std::string, SDL_Texture*> textures_;
};

}  // namespace lp::sdl
