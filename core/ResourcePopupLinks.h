#pragma once
// The home scene's popups for a missing resource as the features below the home screen reach
// them: the home scene points these at its popups when it is built; until then each logs a line.

#include <functional>

struct ResourcePopupLinks {
    std::function<void(bool isWorkNotEnough)> OpenNotEnoughTimePopupWindow;
    std::function<void()> OpenNotEnoughIQPopupWindow;
    std::function<void()> OpenNotEnoughDiamondsPopupWindow;
    // The diamond confirmation (OffDiamondsConfirmModal): false when it opened the missing-diamonds
    // popup instead; else it shows the price and runs the action on OK.
    std::function<bool(std::function<void()> action, int price)> OpenOffDiamondsConfirmModal;
    // Runs the event once when the player backs out of that confirmation with a close button.
    std::function<void(std::function<void()> onBackOut)> CLosePanelToIqModal;
    // The missing-money popup.
    std::function<void()> OpenNotEnoughMoneyPopupWindow;

    static ResourcePopupLinks& Get();
};
