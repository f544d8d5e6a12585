#pragma once
// The tweens' one easing curve: out-quad (fast start, gentle stop).

namespace lp {

inline float EaseOutQuad(float t) { return t * (2.0f - t); }

}  // namespace lp
