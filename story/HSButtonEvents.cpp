/*
 * Shows the shop and level-up sheets in the same order: the home panels and the sheet's own panel
 * are activated first, then the slider opens. While a sheet's build flag is false, its opener only
 * logs. The shop also has a way back: ClosePanel hides it directly, and FixedUpdate hides it when
 * its slider was closed by other means.
 */
#include "story/HSButtonEvents.h"

#include "core/FeatureLinks.h"
#include "core/HomePanels.h"
#include "core/SliderPanel.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "player/OpenNewLevelPanel.h"

void HSButtonEvents::Start() {
    // The leading :: is needed because the method OpenNewLevelPanel hides the type of the same
    // name inside this class.
    if (!_openNewLevelPanel && _newLevelPanel)
        _openNewLevelPanel = _newLevelPanel->GetComponentInChildren<::OpenNewLevelPanel>(true);
}

void HSButtonEvents::OpenShopPanel() {
    if (!_isShopInBuild) {
        lp::Log::Info(HomePanelNames::ShopPanel + " is not in this build");
        return;
    }
    // A shop hidden by the footer while its sheet stayed up counts as closed, so the shop links
    // never go dead.
    const bool shown = _shopPanel && _shopPanel->activeSelf();
    if (_shopPanelSwiperWrapper && _shopPanelSwiperWrapper->IsOpen() && shown) return;
    if (_homePanels) _homePanels->SetActive(true);
    if (_shopPanel) _shopPanel->SetActive(true);
    if (_shopPanelSwiperWrapper) _shopPanelSwiperWrapper->OpenPanel();
    FeatureLinks::Get().Viziting("scene_shop", false);
}

void HSButtonEvents::OpenNewLevelPanel() {
    if (!_isNewLevelInBuild) {
        lp::Log::Info(HomePanelNames::NewLevelPanel + " is not in this build");
        return;
    }
    if (_homePanels) _homePanels->SetActive(true);
    if (_newLevelPanel) _newLevelPanel->SetActive(true);
    // Unlike the shop, an open sheet is no reason to return early, so each call loads the panel's
    // data again.
    if (_newLevelPanelSwiperWrapper) _newLevelPanelSwiperWrapper->OpenPanel();
    if (_openNewLevelPanel) _openNewLevelPanel->LoadingDataPanel();
}

void HSButtonEvents::ClosePanel() {
    if (_shopPanel) _shopPanel->SetActive(false);
    if (_shopPanelSwiperWrapper) _shopPanelSwiperWrapper->ClosePanel();
}

void HSButtonEvents::FixedUpdate() {
    if (_shopPanelSwiperWrapper && !_shopPanelSwiperWrapper->IsOpen() && _shopPanel &&
        _shopPanel->activeSelf())
        _shopPanel->SetActive(false);
}
