// The confirmation before diamonds are spent: with too few diamonds the popup for missing
// diamonds opens instead; otherwise it shows the price and runs the caller's action on OK. It
// takes no diamonds itself: the action does.
#pragma once

#include <functional>
#include <vector>

#include "core/IFooterActivityBlock.h"
#include "core/LocalizeStringEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

class OpenPopupAnimation;

class OffDiamondsConfirmModal : public lp::Component {
 public:
    static constexpr float kOpenSeconds = 1.0f;
    static constexpr float kCloseSeconds = 0.5f;

    // The registered modal: a new one replaces (and destroys) the one before; a destroyed modal
    // clears the registration only while it is the registered one.
    static inline lp::Ref<OffDiamondsConfirmModal> Instanse;

    std::function<void()> _conformationClick;
    // The title, whose string has the int variable "price".
    lp::Ref<LocalizeStringEvent> _locText;
    lp::Ref<IFooterActivityBlock> _closeSelfDevelop;
    lp::Ref<lp::Button> _okBtn;
    lp::Ref<OpenPopupAnimation> _popup;
    std::vector<lp::Ref<lp::Button>> _closeBtn;

    void Awake() override;
    void OnDestroy() override;

    // False (and the missing-diamonds popup) when the player has fewer diamonds than the price.
    bool OpenOffDiamondsConfirmModal(std::function<void()> eventClick, int currentDiamonds);
    void ClickOkBtn();
    void CloseOffDiamondsConfirmModal();
    // Runs `invokeToClosePanel` once when the player backs out with one of the close buttons.
    void CLosePanelToIqModal(std::function<void()> invokeToClosePanel);

 private:
    struct OneShot {
        lp::Ref<lp::Button> button;
        lp::Event<>::Id listener;
    };
    void DropOneShots();

    std::vector<OneShot> _oneShots;
};
