#include "platform/ui/Screen.h"

#include "platform/scene/Engine.h"

namespace lp {

int Screen::width() { return static_cast<int>(Engine::Current().screenSize().x); }
int Screen::height() { return static_cast<int>(Engine::Current().screenSize().y); }

Rect Screen::safeArea() {
    if (safeArea_) return *safeArea_;
    return Rect{0, 0, static_cast<float>(width()), static_cast<float>(height())};
}

void Screen::SetSafeArea(std::optional<Rect> area) { safeArea_ = area; }

}  // namespace lp
