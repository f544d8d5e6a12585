#pragma once
// The home scene's popups for a missing resource as the features below the home screen reach
// them: the home scene points these at its popups when it is built; until then each logs a line.

#include <functional>

struct ResourcePopupLinks {
    std::function<void(bool isWorkNotEnough)> OpenNotEnoughTimePopupWindow;
    std::function<void()> OpenNotEnoughIQPopupWindow;
    std::function<void()> OpenNotEnoughDiamondsPopupWindow;
    // The diamond confirmation: false (and the missing-diamonds popup) when the player has fewer
    // diamonds than the price; OK runs the action.
    std::function<bool(std::function<void()> onConfirm, int price)> OpenOffDiamondsConfirmModal;

    static ResourcePopupLinks& Get();
};
