/*
 * Moves the player from the bonus sheet to the registration or login sheet, or into a guest game.
 * The three entry buttons first call their hook on _regVizitSceneMenuG if it is set, then switch
 * sheets through menukit. The stored uid steers the flow: with one present the bonus sheet is
 * closed before another opens, and the fixed tick may close it too.
 */
#include "player/BonusButtonsEvent.h"

#include "core/DotweenClearAllTween.h"
#include "core/Global.h"
#include "platform/scene/SceneManager.h"
#include "player/MenuSheetKit.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"

void BonusButtonsEvent::CloseBonusPanel() { menukit::CloseSheet(_bonusSwiperWrapper, _bonusBtnBurger); }

void BonusButtonsEvent::OpenRegistrationPanel() {
    if (_regVizitSceneMenuG) _regVizitSceneMenuG->scene_menu_account_button_not_registered_yet();
    // With no stored uid the bonus sheet is left open while the registration sheet opens.
    if (!menukit::StoredUid().empty()) CloseBonusPanel();
    menukit::OpenSheet(_registrationSwiperWrapper, _registrationBtnBurger);
}

void BonusButtonsEvent::OpenEnterToGamePanel() {
    if (_regVizitSceneMenuG) _regVizitSceneMenuG->scene_menu_account_button_login();
    if (!menukit::StoredUid().empty()) CloseBonusPanel();
    menukit::OpenSheet(_enterToGameSwiperWrapper, _enterToGameBtnBurger);
}

void BonusButtonsEvent::PlayAsAGuest() {
    if (_regVizitSceneMenuG) _regVizitSceneMenuG->scene_menu_account_button_play_as_guest();
    CloseBonusPanel();
    // Right after leaving the account: the restart begins a new life, whose start makes the guest.
    if (menukit::StoredUid().empty() && PlayerAssetManagement::Instance().PlayerMoney == 0) {
        DotweenClearAllTween::Clear();
        lp::SceneManager::LoadScene(Global::MAIN_SCENE);
        PlayerAssetManagement::Instance().SetClientsideData(PlayerConst::DEFAULT_SCENE, Global::MAIN_SCENE,
                                                            true);
    }
}

void BonusButtonsEvent::FixedUpdate() {
    menukit::HideBurgerWhileClosed(_bonusSwiperWrapper, _bonusBtnBurger);
    // Needs both an inactive burger and an open sheet, so a sheet whose burger is showing stays
    // open even with a stored uid.
    if (!menukit::StoredUid().empty() && _bonusBtnBurger && !_bonusBtnBurger->activeSelf() &&
        menukit::IsOpen(_bonusSwiperWrapper))
        CloseBonusPanel();
}
