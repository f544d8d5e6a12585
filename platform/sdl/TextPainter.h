// Draws UI texts with DejaVu Sans (Latin and Cyrillic) through SDL2_ttf: rich-text runs laid out
// in a box, aligned, tinted and faded. Rendered runs are cached as white textures and tinted
// when drawn; entries unused for a while are dropped.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/sdl/RichText.h"
#include "platform/sdl/TextLayout.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace lp::sdl {

// Where the text box sits in screen pixels (y down), and how its lines align.
struct TextBox {
    int x = 0, y = 0, width = 0, height = 0;
    int horizontal = 0;  // -1 left, 0 centre, 1 right
    int vertical = 0;    // -1 top, 0 middle, 1 bottom
    bool wrap = true;
};

class TextPainter {
 public:
    // Finds the fonts in the assets folder (fonts/) or the system's DejaVu folder. Without a font
    // every text is skipped, with one error line.
    explicit TextPainter(const std::string& assetsDir);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    bool hasFont() const { return !regularPath_.empty(); }

    // base.size is the pixel size; alpha multiplies every run's own alpha.
    void Draw(SDL_Renderer* renderer, std::string_view markup, const TextStyle& base, const TextBox& box,
              float alpha);
    // The lines the text takes in a box of that width (for layout questions and tests).
    std::vector<TextLine> Layout(std::string_view markup, const TextStyle& base, int maxWidth);

    // Call once per frame after drawing: forgets textures not drawn for a while.
    void EndFrame();

    // The textures belong to one renderer; a new renderer needs them made anew.
    void ForgetTextures();

 private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::uint64_t lastUsed = 0;
    };
    struct CachedLayout {
        std::vector<TextLine> lines;
        std::uint64_t lastUsed = 0;
    };
    using FontKey = std::tuple<int, bool, bool>;  // size, bold, italic
    // markup, colour, size, bold, width
    using LayoutKey = std::tuple<std::string, std::uint32_t, int, bool, int>;
    using TextureKey = std::tuple<std::string, int, bool, bool>;  // text, size, bold, italic

    TTF_Font* Font(const TextStyle& style);
    Cached* Texture(SDL_Renderer* renderer, const std::string& text, const TextStyle& style);
    TextMetrics Metrics();

    std::string regularPath_;
    std::string boldPath_;
    std::map<FontKey, TTF_Font*> fonts_;
    std::map<TextureKey, Cached> textures_;
    // Laying out measures every word, so a text that stays the same is laid out once.
    std::map<LayoutKey, CachedLayout> layouts_;
    std::uint64_t frame_ = 0;
    bool ttfStarted_ = false;
};

}  // namespace lp::sdl
