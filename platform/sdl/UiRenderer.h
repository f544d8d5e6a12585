// Draws the engine's UI tree with an SDL renderer: images as their sprite (a picture file or a
// picture table row, or a flat colour rectangle when there is neither), rotated and filled, texts through the
// text painter, each faded by its canvas groups and clipped by its masks.
#pragma once

#include <string>
#include <vector>

#include "platform/sdl/PictureCache.h"
#include "platform/sdl/ScaledPictures.h"
#include "platform/sdl/TextPainter.h"
#include "platform/ui/UiTree.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace lp::sdl {

class UiRenderer {
 public:
    UiRenderer(SDL_Renderer* renderer, const std::string& assetsDir);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Lays out and draws every canvas, back to front, on a target of that pixel height.
    void Draw(int screenHeight);

    TextPainter& text() { return text_; }

 private:
    void DrawImage(const DrawItem& item, int screenHeight);
    void DrawText(const DrawItem& item, int screenHeight);

    SDL_Renderer* renderer_;
    TextPainter text_;
    PictureCache pictures_;
    ScaledPictures scaled_;
    // Kept between frames so that drawing allocates nothing once warmed up.
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace lp::sdl
