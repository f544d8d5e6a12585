#pragma once
// A picture (a sprite by resource path, or a plain colour when it has none), with a fill amount
// for progress bars and round timers.

#include <string>

#include "platform/ui/Graphic.h"

namespace lp {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
    Image() : Graphic(Kind::Image) {}
    explicit Image(std::string sprite) : Graphic(Kind::Image), sprite_(std::move(sprite)) {}

    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string path) {
        if (path == sprite_) return;
        sprite_ = std::move(path);
        SceneVersion::BumpLook();
    }
    bool hasSprite() const { return !sprite_.empty(); }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) {
        if (m == fillMethod_) return;
        fillMethod_ = m;
        SceneVersion::BumpLook();
    }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // kept within 0..1

 private:
    std::string sprite_;
    FillMethod fillMethod_ = FillMethod::None;
    float fillAmount_ = 1;
};

}  // namespace lp
