#pragma once
// Something drawn in a canvas (a text or an image): its colour, whether it is drawn (enabled)
// and whether it catches pointer hits (raycast target).

#include <cstdint>

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneVersion.h"

namespace lp {

class RectTransform;

class Graphic : public Component {
 public:
    // Which drawing it is, so the draw walk tells texts from images without casts.
    enum class Kind : std::uint8_t { Other, Text, Image };

    Graphic() : Component(Role::Graphic) {}
    Kind kind() const { return kind_; }

    Color color() const { return color_; }
    // The draw walk keeps each graphic's alpha and raycast flag: changing them is a scene change.
    // The rest of the colour is only drawn: a change of it is a change of look.
    void SetColor(Color c) {
        if (c.a != color_.a) SceneVersion::Bump();
        if (c.r != color_.r || c.g != color_.g || c.b != color_.b) SceneVersion::BumpLook();
        color_ = c;
    }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) {
        if (a != color_.a) SceneVersion::Bump();
        color_.a = a;
    }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) {
        if (on != raycastTarget_) SceneVersion::Bump();
        raycastTarget_ = on;
    }
    RectTransform* rectTransform() const;

 protected:
    explicit Graphic(Kind kind) : Component(Role::Graphic), kind_(kind) {}

 private:
    Kind kind_ = Kind::Other;
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace lp
