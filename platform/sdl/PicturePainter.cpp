/*
 * Finds the emoji font, opens it through SDL_ttf and paints pictures by way of float canvases.
 * Paint lays down the background, renders the emoji into a canvas of its own cropped to its
 * visible pixels, scales that into the middle and converts the result to an SDL surface. Colours
 * stay premultiplied by alpha through all the compositing and are divided back only in ToSurface.
 * Without a usable font the emoji step is skipped and a background is still painted.
 */
#include "platform/sdl/PicturePainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/services/Log.h"

namespace lp::sdl {

namespace {

constexpr const char* kFontFile = "NotoColorEmoji.ttf";
// The font's only bitmap size; any other is scaled from it.
constexpr int kFontPoints = 109;
// The share of the picture's side the emoji takes: inside a circle it must clear the curve.
constexpr float kEmojiInCircle = 0.64f;
constexpr float kEmojiInRounded = 0.70f;
constexpr float kEmojiAlone = 0.94f;
constexpr float kCornerRadius = 0.22f;
// A shape without a colour of its own, and the stand-in for a picture without font or shape.
constexpr Color kSoftGrey = Color::FromRgb(0xE6EAF0);

// The code points of UTF-8 text; a broken sequence reads as U+FFFD.
std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the length of the sequence; a stray continuation byte
        // (0x80 to 0xBF) matches none and gives 0.
        const int length = byte < 0x80           ? 1
                           : (byte >> 5) == 0x6  ? 2
                           : (byte >> 4) == 0xE  ? 3
                           : (byte >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || i + length > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits: for E2 82 AC, length 3 leaves 0xE2 & 0x0F =
        // 2, and the two following bytes add 6 bits each, giving 0x20AC.
        char32_t cp = length == 1 ? byte : byte & (0x7F >> length);
        for (int k = 1; k < length; ++k) cp = cp << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// Premultiplied RGBA in 0..1, row by row from the top.
struct Canvas {
    int width = 0, height = 0;
    std::vector<std::array<float, 4>> pixels;

    Canvas(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, {0, 0, 0, 0}) {}

    // Unlike Get, does no bounds check: the caller keeps x and y inside the canvas.
    std::array<float, 4>& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::array<float, 4> Get(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
        return pixels[static_cast<std::size_t>(y) * width + x];
    }
    // Pixel values sit at whole coordinates: x = 2.25 takes 0.75 of column 2 and 0.25 of column 3.
    // Neighbours outside the canvas read as transparent, so the border fades out instead of
    // repeating.
    std::array<float, 4> Bilinear(float x, float y) const {
        const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
        const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
        std::array<float, 4> out{};
        const auto a = Get(x0, y0), b = Get(x0 + 1, y0), c = Get(x0, y0 + 1), d = Get(x0 + 1, y0 + 1);
        for (int k = 0; k < 4; ++k) {
            out[k] = (a[k] * (1 - fx) + b[k] * fx) * (1 - fy) + (c[k] * (1 - fx) + d[k] * fx) * fy;
        }
        return out;
    }
    // Source-over blending for premultiplied colours; src must already be multiplied by its alpha.
    // Alpha 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
    void Over(int x, int y, const std::array<float, 4>& src) {
        auto& dst = At(x, y);
        for (int k = 0; k < 4; ++k) dst[k] = src[k] + dst[k] * (1 - src[3]);
    }
};

// Distance from the shape's edge, negative inside, for a point of a square of that side.
float EdgeDistance(PictureShape shape, float side, float x, float y) {
    const float half = side / 2;
    const float px = x - half, py = y - half;
    switch (shape) {
        case PictureShape::Circle:
            return std::hypot(px, py) - half;
        case PictureShape::Rounded: {
            const float radius = side * kCornerRadius;
            // q is the offset from the centre of the corner's arc, with both parts positive only
            // in the corner region. With side 100 the radius is 22 and the arc centres lie 28 from
            // the middle on each axis: the point (100, 50) has q = (22, -28) and distance 22 - 22
            // = 0, while (100, 100) has q = (22, 22) and lies about 9.1 outside.
            const float qx = std::abs(px) - (half - radius), qy = std::abs(py) - (half - radius);
            return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) -
                   radius;
        }
        case PictureShape::None:
            break;
    }
    // No shape means every point counts as inside, which fills the whole square.
    return -1;
}

void PaintShape(Canvas& canvas, PictureShape shape, Color colour) {
    const float side = static_cast<float>(canvas.width);
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            // Half a pixel in from the border, so that the edge is smoothed inside the picture.
            const float d = EdgeDistance(shape, side - 1, static_cast<float>(x), static_cast<float>(y));
            // Turns the distance into coverage over one pixel: -0.5 or less is full, 0 is half and
            // 0.5 or more is nothing. The colour's own alpha scales it.
            const float cover = std::clamp(0.5f - d, 0.0f, 1.0f) * colour.a;
            canvas.Over(x, y, {colour.r * cover, colour.g * cover, colour.b * cover, cover});
        }
    }
}

// The glyphs' pixels, cut to the part that is not transparent.
std::optional<Canvas> EmojiPixels(TTF_Font* font, const std::string& emoji) {
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, emoji.c_str(), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) return std::nullopt;
    // RGBA32 fixes the byte order as R, G, B, A on any machine, which the byte indexing below
    // relies on.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (surface == nullptr) return std::nullopt;
    // The bounds start inside out, so the first visible pixel sets all four; if there is none,
    // right stays -1 and the result is empty.
    int left = surface->w, top = surface->h, right = -1, bottom = -1;
    auto pixel = [surface](int x, int y) {
        return static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    };
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (pixel(x, y)[3] == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    std::optional<Canvas> out;
    if (right >= left) {
        out.emplace(right - left + 1, bottom - top + 1);
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                // Colour glyphs come from FreeType premultiplied by their alpha.
                const Uint8* p = pixel(x, y);
                out->At(x - left, y - top) = {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
            }
        }
    }
    SDL_FreeSurface(surface);
    return out;
}

// Draws the source fitted into a centred square of that side, keeping its proportions; a smaller
// copy averages several samples a pixel so that it stays smooth.
void PaintFitted(Canvas& canvas, const Canvas& source, float box) {
    // The tighter of the two ratios fits the whole source: 136 by 68 into a box of 68 gives
    // min(0.5, 1) = 0.5.
    const float scale =
        std::min(box / static_cast<float>(source.width), box / static_cast<float>(source.height));
    const float left = (static_cast<float>(canvas.width) - static_cast<float>(source.width) * scale) / 2;
    const float top = (static_cast<float>(canvas.height) - static_cast<float>(source.height) * scale) / 2;
    // Samples per axis: at scale 0.3 one pixel covers 3.33 source pixels, so 4 by 4 samples are
    // averaged; when enlarging, one is enough.
    const int samples = std::max(1, static_cast<int>(std::ceil(1 / scale)));
    const int x0 = std::max(0, static_cast<int>(std::floor(left)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int x1 =
        std::min(canvas.width, static_cast<int>(std::ceil(static_cast<float>(canvas.width) - left)));
    const int y1 =
        std::min(canvas.height, static_cast<int>(std::ceil(static_cast<float>(canvas.height) - top)));
    const float weight = 1.0f / static_cast<float>(samples * samples);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            std::array<float, 4> sum{};
            for (int j = 0; j < samples; ++j) {
                for (int i = 0; i < samples; ++i) {
                    // Maps the sample's centre back to the source. The last 0.5 is there because
                    // Bilinear puts pixel values at whole coordinates: with scale 1, left 0 and
                    // one sample, x = 3 gives 3.5 - 0.5 = 3, exactly pixel 3.
                    const float sx = (static_cast<float>(x) + (i + 0.5f) / samples - left) / scale - 0.5f;
                    const float sy = (static_cast<float>(y) + (j + 0.5f) / samples - top) / scale - 0.5f;
                    const auto s = source.Bilinear(sx, sy);
                    for (int k = 0; k < 4; ++k) sum[k] += s[k] * weight;
                }
            }
            canvas.Over(x, y, sum);
        }
    }
}

SDL_Surface* ToSurface(const Canvas& canvas) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, canvas.width, canvas.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return nullptr;
    for (int y = 0; y < canvas.height; ++y) {
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < canvas.width; ++x) {
            const auto p = canvas.Get(x, y);
            const float a = std::clamp(p[3], 0.0f, 1.0f);
            for (int k = 0; k < 3; ++k) {
                // Divides the alpha back out, as SDL's normal blend mode expects straight colours:
                // 0.25 at alpha 0.5 becomes 0.5, stored as 128. Zero alpha has no colour to
                // recover and gives 0.
                const float straight = a > 0 ? p[k] / a : 0;
                row[x * 4 + k] = static_cast<Uint8>(std::lround(std::clamp(straight, 0.0f, 1.0f) * 255));
            }
            row[x * 4 + 3] = static_cast<Uint8>(std::lround(a * 255));
        }
    }
    return surface;
}

}  // namespace

std::string PicturePainter::FindFont(const std::string& assetsDir) {
    // The filesystem calls that take this error code report through it, so a missing font folder
    // leads to the empty result instead of an exception.
    std::error_code error;
    for (const std::filesystem::path& path :
         {std::filesystem::path(assetsDir) / "fonts" / kFontFile,
          std::filesystem::path("/usr/share/fonts/truetype/noto") / kFontFile}) {
        if (std::filesystem::is_regular_file(path, error)) return path.string();
    }
    // Other distributions keep their fonts in other folders.
    for (auto it = std::filesystem::recursive_directory_iterator("/usr/share/fonts", error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->path().filename() == kFontFile && it->is_regular_file(error)) return it->path().string();
    }
    return {};
}

PicturePainter::PicturePainter(const std::string& fontFile) {
    if (fontFile.empty()) {
        Log::Error(std::string("No emoji font ") + kFontFile +
                   " (package fonts-noto-color-emoji): pictures are drawn as plain shapes");
        return;
    }
    if (TTF_Init() != 0) {
        Log::Error(std::string("Fonts unavailable, pictures are drawn as plain shapes: ") + TTF_GetError());
        return;
    }
    // Set before the font is opened, because TTF_Quit is owed for the successful TTF_Init even
    // when opening fails.
    ttfStarted_ = true;
    font_ = TTF_OpenFont(fontFile.c_str(), kFontPoints);
    if (font_ == nullptr) {
        Log::Error("Cannot open " + fontFile + ", pictures are drawn as plain shapes: " + TTF_GetError());
    }
}

PicturePainter::~PicturePainter() {
    if (font_ != nullptr) TTF_CloseFont(font_);
    if (ttfStarted_) TTF_Quit();
}

bool PicturePainter::Provides(const std::string& emoji) const {
    if (font_ == nullptr) return false;
    for (char32_t cp : CodePoints(emoji)) {
        // Joiners and presentation selectors are not drawn themselves.
        if (cp == 0x200D || cp == 0xFE0F || cp == 0xFE0E) continue;
        if (!TTF_GlyphIsProvided32(font_, static_cast<Uint32>(cp))) return false;
    }
    return true;
}

SDL_Surface* PicturePainter::Paint(const Picture& picture) {
    // Sizes outside the limits are clamped, not refused, so the side may differ from picture.size.
    const int side = std::clamp(picture.size, Picture::kMinSize, Picture::kMaxSize);
    Canvas canvas(side, side);
    std::optional<Canvas> emoji;
    // With no font nothing is logged here, since the constructor has already reported it once.
    if (font_ != nullptr && !picture.emoji.empty()) {
        if (Provides(picture.emoji)) emoji = EmojiPixels(font_, picture.emoji);
        if (!emoji)
            Log::Error("The emoji font has no \"" + picture.emoji + "\": its picture is a plain shape");
    }
    PictureShape shape = picture.shape;
    // Something must show where the emoji cannot.
    if (!emoji && shape == PictureShape::None && !picture.background) shape = PictureShape::Rounded;
    // A background without a shape fills the whole square; a shape without a background is grey.
    if (shape != PictureShape::None || picture.background) {
        PaintShape(canvas, shape, picture.background.value_or(kSoftGrey));
    }
    if (emoji) {
        const bool framed = shape != PictureShape::None || picture.background;
        const float share = shape == PictureShape::Circle ? kEmojiInCircle
                            : framed                      ? kEmojiInRounded
                                                          : kEmojiAlone;
        PaintFitted(canvas, *emoji, static_cast<float>(side) * share);
    }
    return ToSurface(canvas);
}

}  // namespace lp::sdl
