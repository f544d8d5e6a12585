// A drawing target in memory (software renderer on a surface): renders without a window or a
// display, for tests and screenshots of what the UI draws.
#pragma once

#include <string>

#include "platform/sdl/RichText.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace lp::sdl {

class Offscreen {
 public:
    Offscreen(int width, int height);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }

    void Clear(Rgba8 color);
    // x, y in pixels from the top-left corner.
    Rgba8 Pixel(int x, int y) const;
    bool SaveBmp(const std::string& path) const;

 private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace lp::sdl
