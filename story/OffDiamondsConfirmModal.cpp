/*
 * Checks a price against the player's diamonds, then holds the caller's action until OK.
 * OpenOffDiamondsConfirmModal stores the action that ClickOkBtn runs. CLosePanelToIqModal can add
 * a back-out action to the close buttons; it has to be called after the opening, which drops
 * whatever was arranged before. The listeners for it stay in _oneShots until a back-out, another
 * arrangement, the next opening or the modal's destruction removes them.
 */
#include "story/OffDiamondsConfirmModal.h"

#include "core/OpenPopupAnimation.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/services/Log.h"
#include "player/PlayerAssetManagement.h"
#include "story/LinkPopupNoPlayerResource.h"

void OffDiamondsConfirmModal::Awake() {
    if (Instanse && Instanse != this) lp::Destroy(Instanse->gameObject());
    Instanse = this;
}

void OffDiamondsConfirmModal::OnDestroy() {
    DropOneShots();
    if (Instanse == this) Instanse.reset();
}

bool OffDiamondsConfirmModal::OpenOffDiamondsConfirmModal(std::function<void()> eventClick,
                                                          int currentDiamonds) {
    if (IFooterActivityBlock* footer = _closeSelfDevelop.get()) footer->CloseAllPanelOtherScene();
    // A back-out arranged for an earlier confirmation is no business of this one.
    DropOneShots();
    // Only a shortfall refuses: at a price of 50, a player with 49 diamonds gets false and one
    // with exactly 50 goes on.
    if (PlayerAssetManagement::Instance().PlayerDiamonds < currentDiamonds) {
        if (LinkPopupNoPlayerResource* popups = LinkPopupNoPlayerResource::Instance.get())
            popups->OpenNotEnoughDiamondsPopupWindow();
        else
            lp::Log::Error("OffDiamondsConfirmModal: no popup for missing diamonds in this scene");
        return false;
    }
    // Reached only with enough diamonds, so a refused call leaves the earlier price text and
    // action as they were.
    if (LocalizeStringEvent* title = _locText.get()) title->SetIntVariable("price", currentDiamonds);
    _conformationClick = std::move(eventClick);
    if (OpenPopupAnimation* popup = _popup.get()) popup->Open(kOpenSeconds);
    return true;
}

void OffDiamondsConfirmModal::ClickOkBtn() {
    // Closed before the action runs: if the action opens the modal again, its Open comes after
    // this Close and not before it.
    CloseOffDiamondsConfirmModal();
    if (_conformationClick) {
        // A copy: the action may open the modal again and replace the stored one.
        auto action = _conformationClick;
        action();
    }
}

void OffDiamondsConfirmModal::CloseOffDiamondsConfirmModal() {
    if (OpenPopupAnimation* popup = _popup.get()) popup->Close(kCloseSeconds);
}

void OffDiamondsConfirmModal::CLosePanelToIqModal(std::function<void()> invokeToClosePanel) {
    DropOneShots();
    lp::Ref<OffDiamondsConfirmModal> self = this;
    for (const auto& button : _closeBtn) {
        if (!button) continue;
        auto id = button->onClick.AddListener([self, button, invokeToClosePanel] {
            if (!self) return;
            // The first back-out ends the arrangement on every close button.
            self->DropOneShots();
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([self] {
                if (self) self->CloseOffDiamondsConfirmModal();
            });
            self->CloseOffDiamondsConfirmModal();
            if (invokeToClosePanel) invokeToClosePanel();
        });
        // The id lets DropOneShots take off just this listener and leave the button's others in
        // place.
        _oneShots.push_back({button, id});
    }
}

void OffDiamondsConfirmModal::DropOneShots() {
    for (const auto& shot : _oneShots) {
        if (lp::Button* button = shot.button.get()) button->onClick.RemoveListener(shot.listener);
    }
    _oneShots.clear();
}
