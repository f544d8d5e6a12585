/*
 * Turns markup into laid-out lines and draws them as textures, with three caches behind it: fonts,
 * rendered runs and layouts. Draw finds or makes the layout, aligns it in the box, then fetches
 * each run's texture and tints it. Textures and layouts carry the frame of their last use, which
 * EndFrame compares with frame_ to drop old ones; fonts stay open until destruction. An empty
 * regularPath_ is the switch that turns all drawing off.
 */
#include "platform/sdl/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/services/Log.h"

namespace lp::sdl {

namespace {

// Counted in EndFrame calls, about two seconds at 60 frames a second.
constexpr std::uint64_t kKeepFrames = 120;
constexpr int kMaxFontPixels = 400;

// Takes the first path that is a regular file, so the order of the candidates is their priority.
// The error code keeps an unreadable folder from throwing; empty when none exists.
std::string FirstExisting(std::initializer_list<std::filesystem::path> candidates) {
    std::error_code ec;
    for (const auto& path : candidates) {
        if (std::filesystem::is_regular_file(path, ec)) return path.string();
    }
    return {};
}

}  // namespace

TextPainter::TextPainter(const std::string& assetsDir) {
    const std::filesystem::path system = "/usr/share/fonts/truetype/dejavu";
    const std::filesystem::path own = std::filesystem::path(assetsDir) / "fonts";
    regularPath_ = FirstExisting({own / "DejaVuSans.ttf", system / "DejaVuSans.ttf"});
    boldPath_ = FirstExisting({own / "DejaVuSans-Bold.ttf", system / "DejaVuSans-Bold.ttf"});
    if (regularPath_.empty()) {
        Log::Error("No DejaVuSans.ttf in " + own.string() + " or " + system.string() +
                   ": texts are not drawn");
        return;
    }
    // Counted: the picture painter starts and quits the library too.
    if (TTF_Init() != 0) {
        Log::Error(std::string("Fonts unavailable: ") + TTF_GetError());
        // Makes hasFont() false, so later calls skip texts instead of using a library that did not
        // start.
        regularPath_.clear();
        return;
    }
    ttfStarted_ = true;
}

// Fonts must be closed before the library quits, and textures destroyed while their renderer still
// exists. An owner whose renderer goes earlier calls ForgetTextures first, which leaves nothing to
// destroy here.
TextPainter::~TextPainter() {
    ForgetTextures();
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
    if (ttfStarted_) TTF_Quit();
}

// Layouts hold only text and positions, so they outlive a change of renderer.
void TextPainter::ForgetTextures() {
    for (auto& [key, cached] : textures_) SDL_DestroyTexture(cached.texture);
    textures_.clear();
}

TTF_Font* TextPainter::Font(const TextStyle& style) {
    if (regularPath_.empty()) return nullptr;
    // Clamped before the key is made, so sizes 400 and 900 share one open font.
    int size = std::clamp(style.size, 1, kMaxFontPixels);
    FontKey key{size, style.bold, style.italic};
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    bool boldFile = style.bold && !boldPath_.empty();
    TTF_Font* font = TTF_OpenFont((boldFile ? boldPath_ : regularPath_).c_str(), size);
    if (!font) {
        Log::Error(std::string("Cannot open font: ") + TTF_GetError());
        regularPath_.clear();  // one line, then texts are skipped
        return nullptr;
    }
    // Bold is synthesised only when the bold file is missing; with it, the flag would thicken
    // letters that are already bold. Italic is always synthesised from the upright font.
    int flags = (style.bold && !boldFile ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0);
    TTF_SetFontStyle(font, flags);
    fonts_[key] = font;
    return font;
}

// The functions hold this painter's address, so they must not outlive it. Without a font a text
// measures 0 wide and a line is as high as the style's size.
TextMetrics TextPainter::Metrics() {
    return {[this](std::string_view text, const TextStyle& style) {
                TTF_Font* font = Font(style);
                int w = 0, h = 0;
                // The view may end in the middle of a longer string, so it is copied to get the
                // terminating zero the library needs.
                if (font && !text.empty()) TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h);
                return w;
            },
            [this](const TextStyle& style) {
                TTF_Font* font = Font(style);
                return font ? TTF_FontLineSkip(font) : style.size;
            }};
}

std::vector<TextLine> TextPainter::Layout(std::string_view markup, const TextStyle& base, int maxWidth) {
    return LayoutText(ParseRichText(markup, base), maxWidth, Metrics(), base);
}

// The key has no colour: text is rendered white, and one texture serves every tint. The pointer
// stays valid as other entries are added, but not past EndFrame or ForgetTextures.
TextPainter::Cached* TextPainter::Texture(SDL_Renderer* renderer, const std::string& text,
                                          const TextStyle& style) {
    TextureKey key{text, style.size, style.bold, style.italic};
    auto found = textures_.find(key);
    if (found != textures_.end()) {
        found->second.lastUsed = frame_;
        // An entry without a texture remembers that rendering failed, so it is not tried again
        // while the entry lives.
        return found->second.texture ? &found->second : nullptr;
    }
    Cached& cached = textures_[key];
    cached.lastUsed = frame_;
    TTF_Font* font = Font(style);
    if (!font) return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;  // e.g. text of blanks only
    cached.texture = SDL_CreateTextureFromSurface(renderer, surface);
    cached.width = surface->w;
    cached.height = surface->h;
    SDL_FreeSurface(surface);
    // Needed for the smooth edges, which exist only in the texture's alpha.
    if (cached.texture) SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
    return cached.texture ? &cached : nullptr;
}

void TextPainter::Draw(SDL_Renderer* renderer, std::string_view markup, const TextStyle& base,
                       const TextBox& box, float alpha) {
    if (!hasFont() || markup.empty() || alpha <= 0) return;
    // 0 tells the layout not to wrap.
    const int maxWidth = box.wrap ? box.width : 0;
    const Rgba8& c = base.color;
    // Colour is part of the key because the laid-out runs carry it. It is packed as red, green,
    // blue, alpha: 255, 128, 0, 255 gives 0xFF8000FF. Alpha for the fade is left out, so a fading
    // text keeps its layout.
    LayoutKey key{std::string(markup),
                  std::uint32_t{c.r} << 24 | std::uint32_t{c.g} << 16 | std::uint32_t{c.b} << 8 | c.a,
                  base.size, base.bold, maxWidth};
    // Inserts an empty entry if there is none, so the costly layout runs just for a new key.
    auto [entry, added] = layouts_.try_emplace(std::move(key));
    if (added) entry->second.lines = Layout(markup, base, maxWidth);
    entry->second.lastUsed = frame_;
    const std::vector<TextLine>& lines = entry->second.lines;
    int total = 0;
    for (const TextLine& line : lines) total += line.height;
    int y = box.y + (box.vertical < 0    ? 0
                     : box.vertical == 0 ? (box.height - total) / 2
                                         : box.height - total);
    for (const TextLine& line : lines) {
        int x = box.x + (box.horizontal < 0    ? 0
                         : box.horizontal == 0 ? (box.width - line.width) / 2
                                               : box.width - line.width);
        for (const PlacedRun& run : line.runs) {
            Cached* cached = Texture(renderer, run.text, run.style);
            if (!cached) continue;
            const Rgba8& runColor = run.style.color;
            // Tint and alpha stay on the shared texture after drawing, so both are set before
            // every copy.
            SDL_SetTextureColorMod(cached->texture, runColor.r, runColor.g, runColor.b);
            SDL_SetTextureAlphaMod(
                cached->texture, static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * runColor.a)));
            // Runs of a smaller size sit on the line's baseline, not its top.
            SDL_Rect dst{x + run.x, y + line.height - cached->height, cached->width, cached->height};
            SDL_RenderCopy(renderer, cached->texture, nullptr, &dst);
        }
        y += line.height;
    }
}

// A text drawn at frame 10 is dropped when the counter reaches 131, the first difference above
// 120. Drawing it again before then renews its time.
void TextPainter::EndFrame() {
    ++frame_;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            // Erasing returns the next entry, so the loop steps forward only when it keeps one.
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(layouts_,
                  [this](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; });
}

}  // namespace lp::sdl
