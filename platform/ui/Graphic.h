#pragma once
// Something drawn in a canvas (a text or an image): its colour, whether it is drawn (enabled)
// and whether it catches pointer hits (raycast target).

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"

namespace lp {

class RectTransform;

class Graphic : public Component {
 public:
    Graphic() : Component(Role::Graphic) {}

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    RectTransform* rectTransform() const;

 private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace lp
