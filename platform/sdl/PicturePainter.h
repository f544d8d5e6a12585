// Paints a picture table row into a square surface: the background shape with smooth edges in its
// colour, and the emoji from the colour emoji font (Noto Color Emoji) fitted in the middle. Without
// the font a picture is its shape alone.
#pragma once

#include <string>

#include "platform/ui/PictureTable.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace lp::sdl {

class PicturePainter {
 public:
    // NotoColorEmoji.ttf in the assets folder's fonts/, else under /usr/share/fonts; empty when
    // there is none.
    static std::string FindFont(const std::string& assetsDir);

    // Without a font file (empty, or one that does not open) pictures are shapes, with one log line.
    explicit PicturePainter(const std::string& fontFile);
    ~PicturePainter();
    PicturePainter(const PicturePainter&) = delete;
    PicturePainter& operator=(const PicturePainter&) = delete;

    bool hasFont() const { return font_ != nullptr; }
    // The font has a glyph for every code point of the sequence.
    bool Provides(const std::string& emoji) const;
    // A new RGBA surface of picture.size pixels a side, owned by the caller; null when SDL has no
    // memory for it. An emoji the font lacks leaves the shape alone, with one log line.
    SDL_Surface* Paint(const Picture& picture);

 private:
    TTF_Font* font_ = nullptr;
    bool ttfStarted_ = false;
};

}  // namespace lp::sdl
