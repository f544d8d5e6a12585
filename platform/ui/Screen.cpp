#include "platform/ui/Screen.h"

#include "platform/scene/Engine.h"

namespace lp {

int Screen::width() { return static_cast<int>(Engine::Current().screenSize().x); }
int Screen::height() { return static_cast<int>(Engine::Current().screenSize().y); }

}  // namespace lp
