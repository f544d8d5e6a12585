#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <exception>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneVersion.h"
#include "platform/services/Log.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiTree.h"

namespace lp {

namespace {

// The nearest object, from `start` up, with a live, active component of interface I.
template <class I>
GameObject* NearestHandler(GameObject* start) {
    for (GameObject* at = start; at; at = at->parent()) {
        for (const auto& c : at->components()) {
            if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return at;
        }
    }
    return nullptr;
}

// Tells every live, active component of the object that implements I.
template <class I, class Call>
void Tell(GameObject* object, Call&& call) {
    if (!object || !object->alive()) return;
    std::vector<Ref<Component>> listeners;
    for (const auto& c : object->components()) {
        if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) listeners.emplace_back(c.get());
    }
    for (auto& ref : listeners) {
        if (Component* c = ref.get(); c && c->isActiveAndEnabled()) call(*dynamic_cast<I*>(c));
    }
}

}  // namespace

void EventSystem::PointerDown(Vector2 screen) {
    pending_.push_back({Kind::Down, screen, DeviceKey::Back, {}});
}
void EventSystem::PointerMove(Vector2 screen) {
    pending_.push_back({Kind::Move, screen, DeviceKey::Back, {}});
}
void EventSystem::PointerUp(Vector2 screen) { pending_.push_back({Kind::Up, screen, DeviceKey::Back, {}}); }
void EventSystem::Key(DeviceKey key) { pending_.push_back({Kind::Key, {}, key, {}}); }
void EventSystem::TextInput(const std::string& utf8) {
    pending_.push_back({Kind::Text, {}, DeviceKey::Back, utf8});
}
void EventSystem::Backspace() { pending_.push_back({Kind::Backspace, {}, DeviceKey::Back, {}}); }
void EventSystem::Submit() { pending_.push_back({Kind::Submit, {}, DeviceKey::Back, {}}); }

void EventSystem::Dispatch() {
    downThisFrame_ = false;
    upThisFrame_ = false;
    endedThisFrame_ = false;
    keysThisFrame_.clear();
    if (touching_) {
        touch_.phase = TouchPhase::Stationary;
        touch_.deltaPosition = {};
    }
    auto events = std::move(pending_);
    pending_.clear();
    // A frame that took input is drawn, whatever the input changed.
    if (!events.empty()) SceneVersion::BumpLook();
    for (const Pending& e : events) {
        // A throwing handler (a click listener, say) is logged; the other events still go out.
        try {
            Apply(e);
        } catch (const std::exception& error) {
            Log::Exception(std::string("input handler: ") + error.what());
        } catch (...) {
            Log::Exception("input handler: unknown exception");
        }
    }
}

void EventSystem::Apply(const Pending& e) {
    switch (e.kind) {
        case Kind::Down:
            HandleDown(e.position);
            break;
        case Kind::Move:
            HandleMove(e.position);
            break;
        case Kind::Up:
            HandleUp(e.position);
            break;
        case Kind::Key:
            HandleKey(e.key);
            break;
        case Kind::Text:
            if (InputField* f = focused_.get()) f->Type(e.text);
            break;
        case Kind::Backspace:
            if (InputField* f = focused_.get()) f->Backspace();
            break;
        case Kind::Submit:
            if (InputField* f = focused_.get()) f->Unfocus();
            break;
    }
}

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screen) const {
    std::vector<GameObject*> hits;
    for (const HitTarget& target : UiTree::HitTargets()) {
        if (target.Contains(screen)) hits.push_back(target.object);
    }
    return hits;
}

GameObject* EventSystem::Raycast(Vector2 screen) const {
    for (const HitTarget& target : UiTree::HitTargets()) {
        if (target.Contains(screen)) return target.object;
    }
    return nullptr;
}

void EventSystem::HandleDown(Vector2 screen) {
    if (touching_) HandleUp(touch_.position);  // a second press without a release ends the first
    touching_ = true;
    downThisFrame_ = true;
    touch_ = Touch{screen, {}, TouchPhase::Began};
    dragging_ = false;

    GameObject* hit = Raycast(screen);
    if (InputField* field = focused_.get(); field && (!hit || !hit->IsChildOf(field->gameObject())))
        field->Unfocus();

    data_ = PointerEventData{screen, screen, {}, nullptr, false};
    GameObject* press = NearestHandler<IPointerDownHandler>(hit);
    if (!press) press = NearestHandler<IPointerClickHandler>(hit);
    pressed_ = press;
    data_.pressed = press;
    dragTarget_ = NearestHandler<IDragHandler>(hit);
    Tell<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
    Tell<IInitializePotentialDragHandler>(
        dragTarget_.get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data_); });
}

void EventSystem::HandleMove(Vector2 screen) {
    if (!touching_) {
        touch_.position = screen;
        return;
    }
    data_.delta = screen - data_.position;
    data_.position = screen;
    touch_.deltaPosition = data_.delta;
    touch_.position = screen;
    if (touch_.phase != TouchPhase::Began) touch_.phase = TouchPhase::Moved;
    GameObject* drag = dragTarget_.get();
    if (!drag) return;
    if (!dragging_ && Vector2::Distance(screen, data_.pressPosition) >= kDragThreshold) {
        dragging_ = true;
        data_.dragging = true;
        Tell<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
    }
    if (dragging_) Tell<IDragHandler>(dragTarget_.get(), [&](IDragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::HandleUp(Vector2 screen) {
    if (!touching_) return;
    if (screen != data_.position) HandleMove(screen);
    touching_ = false;
    upThisFrame_ = true;
    endedThisFrame_ = true;
    touch_.position = screen;
    touch_.phase = TouchPhase::Ended;
    data_.position = screen;

    GameObject* press = pressed_.get();
    Tell<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    if (!dragging_ && press) {
        GameObject* releasedOver = NearestHandler<IPointerClickHandler>(Raycast(screen));
        if (releasedOver == press)
            Tell<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
    }
    if (dragging_) Tell<IEndDragHandler>(dragTarget_.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
    dragging_ = false;
    pressed_.reset();
    dragTarget_.reset();
}

void EventSystem::HandleKey(DeviceKey key) {
    keysThisFrame_.push_back(key);
    Engine& engine = Engine::Current();
    switch (key) {
        case DeviceKey::Back:
            engine.backKey.Invoke();
            break;
        case DeviceKey::Home:
            engine.homeKey.Invoke();
            break;
        case DeviceKey::Menu:
            engine.menuKey.Invoke();
            break;
    }
}

bool EventSystem::keyDownThisFrame(DeviceKey key) const {
    return std::find(keysThisFrame_.begin(), keysThisFrame_.end(), key) != keysThisFrame_.end();
}

InputField* EventSystem::focusedField() const { return focused_.get(); }

void EventSystem::SetFocusedField(InputField* field) {
    InputField* previous = focused_.get();
    focused_ = field;
    if (previous && previous != field) previous->Unfocus();
}

}  // namespace lp
