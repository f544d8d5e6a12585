#include "platform/sdl/UiRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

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

// The quad in SDL pixels when it is an upright rect (neither turned nor mirrored) within reach.
bool Upright(const Quad& quad, SDL_FRect& out) {
    const SDL_FPoint topLeft = quad.At(0, 1), bottomRight = quad.At(1, 0);  // y down
    const SDL_FPoint bottomLeft = quad.At(0, 0), topRight = quad.At(1, 1);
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

// An opaque flat colour covers what is below it whatever the blending. Unblended, the software
// renderer writes its triangles straight in instead of through a scratch surface each, and a whole
// quad upright on whole pixels goes in as one filled rect.
void DrawOpaqueColour(SDL_Renderer* renderer, const Quad& quad, bool wholeQuad, SDL_Color color,
                      const std::vector<SDL_Vertex>& triangles) {
    SDL_BlendMode blending = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(renderer, &blending);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_FRect box;
    // Corners on whole pixels: the triangles of the quad would cover exactly those pixels.
    auto whole = [](float v) { return v == std::floor(v); };
    if (wholeQuad && Upright(quad, box) && whole(box.x) && whole(box.y) && whole(box.w) && whole(box.h)) {
        const SDL_Rect pixels = Pixels(box);
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(renderer, &pixels);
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

UiRenderer::~UiRenderer() { text_.ForgetTextures(); }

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
    if (!texture && color.a == 255) {
        DrawOpaqueColour(renderer_, quad, image.fillMethod() == FillMethod::None, color, vertices_);
        return;
    }
    SDL_FRect box;
    if (texture && image.fillMethod() == FillMethod::None && Upright(quad, box)) {
        const SDL_Rect pixels = Pixels(box);
        if (SDL_Texture* copy = scaled_.At(image.sprite(), texture, pixels.w, pixels.h)) {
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

void UiRenderer::Draw(int screenHeight) {
    // Drawing changes nothing in the scene, so the walk's own list serves.
    for (const DrawItem& item : UiTree::Items()) {
        if (item.clipped) {
            SDL_Rect clip{SaturatedTrunc<int>(std::floor(item.clip.x)),
                          SaturatedTrunc<int>(std::floor(screenHeight - (item.clip.y + item.clip.height))),
                          SaturatedTrunc<int>(std::ceil(item.clip.width)),
                          SaturatedTrunc<int>(std::ceil(item.clip.height))};
            if (clip.w <= 0 || clip.h <= 0) continue;
            SDL_RenderSetClipRect(renderer_, &clip);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        if (item.image) DrawImage(item, screenHeight);
        if (item.text) DrawText(item, screenHeight);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    text_.EndFrame();
    scaled_.EndFrame();
}

}  // namespace lp::sdl
