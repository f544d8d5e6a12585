/*
 * Reads the window size from the current engine on each call, and reports the whole window as safe
 * area until one is set or after it is reset to nullopt.
 */
#include "platform/ui/Screen.h"

#include "platform/scene/Engine.h"
#include "platform/services/NumberCast.h"

namespace lp {

int Screen::width() { return SaturatedTrunc<int>(Engine::Current().screenSize().x); }
int Screen::height() { return SaturatedTrunc<int>(Engine::Current().screenSize().y); }

Rect Screen::safeArea() {
    if (safeArea_) return *safeArea_;
    return Rect{0, 0, static_cast<float>(width()), static_cast<float>(height())};
}

void Screen::SetSafeArea(std::optional<Rect> area) { safeArea_ = area; }

}  // namespace lp
