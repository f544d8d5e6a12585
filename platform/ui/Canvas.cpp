/*
 * Scales the reference resolution to the window and converts between screen pixels and world
 * units. FitToScreen applies both to the root's rect and transform when the canvas is enabled;
 * nested canvases skip that step but still register themselves.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRegistry.h"

namespace lp {

bool Canvas::isRootCanvas() const {
    for (GameObject* up = gameObject()->parent(); up; up = up->parent()) {
        // Disabled canvases above do not count, so a canvas under one can still be a root.
        if (const Component* c = up->ComponentWithRole(Role::Canvas); c && c->enabled()) return false;
    }
    return true;
}

float Canvas::scaleFactor() const {
    Vector2 screen = Engine::Current().screenSize();
    if (reference_.x <= 0 || reference_.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // Blending logarithms makes opposite ratios cancel: twice the reference width and half its
    // height at match 0.5 give 1 and -1, so a scale of 1, where a plain average would give 1.25.
    float logWidth = std::log2(screen.x / reference_.x);
    float logHeight = std::log2(screen.y / reference_.y);
    return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

float Canvas::WorldPerPixel() const {
    if (space_ == CanvasSpace::Overlay) return 1;
    float height = Engine::Current().screenSize().y;
    // Half-height 5 on a screen 1000 pixels high gives 0.01 world units per pixel.
    return height > 0 ? 2 * orthographicSize_ / height : 1;
}

Vector2 Canvas::ScreenToWorld(Vector2 screen) const {
    if (space_ == CanvasSpace::Overlay) return screen;
    return (screen - Engine::Current().screenSize() / 2) * WorldPerPixel();
}

Vector2 Canvas::WorldToScreen(Vector2 world) const {
    if (space_ == CanvasSpace::Overlay) return world;
    return world / WorldPerPixel() + Engine::Current().screenSize() / 2;
}

void Canvas::FitToScreen() {
    if (!isRootCanvas()) return;
    auto* rect = static_cast<RectTransform*>(gameObject()->ComponentWithRole(Role::Rect));
    if (!rect) rect = gameObject()->AddComponent<RectTransform>();
    Vector2 screen = Engine::Current().screenSize();
    float scale = scaleFactor();
    rect->SetPivot({0.5f, 0.5f});
    rect->SetDrivenRect(screen / scale, space_ == CanvasSpace::Overlay ? screen / 2 : Vector2{});
    // The rect was divided by scale, so multiplying it back makes it cover the screen. In overlay,
    // a 2160x3840 window has scale 2 and a 1080x1920 rect, drawn at twice its size.
    float worldScale = scale * WorldPerPixel();
    gameObject()->transform().SetLocalScale({worldScale, worldScale, 1});
    gameObject()->transform().SetLocalEulerAngles({});
}

void Canvas::OnEnable() {
    FitToScreen();
    UiRegistry::Add(UiRegistry::canvases(), this);
}

void Canvas::OnDisable() { UiRegistry::Remove(UiRegistry::canvases(), this); }

}  // namespace lp
