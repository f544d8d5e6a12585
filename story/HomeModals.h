// The home screen's shared modals: the low-assets alert, the diamond confirmation, the popups
// for a missing resource and the help modal. The home scene's builder makes them before the
// panels, whose builders reach them here.
#pragma once

#include "core/IFooterActivityBlock.h"
#include "core/LocalizeStringEvent.h"
#include "core/OpenPopupAnimation.h"
#include "platform/scene/Ref.h"

class ControllerCritActivePlayer;
class OpenShop;
class RegVizitSceneHelp;
struct HomeSceneParts;
class OffDiamondsConfirmModal;
class LinkPopupNoPlayerResource;

struct HomeModals {
    lp::Ref<ControllerCritActivePlayer> alert;
    lp::Ref<OffDiamondsConfirmModal> diamondConfirmation;
    lp::Ref<LinkPopupNoPlayerResource> missingResource;
    lp::Ref<OpenPopupAnimation> helpModal;
    lp::Ref<LocalizeStringEvent> helpLabel;
    lp::Ref<LocalizeStringEvent> helpText;
    lp::Ref<RegVizitSceneHelp> helpVisits;
    lp::Ref<OpenShop> openShop;

    // The modals of the home scene last built; empty handles once it is gone.
    static const HomeModals& Current();
};

// Builds them on a canvas of their own above the home panels.
const HomeModals& BuildHomeModals(lp::Ref<IFooterActivityBlock> footer);
// Once the panels are built: the shop links reach the shop sheet's opener and tabs.
void LinkHomeModals(const HomeSceneParts& parts);
