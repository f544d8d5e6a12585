#include "core/CloseControllerToolltip.h"

lp::Ref<CloseControllerToolltip> CloseControllerToolltip::_instance;

CloseControllerToolltip* CloseControllerToolltip::Instance() { return _instance.get(); }

// The newest home screen's closer is the registered one; exactly one is registered at a time.
void CloseControllerToolltip::Awake() { _instance = this; }

void CloseControllerToolltip::OnDestroy() {
    if (_instance.get() == this) _instance.reset();
}

void CloseControllerToolltip::CloseAnimations() {
    for (const auto& popup : _allAnimatiomHomeScene) {
        if (popup && popup->IsOpenInfo()) popup->OpenPopupDefault();
    }
}
