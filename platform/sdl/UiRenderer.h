// Draws the engine's UI tree with an SDL renderer: images as their sprite (a picture file or a
// picture table row, or a flat colour rectangle when there is neither), rotated and filled, texts through the
// text painter, each faded by its canvas groups and clipped by its masks.
#pragma once

#include <cstdint>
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
    // Clears the target and draws when the frame may look different from the one this renderer
    // drew last: something drawn changed (SceneVersion's scene or look counts moved), input came,
    // the height changed, or Invalidate was called. Returns whether it drew; when not, the target
    // still holds the last frame drawn.
    bool DrawChanged(int screenHeight);
    // The next DrawChanged draws: the target's pixels were lost (a window uncovered) or are new.
    void Invalidate() { invalid_ = true; }

    TextPainter& text() { return text_; }

 private:
    void DrawItems(const std::vector<DrawItem>& items, int screenHeight);
    // An opaque flat colour over the whole target: nothing drawn before it shows.
    bool CoversTarget(const DrawItem& item, int screenHeight) const;
    // Nothing of the item would reach the target's pixels.
    static bool OffTarget(const DrawItem& item, int width, int height);
    void DrawImage(const DrawItem& item, int screenHeight);
    void DrawText(const DrawItem& item, int screenHeight);

    SDL_Renderer* renderer_;
    TextPainter text_;
    PictureCache pictures_;
    ScaledPictures scaled_;
    // Kept between frames so that drawing allocates nothing once warmed up.
    std::vector<SDL_Vertex> vertices_;
    // What the last frame drawn showed.
    std::uint64_t drawnScene_ = 0, drawnLooks_ = 0;
    int drawnHeight_ = -1;
    bool invalid_ = true;
};

}  // namespace lp::sdl
