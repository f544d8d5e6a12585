/*
 * Drives the registration sheet, from checking the typed fields to linking an e-mail to the
 * player. The field handlers keep the latest text, and Registration checks it and sends it at once
 * when a uid is stored. Without a uid it first has a guest created and lets StartWatchUid wait for
 * the uid before sending. SendDataToRegistration then turns the server's status into an error, or
 * into a stored e-mail, a closed sheet and a finished quest. The sheet also leads to the login
 * sheet and to playing as a guest.
 */
#include "player/RegistrationPanelEvents.h"

#include "core/Global.h"
#include "core/Helpers.h"
#include "core/HttpClient.h"
#include "core/PlayerPrefsSafe.h"
#include "core/Server.h"
#include "core/models/ResponseStatusModel.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Log.h"
#include "platform/time/Awaitables.h"
#include "platform/time/Spawn.h"
#include "player/AccountButtonsEvent.h"
#include "player/ChangesStateMainButton.h"
#include "player/MenuSheetKit.h"
#include "player/Player.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "player/PlayerLinks.h"

void RegistrationPanelEvents::Awake() { _snackbarObject = lp::FindObject("SnackbarCanvas"); }

void RegistrationPanelEvents::SetEmail(const std::string& text) {
    _inputEmail = text;
    if (!menukit::IsBlank(text) || Helpers::IsValidEmail(text)) menukit::Show(_errorBlockEmail, false);
}

void RegistrationPanelEvents::SetPassword(const std::string& text) {
    _inputPassword = text;
    if (!menukit::IsBlank(text)) menukit::Show(_errorBlockPassword, false);
}

void RegistrationPanelEvents::SetConfirmPassword(const std::string& text) {
    _inputConfirmPassword = text;
    // Compared with the password as typed so far; the mark goes as soon as the two agree.
    if (text == _inputPassword) menukit::Show(_errorBlockConfirmPassword, false);
}

void RegistrationPanelEvents::Registration() {
    if (_regVizitSceneMenuG) _regVizitSceneMenuG->scene_menu_account_button_register_now();
    // Marks from an earlier press are cleared first, so what shows afterwards belongs to this one.
    for (const auto* block :
         {&_errorBlockEmail, &_error2BlockEmail, &_errorBlockPassword, &_errorBlockConfirmPassword})
        menukit::Show(*block, false);
    // The checks below only lower this flag and do not return, so one press can mark several
    // fields: an empty form marks the password and its confirmation together.
    _isValidForm = true;
    if (const std::string problem = menukit::EmailProblem(_inputEmail); !problem.empty()) {
        menukit::Show(_errorBlockEmail, true);
        _isValidForm = false;
        menukit::SetErrorText(_localizeStringEventEmail, problem);
    }
    if (menukit::IsBlank(_inputPassword)) {
        menukit::Show(_errorBlockPassword, true);
        _isValidForm = false;
    }
    // An empty confirmation is marked even when the password is empty too and the two are
    // therefore equal.
    if (menukit::IsBlank(_inputConfirmPassword) || _inputConfirmPassword != _inputPassword) {
        menukit::Show(_errorBlockConfirmPassword, true);
        _isValidForm = false;
    }
    if (!_isValidForm) return;

    if (!menukit::StoredUid().empty()) {
        StartRoutine(SendDataToRegistration(_inputEmail, _inputPassword));
        return;
    }
    // One guest creation per wait: further presses while the watch runs would only leave
    // accounts nobody uses.
    if (IsWatchingUid()) return;
    // Spawned without waiting for it; the watch below learns of its success from the stored uid.
    lp::Spawn(Player::Instance().CreateGuest());
    // Kept so that a further press can tell that a watch is already running.
    _watchUid = StartRoutine(StartWatchUid());
}

// Looks for the uid every kWatchSeconds and sends the form once it is there. The first look comes
// after a pause, since Registration has just found none.
lp::Routine RegistrationPanelEvents::StartWatchUid() {
    while (true) {
        co_await lp::WaitForSeconds(kWatchSeconds);
        if (!menukit::StoredUid().empty()) break;
    }
    StartRoutine(SendDataToRegistration(_inputEmail, _inputPassword));
}

// The e-mail and password are taken by value, as the coroutine needs them after the caller's
// strings may have changed. A failed request shows its message and leaves the sheet open with
// nothing stored.
lp::Task<void> RegistrationPanelEvents::SendDataToRegistration(std::string email, std::string password) {
    int status = 0;
    try {
        HttpClient client;
        status = (co_await client.RegistrationPlayerAsync(email, password)).status;
    } catch (const HttpClientException& error) {
        Server::Instance().ShowMessageError(error.what());
        co_return;
    }
    if (status == 0) {
        // Status 0 is a refusal shown at the e-mail field by its second mark, apart from the one
        // for a badly typed address.
        menukit::Show(_error2BlockEmail, true);
    } else if (status == 1) {
        PlayerPrefsSafe::SetString(PlayerConst::PLAYER_EMAIL, email);
        menukit::Snackbar(_snackbarObject, "registration_success", menukit::kMenuTable,
                          "Регистрация прошла успешно.");
        PlayerPrefsSafe::SetString(PlayerConst::PLAYER_EMAIL, email);
        if (_classAccountButtonsEvent) _classAccountButtonsEvent->RenderLabelEmail();
        CloseRegistrationPanel();
        if (_changesStateMainButton) _changesStateMainButton->InstantDeactivationCloseButton();
        // Reported only after the server has accepted, so a refused registration does not finish
        // the quest.
        RegAccount();
    } else if (status == -1) {
        menukit::Snackbar(_snackbarObject, "query_error", menukit::kErrorTable, menukit::kQueryErrorLog);
    }
}

void RegistrationPanelEvents::CloseRegistrationPanel() {
    menukit::CloseSheet(_registrationSwiperWrapper, _registrationBtnBurger);
}

void RegistrationPanelEvents::OpenEnterToGamePanel() {
    if (_regVizitSceneMenuG) _regVizitSceneMenuG->scene_menu_account_button_login();
    menukit::OpenSheet(_enterToGameSwiperWrapper, _enterToGameBtnBurger);
    CloseRegistrationPanel();
}

void RegistrationPanelEvents::BackEnterToGamePanel() {
    CloseRegistrationPanel();
    OpenEnterToGamePanel();
}

void RegistrationPanelEvents::PlayAsAGuest() {
    if (_regVizitSceneMenuG) _regVizitSceneMenuG->scene_menu_account_button_play_as_guest();
    // A stored uid or any money means there is already a player to go on with, so the sheet only
    // closes and no new guest is made.
    if (!menukit::StoredUid().empty() || PlayerAssetManagement::Instance().PlayerMoney != 0) {
        CloseRegistrationPanel();
        return;
    }
    lp::Spawn(Player::Instance().CreateGuest());
    CloseRegistrationPanel();
    lp::SceneManager::LoadScene(Global::MAIN_SCENE);
    // Records the main scene under the default-scene key, with the flag for the server file set.
    PlayerAssetManagement::Instance().SetClientsideData(PlayerConst::DEFAULT_SCENE, Global::MAIN_SCENE, true);
}

// Does nothing until the goals feature has filled the entry.
void RegistrationPanelEvents::RegAccount() { PlayerLinks::Get().EndQuestSystemTarget("quest_link_email"); }
