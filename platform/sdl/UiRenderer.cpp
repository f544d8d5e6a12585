#include "platform/sdl/UiRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/SceneVersion.h"
#include "platform/services/Log.h"
#include "platform/services/NumberCast.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace lp::sdl {

namespace {

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

// A point of the item's quad from fractions across (u, left to right) and up (v, bottom to top),
// in SDL pixels (y down).
struct Quad {
    Vector2 ll, ul, ur, lr;
    int screenHeight;

    SDL_FPoint At(float u, float v) const {
        float x = ll.x + u * (lr.x - ll.x) + v * (ul.x - ll.x);
        float y = ll.y + u * (lr.y - ll.y) + v * (ul.y - ll.y);
        return {x, static_cast<float>(screenHeight) - y};
    }
};

// The part of the quad up to (u1, v1) in SDL pixels when it is an upright rect (neither turned
// nor mirrored) within reach.
bool Upright(const Quad& quad, SDL_FRect& out, float u1 = 1, float v1 = 1) {
    const SDL_FPoint topLeft = quad.At(0, v1), bottomRight = quad.At(u1, 0);  // y down
    const SDL_FPoint bottomLeft = quad.At(0, 0), topRight = quad.At(u1, v1);
    const bool upright = topLeft.x == bottomLeft.x && bottomRight.x == topRight.x &&
                         topLeft.y == topRight.y && bottomRight.y == bottomLeft.y &&
                         bottomRight.x > topLeft.x && bottomRight.y > topLeft.y;
    constexpr float kReach = 1e6f;
    if (!upright || std::abs(topLeft.x) > kReach || std::abs(topLeft.y) > kReach ||
        std::abs(bottomRight.x) > kReach || std::abs(bottomRight.y) > kReach) {
        return false;
    }
    out = {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    return true;
}

// The pixels between the rounded edges of the rect.
SDL_Rect Pixels(const SDL_FRect& r) {
    const long left = std::lround(r.x), top = std::lround(r.y);
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(std::lround(r.x + r.w) - left),
            static_cast<int>(std::lround(r.y + r.h) - top)};
}

// The pixels the software renderer's triangles of an upright rect cover: from the pixel of each
// corner to the pixel before the opposite one, whatever the fractions (measured against
// SDL_RenderGeometry, blended or not, clipped or not, partly off the target).
SDL_Rect CoveredPixels(const SDL_FRect& r) {
    const auto left = static_cast<int>(std::floor(r.x)), top = static_cast<int>(std::floor(r.y));
    return {left, top, static_cast<int>(std::floor(r.x + r.w)) - left,
            static_cast<int>(std::floor(r.y + r.h)) - top};
}

// The visible part of a flat colour (its fill) when it is an upright rect.
bool UprightFill(const Image& image, const Quad& quad, SDL_FRect& out) {
    switch (image.fillMethod()) {
        case FillMethod::None:
            return Upright(quad, out);
        case FillMethod::Horizontal:
            return Upright(quad, out, image.fillAmount(), 1);
        case FillMethod::Vertical:
            return Upright(quad, out, 1, image.fillAmount());
        case FillMethod::Radial360:
            return false;
    }
    return false;
}

// A flat colour drawn as triangles costs the software renderer a scratch surface each (blended)
// or a walk of its edges (not); an upright rect goes in as one filled rect on the same pixels,
// written straight in when opaque, since it covers what is below it whatever the blending.
void DrawFlatColour(SDL_Renderer* renderer, const Quad& quad, const Image& image, SDL_Color color,
                    const std::vector<SDL_Vertex>& triangles) {
    SDL_BlendMode blending = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(renderer, &blending);
    SDL_SetRenderDrawBlendMode(renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_FRect box;
    if (UprightFill(image, quad, box)) {
        const SDL_Rect pixels = CoveredPixels(box);
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        if (pixels.w > 0 && pixels.h > 0) SDL_RenderFillRect(renderer, &pixels);
    } else {
        SDL_RenderGeometry(renderer, nullptr, triangles.data(), static_cast<int>(triangles.size()), nullptr,
                           0);
    }
    SDL_SetRenderDrawBlendMode(renderer, blending);
}

SDL_Vertex Vertex(const Quad& quad, float u, float v, SDL_Color color) {
    return {quad.At(u, v), color, {u, 1 - v}};
}

// The part of the unit square an image shows at its fill amount, as triangles.
void FillTriangles(FillMethod method, float amount, const Quad& quad, SDL_Color color,
                   std::vector<SDL_Vertex>& out) {
    auto rect = [&](float u0, float v0, float u1, float v1) {
        SDL_Vertex a = Vertex(quad, u0, v0, color), b = Vertex(quad, u0, v1, color);
        SDL_Vertex c = Vertex(quad, u1, v1, color), d = Vertex(quad, u1, v0, color);
        out.insert(out.end(), {a, b, c, a, c, d});
    };
    switch (method) {
        case FillMethod::None:
            rect(0, 0, 1, 1);
            return;
        case FillMethod::Horizontal:
            rect(0, 0, amount, 1);
            return;
        case FillMethod::Vertical:
            rect(0, 0, 1, amount);
            return;
        case FillMethod::Radial360: {
            // Clockwise from the top, like a clock hand; the square's corners are exact vertices.
            auto edgePoint = [](float degrees) {
                float rad = degrees * std::numbers::pi_v<float> / 180.0f;
                float dx = std::sin(rad), dy = std::cos(rad);
                float t = 0.5f / std::max(std::abs(dx), std::abs(dy));
                return std::pair{0.5f + dx * t, 0.5f + dy * t};
            };
            const float end = amount * 360.0f;
            std::vector<float> angles = {0};
            for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
                if (corner < end) angles.push_back(corner);
            }
            angles.push_back(end);
            SDL_Vertex centre = Vertex(quad, 0.5f, 0.5f, color);
            for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
                auto [u0, v0] = edgePoint(angles[i]);
                auto [u1, v1] = edgePoint(angles[i + 1]);
                out.insert(out.end(), {centre, Vertex(quad, u0, v0, color), Vertex(quad, u1, v1, color)});
            }
            return;
        }
    }
}

int Horizontal(TextAlign align) {
    switch (align) {
        case TextAlign::UpperLeft:
        case TextAlign::MiddleLeft:
        case TextAlign::LowerLeft:
            return -1;
        case TextAlign::UpperRight:
        case TextAlign::MiddleRight:
        case TextAlign::LowerRight:
            return 1;
        default:
            return 0;
    }
}

int Vertical(TextAlign align) {
    switch (align) {
        case TextAlign::UpperLeft:
        case TextAlign::UpperCenter:
        case TextAlign::UpperRight:
            return -1;
        case TextAlign::LowerLeft:
        case TextAlign::LowerCenter:
        case TextAlign::LowerRight:
            return 1;
        default:
            return 0;
    }
}

}  // namespace

UiRenderer::UiRenderer(SDL_Renderer* renderer, const std::string& assetsDir)
    : renderer_(renderer), text_(assetsDir), pictures_(renderer, assetsDir), scaled_(renderer) {}

UiRenderer::~UiRenderer() {
    SDL_DestroyTexture(layer_);
    text_.ForgetTextures();
}

void UiRenderer::DrawImage(const DrawItem& item, int screenHeight) {
    const Image& image = *item.image;
    Color c = image.color();
    SDL_Color color{Channel(c.r), Channel(c.g), Channel(c.b), Channel(item.alpha)};
    if (color.a == 0) return;
    Quad quad{item.corners[0], item.corners[1], item.corners[2], item.corners[3], screenHeight};
    vertices_.clear();
    FillTriangles(image.fillMethod(), image.fillAmount(), quad, color, vertices_);
    if (vertices_.empty()) return;
    SDL_Texture* texture = image.hasSprite() ? pictures_.Get(image.sprite()) : nullptr;
    if (!texture) {
        DrawFlatColour(renderer_, quad, image, color, vertices_);
        return;
    }
    SDL_FRect box;
    if (texture && image.fillMethod() == FillMethod::None && Upright(quad, box)) {
        const SDL_Rect pixels = Pixels(box);
        if (SDL_Texture* copy = scaled_.At(image.sprite(), texture, pixels.w, pixels.h)) {
            const SDL_Rect clip{clip_.x, clip_.y, clip_.w, clip_.h};
            SDL_RenderSetClipRect(renderer_, clipOn_ ? &clip : nullptr);
            SDL_SetTextureColorMod(copy, color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(copy, color.a);
            SDL_RenderCopy(renderer_, copy, nullptr, &pixels);
            return;
        }
    }
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void UiRenderer::DrawText(const DrawItem& item, int screenHeight) {
    const Text& text = *item.text;
    Color c = text.color();
    TextStyle base;
    base.color = {Channel(c.r), Channel(c.g), Channel(c.b), 255};
    base.size = std::max(1, SaturatedRound<int>(text.fontSize() * item.scale));
    base.bold = text.bold();
    const Rect& r = item.screenRect;
    TextBox box;
    box.x = SaturatedRound<int>(r.x);
    box.y = SaturatedRound<int>(screenHeight - (r.y + r.height));
    box.width = SaturatedRound<int>(r.width);
    box.height = SaturatedRound<int>(r.height);
    box.horizontal = Horizontal(text.alignment());
    box.vertical = Vertical(text.alignment());
    text_.Draw(renderer_, text.text(), base, box, item.alpha);
}

bool UiRenderer::DrawChanged(int screenHeight) {
    // The layout pass may move things, so the counts are read after it.
    const std::vector<DrawItem>& items = UiTree::Items();
    if (!invalid_ && drawnScene_ == SceneVersion::current() && drawnLooks_ == SceneVersion::looks() &&
        drawnHeight_ == screenHeight) {
        return false;
    }
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) width = 0;
    DrawFrame(items, width, screenHeight);
    return true;
}

void UiRenderer::Draw(int screenHeight) {
    const std::vector<DrawItem>& items = UiTree::Items();
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) width = 0;
    DrawItems(items, 0, items.size(), width, screenHeight);
    text_.EndFrame();
    scaled_.EndFrame();
}

void UiRenderer::Look::Read(const DrawItem& item) {
    graphic = item.graphic;
    std::copy(std::begin(item.corners), std::end(item.corners), corners);
    alpha = item.alpha;
    scale = item.scale;
    clipped = item.clipped;
    clip = item.clipped ? item.clip : Rect{};
    color = item.graphic->color();
    if (item.image) {
        content.assign(item.image->sprite());
        fill = static_cast<int>(item.image->fillMethod());
        amount = item.image->fillAmount();
        fontSize = 0, bold = false, alignment = 0;
    } else if (item.text) {
        content.assign(item.text->text());
        fontSize = item.text->fontSize();
        bold = item.text->bold();
        alignment = static_cast<int>(item.text->alignment());
        fill = 0, amount = 0;
    } else {
        content.clear();
        fill = 0, amount = 0, fontSize = 0, bold = false, alignment = 0;
    }
}

bool UiRenderer::Look::operator==(const Look& o) const {
    return graphic == o.graphic &&
           std::equal(std::begin(corners), std::end(corners), std::begin(o.corners)) && alpha == o.alpha &&
           scale == o.scale && clipped == o.clipped && clip == o.clip && color == o.color && fill == o.fill &&
           amount == o.amount && fontSize == o.fontSize && bold == o.bold && alignment == o.alignment &&
           content == o.content;
}

void UiRenderer::DrawFrame(const std::vector<DrawItem>& items, int width, int height) {
    // Fewer than this at the back are drawn as they are: the layer would save too little.
    constexpr std::size_t kLayerItems = 8;
    if (looks_.size() < items.size()) looks_.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) looks_[i].Read(items[i]);
    const auto same = [this](const std::vector<Look>& others, std::size_t count) {
        return std::equal(others.begin(), others.begin() + static_cast<std::ptrdiff_t>(count),
                          looks_.begin());
    };
    // The items that looked the same in the last frame drawn are likely to stay so.
    std::size_t stable = 0;
    const std::size_t most = lastHeight_ == height ? std::min(items.size(), lastLooks_.size()) : 0;
    while (stable < most && lastLooks_[stable] == looks_[stable]) ++stable;
    std::size_t layered = 0;
    int targetWidth = 0, targetHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &targetWidth, &targetHeight);
    const bool layerFits =
        layer_ && layerWidth_ == targetWidth && layerHeight_ == targetHeight && layerScreenHeight_ == height;
    if (layerFits && !layerLooks_.empty() && layerLooks_.size() <= items.size() &&
        same(layerLooks_, layerLooks_.size())) {
        layered = layerLooks_.size();
    }
    // No layer, or more at the back has come to rest than it holds.
    if (stable >= layered + kLayerItems) {
        layerLooks_.clear();
        layered = MakeLayer(items, stable, width, height) ? stable : 0;
    }
    if (layered > 0) {
        SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
    } else if (items.empty() || !CoversTarget(items.front(), height)) {
        // A screen's opaque background would be drawn over the cleared pixels at once.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    DrawItems(items, layered, items.size(), width, height);
    text_.EndFrame();
    scaled_.EndFrame();
    lastLooks_.assign(looks_.begin(), looks_.begin() + static_cast<std::ptrdiff_t>(items.size()));
    lastHeight_ = height;
}

bool UiRenderer::MakeLayer(const std::vector<DrawItem>& items, std::size_t count, int width, int height) {
    // The layer stands for the whole target, whatever height the items are laid out for.
    int targetWidth = 0, targetHeight = 0;
    if (layerFailed_ || SDL_GetRendererOutputSize(renderer_, &targetWidth, &targetHeight) != 0 ||
        targetWidth <= 0 || targetHeight <= 0) {
        return false;
    }
    if (!layer_ || layerWidth_ != targetWidth || layerHeight_ != targetHeight) {
        SDL_DestroyTexture(layer_);
        layer_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, targetWidth,
                                   targetHeight);
        if (!layer_) {
            layerFailed_ = true;
            Log::Warning(
                std::string("No texture to keep the screen's unchanged part in, it is drawn each frame: ") +
                SDL_GetError());
            return false;
        }
        // Copied over what the target held, as the clear it stands for.
        SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
        layerWidth_ = targetWidth;
        layerHeight_ = targetHeight;
    }
    layerScreenHeight_ = height;
    if (SDL_SetRenderTarget(renderer_, layer_) != 0) return false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    DrawItems(items, 0, count, width, height);
    SDL_SetRenderTarget(renderer_, nullptr);
    layerLooks_.assign(looks_.begin(), looks_.begin() + static_cast<std::ptrdiff_t>(count));
    return true;
}

bool UiRenderer::CoversTarget(const DrawItem& item, int screenHeight) const {
    if (!item.image || item.clipped || item.image->hasSprite() ||
        item.image->fillMethod() != FillMethod::None || Channel(item.alpha) != 255) {
        return false;
    }
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || height != screenHeight) return false;
    Quad quad{item.corners[0], item.corners[1], item.corners[2], item.corners[3], screenHeight};
    SDL_FRect box;
    if (!Upright(quad, box)) return false;
    const SDL_Rect pixels = CoveredPixels(box);
    return pixels.x <= 0 && pixels.y <= 0 && pixels.x + pixels.w >= width && pixels.y + pixels.h >= height;
}

bool UiRenderer::OffTarget(const DrawItem& item, int width, int height) {
    // A text may reach past its box (a word longer than the line, lines taller than the box), so
    // it is left out only when well away from the target.
    Rect r = item.screenRect;
    if (item.text) {
        const float margin = std::max(r.width, r.height) + item.text->fontSize() * item.scale;
        r = {r.x - margin, r.y - margin, r.width + 2 * margin, r.height + 2 * margin};
    }
    const auto misses = [](const Rect& a, float w, float h) {
        return a.x >= w || a.y >= h || a.x + a.width <= 0 || a.y + a.height <= 0;
    };
    if (misses(r, static_cast<float>(width), static_cast<float>(height))) return true;
    if (!item.clipped) return false;
    const Rect& c = item.clip;
    return c.width <= 0 || c.height <= 0 ||
           misses(c, static_cast<float>(width), static_cast<float>(height)) || r.x >= c.x + c.width ||
           r.y >= c.y + c.height || r.x + r.width <= c.x || r.y + r.height <= c.y;
}

void UiRenderer::DrawItems(const std::vector<DrawItem>& items, std::size_t from, std::size_t to, int width,
                           int screenHeight) {
    // Drawing changes nothing in the scene, so the walk's own list serves.
    drawnScene_ = SceneVersion::current();
    drawnLooks_ = SceneVersion::looks();
    drawnHeight_ = screenHeight;
    invalid_ = false;
    for (std::size_t i = from; i < to; ++i) {
        const DrawItem& item = items[i];
        // What lies off the target (a closed sheet below the screen, the rows of a list scrolled
        // away) would be clipped away pixel by pixel.
        if (width > 0 && OffTarget(item, width, screenHeight)) continue;
        clipOn_ = item.clipped;
        if (item.clipped) {
            const SDL_Rect clip{
                SaturatedTrunc<int>(std::floor(item.clip.x)),
                SaturatedTrunc<int>(std::floor(screenHeight - (item.clip.y + item.clip.height))),
                SaturatedTrunc<int>(std::ceil(item.clip.width)),
                SaturatedTrunc<int>(std::ceil(item.clip.height))};
            if (clip.w <= 0 || clip.h <= 0) continue;
            clip_ = {clip.x, clip.y, clip.w, clip.h};
            SDL_RenderSetClipRect(renderer_, &clip);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        if (item.image) DrawImage(item, screenHeight);
        if (item.text) DrawText(item, screenHeight);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace lp::sdl
