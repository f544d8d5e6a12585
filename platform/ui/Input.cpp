#include "platform/ui/Input.h"

#include "platform/scene/Engine.h"

namespace lp {

namespace {
EventSystem& Events() { return Engine::Current().input(); }
}  // namespace

int Input::touchCount() { return Events().touchCount(); }
Touch Input::GetTouch(int) { return Events().touch(); }
bool Input::GetMouseButtonDown(int button) { return button == 0 && Events().pointerDownThisFrame(); }
bool Input::GetMouseButton(int button) { return button == 0 && Events().pointerHeld(); }
bool Input::GetMouseButtonUp(int button) { return button == 0 && Events().pointerUpThisFrame(); }
Vector2 Input::mousePosition() { return Events().pointerPosition(); }
bool Input::GetKeyDown(DeviceKey key) { return Events().keyDownThisFrame(key); }

}  // namespace lp
