/*
 * Pairs an SDL surface with a software renderer that draws into it, and reads the result back from
 * the surface. Both readers flush the renderer first, because SDL may still hold queued draw
 * commands.
 */
#include "platform/sdl/Offscreen.h"

#include <SDL.h>

#include <stdexcept>

namespace lp::sdl {

Offscreen::Offscreen(int width, int height) : width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // Covers both failures, since without a surface renderer_ stays null too. The destructor does
    // not run when a constructor throws, so the surface is freed here.
    if (!renderer_) {
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("no offscreen renderer: ") + SDL_GetError());
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Offscreen::~Offscreen() {
    // The renderer goes first because it draws into the surface.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void Offscreen::Clear(Rgba8 color) {
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
}

Rgba8 Offscreen::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    SDL_RenderFlush(renderer_);
    // pitch counts bytes and may exceed width * 4, so the row is found in bytes before the cast to
    // 32-bit pixels.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    Rgba8 out;
    SDL_GetRGBA(value, surface_->format, &out.r, &out.g, &out.b, &out.a);
    return out;
}

bool Offscreen::SaveBmp(const std::string& path) const {
    SDL_RenderFlush(renderer_);
    return SDL_SaveBMP(surface_, path.c_str()) == 0;
}

}  // namespace lp::sdl
