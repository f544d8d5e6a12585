// Draws the engine's UI tree with an SDL renderer: images as their sprite (a picture file or a
// picture table row, or a flat colour rectangle when there is neither), rotated and filled, texts through the
// text painter, each faded by its canvas groups and clipped by its masks. The frames of a window
// keep the items at the back that stayed the same (a screen behind a moving sheet or a typing
// row) drawn once in a texture, copied in under what changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Color.h"
#include "platform/scene/Rect.h"
#include "platform/scene/Vector2.h"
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

    // Lays out and draws every canvas, back to front, on a target of that pixel height (over what
    // the target holds).
    void Draw(int screenHeight);
    // Draws the whole frame anew (over a clear target, or its layer) when it may look different
    // from the one this renderer drew last: something drawn changed (SceneVersion's scene or look counts
    // moved), input came, the height changed, or Invalidate was called. Returns whether it drew; when not,
    // the target still holds the last frame drawn.
    bool DrawChanged(int screenHeight);
    // The next DrawChanged draws: the target's pixels were lost (a window uncovered) or are new.
    void Invalidate() { invalid_ = true; }

    TextPainter& text() { return text_; }

 private:
    // What an item draws, as this renderer reads it: items of equal looks draw the same pixels.
    struct Look {
        const Graphic* graphic = nullptr;
        Vector2 corners[4];
        float alpha = 0, scale = 0;
        bool clipped = false;
        Rect clip;
        Color color;
        std::string content;  // the sprite's path or the text
        int fill = 0;
        float amount = 0, fontSize = 0;
        bool bold = false;
        int alignment = 0;

        void Read(const DrawItem& item);
        bool operator==(const Look& other) const;
    };

    void DrawFrame(const std::vector<DrawItem>& items, int width, int height);
    // Items [from, to) of the list.
    void DrawItems(const std::vector<DrawItem>& items, std::size_t from, std::size_t to, int width,
                   int height);
    // Draws the first `count` items into the layer; false when there can be no layer.
    bool MakeLayer(const std::vector<DrawItem>& items, std::size_t count, int width, int height);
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
    // The items of this frame and of the last frame drawn, as they looked.
    std::vector<Look> looks_, lastLooks_;
    int lastHeight_ = -1;  // that the last frame's items were drawn for
    // The items at the back drawn into the layer, and its size.
    SDL_Texture* layer_ = nullptr;
    std::vector<Look> layerLooks_;
    int layerWidth_ = 0, layerHeight_ = 0, layerScreenHeight_ = 0;
    bool layerFailed_ = false;
    // The clip of the item being drawn (a picture's first copy at a size sets the target anew).
    bool clipOn_ = false;
    struct {
        int x = 0, y = 0, w = 0, h = 0;
    } clip_;
};

}  // namespace lp::sdl
