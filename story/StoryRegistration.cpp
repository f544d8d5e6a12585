/*
 * Fills the link objects of lower layers with callbacks, so that those layers can reach the
 * story's flag, healing panel and modals through them. Each popup callback looks up the scene's
 * instance when it is called, not when it is registered, so the registration can run before any
 * such instance exists and need not be repeated when the scene changes.
 */
#include "story/StoryRegistration.h"

#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "core/ResourcePopupLinks.h"
#include "platform/services/Log.h"
#include "player/PlayerLinks.h"
#include "story/CheckMoveSceneGameOver.h"
#include "story/HealingPanelBuilder.h"
#include "story/LinkPopupNoPlayerResource.h"
#include "story/OffDiamondsConfirmModal.h"

void RegisterStory() {
    // Reads the flag at each call; storing its value here would freeze it at the state of the
    // start.
    PlayerLinks::Get().IsDead = [] { return CheckMoveSceneGameOver::IsDead; };
    HomePanelRegistry::Register(HomePanelNames::HealingPanel, BuildHealingPanel);
    // The features below the home screen open the home scene's missing-resource popups; outside
    // the home scene there are none and the request is logged.
    ResourcePopupLinks& popups = ResourcePopupLinks::Get();
    popups.OpenNotEnoughTimePopupWindow = [](bool isWorkNotEnough) {
        if (LinkPopupNoPlayerResource::Instance)
            LinkPopupNoPlayerResource::Instance->OpenNotEnoughTimePopupWindow(isWorkNotEnough);
        else
            lp::Log::Info("No missing-free-time popup in this scene");
    };
    popups.OpenNotEnoughIQPopupWindow = [] {
        if (LinkPopupNoPlayerResource::Instance)
            LinkPopupNoPlayerResource::Instance->OpenNotEnoughIQPopupWindow();
        else
            lp::Log::Info("No missing-IQ popup in this scene");
    };
    popups.OpenNotEnoughDiamondsPopupWindow = [] {
        if (LinkPopupNoPlayerResource::Instance)
            LinkPopupNoPlayerResource::Instance->OpenNotEnoughDiamondsPopupWindow();
        else
            lp::Log::Info("No missing-diamonds popup in this scene");
    };
    popups.OpenNotEnoughMoneyPopupWindow = [] {
        if (LinkPopupNoPlayerResource::Instance)
            LinkPopupNoPlayerResource::Instance->OpenNotEnoughMoneyPopupWindow();
        else
            lp::Log::Info("No missing-money popup in this scene");
    };
    // The result is the modal's own answer; with no modal it is false and the action is dropped
    // without being run.
    popups.OpenOffDiamondsConfirmModal = [](std::function<void()> action, int price) {
        if (OffDiamondsConfirmModal* confirm = OffDiamondsConfirmModal::Instanse.get())
            return confirm->OpenOffDiamondsConfirmModal(std::move(action), price);
        lp::Log::Info("No diamond confirmation in this scene");
        return false;
    };
    // Without a modal this does nothing: onBackOut is not called and no line is logged.
    popups.CLosePanelToIqModal = [](std::function<void()> onBackOut) {
        if (OffDiamondsConfirmModal* confirm = OffDiamondsConfirmModal::Instanse.get())
            confirm->CLosePanelToIqModal(std::move(onBackOut));
    };
}
