#include "platform/sdl/UiRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/services/Log.h"
#include "platform/services/NumberCast.h"
#include "platform/ui/Image.h"
#include "platform/ui/Resources.h"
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
    : renderer_(renderer), text_(assetsDir) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

UiRenderer::~UiRenderer() {
    for (auto& [path, texture] : sprites_) SDL_DestroyTexture(texture);
    text_.ForgetTextures();
}

SDL_Texture* UiRenderer::Sprite(const std::string& path) {
    auto found = sprites_.find(path);
    if (found != sprites_.end()) return found->second;
    SDL_Texture* texture = nullptr;
    std::string file = Resources::SpriteFile(path);
    if (file.empty()) {
        Log::Warning("No picture \"" + path + "\": drawn as a plain rectangle");
    } else if (!(texture = IMG_LoadTexture(renderer_, file.c_str()))) {
        Log::Error("Cannot read the picture " + file + ": " + IMG_GetError());
    } else {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    sprites_[path] = texture;
    return texture;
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
    SDL_Texture* texture = image.hasSprite() ? Sprite(image.sprite()) : nullptr;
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
    items_.clear();
    UiTree::Collect(items_);
    for (const DrawItem& item : items_) {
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
}

}  // namespace lp::sdl
