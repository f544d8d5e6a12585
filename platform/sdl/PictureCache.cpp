/*
 * Resolves a resource path to a texture on its first request and answers later ones from the map,
 * which owns the textures. A picture file is tried first; if there is none, or it cannot be read,
 * the picture row is painted to a surface and uploaded. The textures belong to the renderer passed
 * in, so the cache has to be destroyed before that renderer.
 */
#include "platform/sdl/PictureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/services/Log.h"
#include "platform/ui/Resources.h"

namespace lp::sdl {

namespace {

SDL_Texture* Prepared(SDL_Texture* texture) {
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // Pictures are drawn at whatever size their rects have.
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, const std::string& assetsDir)
    : renderer_(renderer), painter_(PicturePainter::FindFont(assetsDir)) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

PictureCache::~PictureCache() {
    for (auto& [path, texture] : textures_) {
        if (texture != nullptr) SDL_DestroyTexture(texture);
    }
}

SDL_Texture* PictureCache::Get(const std::string& path) {
    auto found = textures_.find(path);
    // A stored null counts as an answer too, so a path that failed is neither tried nor logged
    // again.
    if (found != textures_.end()) return found->second;
    SDL_Texture* texture = Load(path);
    textures_.emplace(path, texture);
    return texture;
}

SDL_Texture* PictureCache::Load(const std::string& path) {
    const std::string file = Resources::SpriteFile(path);
    if (!file.empty()) {
        if (SDL_Texture* texture = IMG_LoadTexture(renderer_, file.c_str())) return Prepared(texture);
        Log::Error("Cannot read the picture " + file + ": " + IMG_GetError());
    }
    const Picture* picture = Resources::SpritePicture(path);
    if (picture == nullptr) {
        // With a file name present, the failed read has already been logged above.
        if (file.empty()) Log::Warning("No picture \"" + path + "\": drawn as a plain rectangle");
        return nullptr;
    }
    SDL_Surface* surface = painter_.Paint(*picture);
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (texture == nullptr) Log::Error("Cannot make the picture \"" + path + "\": " + SDL_GetError());
    // The texture has its own copy of the pixels; a null surface is accepted here.
    SDL_FreeSurface(surface);
    return Prepared(texture);
}

}  // namespace lp::sdl
