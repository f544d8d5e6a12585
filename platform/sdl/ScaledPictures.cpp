#include "platform/sdl/ScaledPictures.h"

#include <SDL.h>

#include <algorithm>

namespace lp::sdl {

namespace {
constexpr std::uint64_t kKeepFrames = 120;
// Larger than a screen is no picture the UI draws; such a size is left to the original.
constexpr int kLargestSide = 8192;
}  // namespace

ScaledPictures::~ScaledPictures() {
    for (auto& [path, copies] : copies_) {
        for (Copy& copy : copies) SDL_DestroyTexture(copy.texture);
    }
}

SDL_Texture* ScaledPictures::At(const std::string& path, SDL_Texture* original, int width, int height) {
    if (!original || width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide)
        return nullptr;
    auto found = copies_.find(path);
    if (found == copies_.end()) found = copies_.emplace(path, std::vector<Copy>{}).first;
    std::vector<Copy>& copies = found->second;
    auto copy = std::find_if(copies.begin(), copies.end(),
                             [&](const Copy& c) { return c.width == width && c.height == height; });
    if (copy == copies.end())
        copy = copies.insert(copies.end(), Copy{Make(original, width, height), width, height});
    copy->lastUsed = frame_;
    return copy->texture;
}

SDL_Texture* ScaledPictures::Make(SDL_Texture* original, int width, int height) {
    // Drawn into a texture of the renderer's own, then the target drawn on before is set again
    // (a texture target comes back without its clip: the caller sets it anew).
    Uint32 format = 0;
    if (SDL_QueryTexture(original, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_Texture* copy = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!copy) return nullptr;
    SDL_BlendMode blending = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(original, &blending);
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(original, &r, &g, &b);
    SDL_GetTextureAlphaMod(original, &a);
    Uint8 drawR = 0, drawG = 0, drawB = 0, drawA = 0;
    SDL_GetRenderDrawColor(renderer_, &drawR, &drawG, &drawB, &drawA);

    // The original's pixels as they are, alpha included: no blending, no tint.
    bool made = SDL_SetRenderTarget(renderer_, copy) == 0;
    if (made) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        SDL_SetTextureBlendMode(original, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(original, 255, 255, 255);
        SDL_SetTextureAlphaMod(original, 255);
        made = SDL_RenderCopy(renderer_, original, nullptr, nullptr) == 0;
        SDL_SetRenderTarget(renderer_, target);
    }
    SDL_SetTextureBlendMode(original, blending);
    SDL_SetTextureColorMod(original, r, g, b);
    SDL_SetTextureAlphaMod(original, a);
    SDL_SetRenderDrawColor(renderer_, drawR, drawG, drawB, drawA);
    if (!made) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, blending);
    return copy;
}

void ScaledPictures::EndFrame() {
    ++frame_;
    for (auto it = copies_.begin(); it != copies_.end();) {
        std::erase_if(it->second, [this](const Copy& copy) {
            if (frame_ - copy.lastUsed <= kKeepFrames) return false;
            SDL_DestroyTexture(copy.texture);
            return true;
        });
        it = it->second.empty() ? copies_.erase(it) : std::next(it);
    }
}

}  // namespace lp::sdl
