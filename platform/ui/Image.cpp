#include "platform/ui/Image.h"

#include <algorithm>

namespace lp {

void Image::SetFillAmount(float amount) {
    const float kept = std::clamp(amount, 0.0f, 1.0f);
    if (kept == fillAmount_) return;
    fillAmount_ = kept;
    SceneVersion::BumpLook();
}

}  // namespace lp
