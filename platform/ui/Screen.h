#pragma once
// The window size in pixels, and its safe area.

#include <optional>

#include "platform/scene/Rect.h"

namespace lp {

class Screen {
 public:
    static int width();
    static int height();
    // The part of the screen clear of notches and system bars, in pixels with the origin at the
    // lower-left corner: the whole screen unless the front end (or a test) sets another.
    static Rect safeArea();
    static void SetSafeArea(std::optional<Rect> area);

 private:
    static inline std::optional<Rect> safeArea_;
};

}  // namespace lp
