/*
 * Polls the first touch on each update and plays the click effect for the buttons found under it
 * when the touch begins. Buttons need no registration, since the raycast finds them by their
 * component.
 */
#include "core/GlobalButtonClickHandler.h"

#include "core/AudioManager.h"
#include "core/SoundConst.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Survivors.h"
#include "platform/services/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"

GlobalButtonClickHandler* GlobalButtonClickHandler::Instance() {
    return lp::SurvivorInstance<GlobalButtonClickHandler>();
}

void GlobalButtonClickHandler::Awake() { lp::KeepFirstCopy(this); }

void GlobalButtonClickHandler::Update() {
    if (lp::Input::touchCount() == 0) return;
    lp::Touch touch = lp::Input::GetTouch(0);
    // A held or moving touch is in another phase, so one press does not click again on later
    // updates.
    if (touch.phase != lp::TouchPhase::Began) return;
    // Every button under the touch clicks, interactable or not, even one covered by other UI.
    for (lp::GameObject* hit : lp::Engine::Current().input().RaycastAll(touch.position)) {
        // Hits without a button are passed over; two overlapping buttons play the effect twice.
        if (hit->GetComponent<lp::Button>() == nullptr) continue;
        lp::Log::Info("Button Clicked: " + hit->name());
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFXMusic(SoundConst::SX_BTN_CLICK);
    }
}
