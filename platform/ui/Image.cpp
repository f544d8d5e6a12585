#include "platform/ui/Image.h"

#include <algorithm>

namespace lp {

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

}  // namespace lp
