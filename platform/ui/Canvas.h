#pragma once
// The root of a UI tree. A root canvas covers the screen: its reference resolution (1080x1920)
// is scaled to the window (matching width, height or between), and it maps screen pixels to
// world space either one to one (overlay) or like an orthographic camera centred on the screen.
// Canvases draw by sorting order, then tree order; a nested canvas with overrideSorting draws
// by its own order.

#include "platform/scene/Component.h"
#include "platform/scene/SceneVersion.h"
#include "platform/scene/Vector2.h"

namespace lp {

enum class CanvasSpace {
    Overlay,  // world = screen pixels, origin bottom-left
    Camera,   // world origin at the screen centre, screen height = 2 * orthographicSize
};

class Canvas : public Component {
 public:
    Canvas() : Component(Role::Canvas) {}

    int sortingOrder() const { return sortingOrder_; }
    // The draw walk keeps what these give: changing one is a scene change.
    void SetSortingOrder(int order) { Change(sortingOrder_, order); }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { Change(overrideSorting_, on); }

    Vector2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 r) { Change(reference_, r); }
    // 0 matches the width, 1 the height (logarithmic blend between).
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) { Change(match_, m); }
    CanvasSpace space() const { return space_; }
    void SetSpace(CanvasSpace space, float orthographicSize = 5) {
        Change(space_, space);
        Change(orthographicSize_, orthographicSize);
    }

    bool isRootCanvas() const;
    // Canvas units per screen pixel, inverted (screen pixels per canvas unit).
    float scaleFactor() const;
    // Screen pixel (y up) <-> world point, for root canvases.
    Vector2 ScreenToWorld(Vector2 screen) const;
    Vector2 WorldToScreen(Vector2 world) const;
    // Sizes and places the root canvas's rect for the current screen.
    void FitToScreen();

    void OnEnable() override;
    void OnDisable() override;

 private:
    float WorldPerPixel() const;
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        SceneVersion::Bump();
    }

    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    Vector2 reference_{1080, 1920};
    float match_ = 0;
    CanvasSpace space_ = CanvasSpace::Overlay;
    float orthographicSize_ = 5;
};

}  // namespace lp
