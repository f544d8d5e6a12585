#pragma once
// The input of the UI: the front end (SDL window or test harness) injects pointer and key events
// here; at the start of the next frame they are hit-tested front to back through the canvases and
// dispatched. The press goes to the nearest press handler above the frontmost hit; past the drag
// threshold the drag goes to the nearest drag handler; a release over the pressed object without
// a drag is a click.

#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Vector2.h"
#include "platform/ui/PointerEventData.h"

namespace lp {

class GameObject;
class Component;
class InputField;

enum class DeviceKey { Back, Home, Menu };

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class EventSystem {
 public:
    // Screen pixels with the origin at the lower-left corner, y up.
    void PointerDown(Vector2 screen);
    void PointerMove(Vector2 screen);
    void PointerUp(Vector2 screen);
    void Key(DeviceKey key);
    // Typing into the focused input field.
    void TextInput(const std::string& utf8);
    void Backspace();
    void Submit();

    // Frame start: applies the queued events in order.
    void Dispatch();

    // Every raycast target under the point, frontmost first, and the frontmost alone.
    std::vector<GameObject*> RaycastAll(Vector2 screen) const;
    GameObject* Raycast(Vector2 screen) const;

    // Polled touch state of this frame (the first touch only).
    int touchCount() const { return touching_ || endedThisFrame_ ? 1 : 0; }
    Touch touch() const { return touch_; }
    bool pointerDownThisFrame() const { return downThisFrame_; }
    bool pointerUpThisFrame() const { return upThisFrame_; }
    bool pointerHeld() const { return touching_; }
    Vector2 pointerPosition() const { return touch_.position; }
    bool keyDownThisFrame(DeviceKey key) const;

    InputField* focusedField() const;
    void SetFocusedField(InputField* field);

    static constexpr float kDragThreshold = 10;

 private:
    enum class Kind { Down, Move, Up, Key, Text, Backspace, Submit };
    struct Pending {
        Kind kind;
        Vector2 position;
        DeviceKey key = DeviceKey::Back;
        std::string text;
    };

    void Apply(const Pending& event);
    void HandleDown(Vector2 screen);
    void HandleMove(Vector2 screen);
    void HandleUp(Vector2 screen);
    void HandleKey(DeviceKey key);

    std::vector<Pending> pending_;
    PointerEventData data_;
    Ref<GameObject> pressed_;     // holds the press handler
    Ref<GameObject> dragTarget_;  // holds the drag handler
    bool touching_ = false;
    bool dragging_ = false;
    bool endedThisFrame_ = false;
    bool downThisFrame_ = false;
    bool upThisFrame_ = false;
    std::vector<DeviceKey> keysThisFrame_;
    Touch touch_;
    Ref<InputField> focused_;
};

}  // namespace lp
