/*
 * Checks the login form, sends the request and, on success, swaps the stored account before
 * reloading the main scene. The setters keep the typed text and hide stale errors, while the full
 * check waits for Authorization. The old account has to be wiped before the new uid and e-mail are
 * stored, because the wipe empties the whole preference store. Guest play takes a separate path
 * that leaves an already stored account as it is.
 */
#include "player/EnterToGameEvents.h"

#include <exception>

#include "core/DotweenClearAllTween.h"
#include "core/GetPlayerDataFromServer.h"
#include "core/Global.h"
#include "core/Helpers.h"
#include "core/HttpClient.h"
#include "core/PlayerPrefsSafe.h"
#include "core/Server.h"
#include "core/models/ResponseDataModel.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Log.h"
#include "platform/time/Spawn.h"
#include "player/AccountButtonsEvent.h"
#include "player/ExitFromAccountUser.h"
#include "player/MenuSheetKit.h"
#include "player/Player.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"

void EnterToGameEvents::Awake() { _snackbarObject = lp::FindObject("SnackbarCanvas"); }

void EnterToGameEvents::FixedUpdate() {
    menukit::HideBurgerWhileClosed(_enterToGameSwiperWrapper, _enterToGameBtnBurger);
    menukit::HideBurgerWhileClosed(_registrationSwiperWrapper, _registrationBtnBurger);
}

void EnterToGameEvents::SetEmail(const std::string& text) {
    _inputEmail = text;
    // Any non-blank text hides the error, even an unfinished address; the format is judged when
    // the login button is pressed.
    if (!menukit::IsBlank(text) || Helpers::IsValidEmail(text)) menukit::Show(_errorBlockEmail, false);
}

void EnterToGameEvents::SetPassword(const std::string& text) {
    _inputPassword = text;
    if (!menukit::IsBlank(text)) menukit::Show(_errorBlockPassword, false);
}

// Only sets the text, so callers show the block themselves. An unknown type, an unassigned block
// or one without a "Text" child is ignored.
void EnterToGameEvents::ShowInputError(const std::string& typeInput, const std::string& key) {
    lp::GameObject* block = nullptr;
    if (typeInput == "email") {
        block = _errorBlockEmail.get();
    } else if (typeInput == "password") {
        block = _errorBlockPassword.get();
    }
    lp::GameObject* text = block ? block->Find("Text") : nullptr;
    if (text == nullptr) return;
    if (auto* localized = text->GetComponent<LocalizeStringEvent>())
        localized->SetEntry(menukit::kMenuTable, key);
}

lp::Task<void> EnterToGameEvents::Authorization() {
    if (_regVizitSceneMenuG) _regVizitSceneMenuG->scene_menu_account_button_login();
    menukit::Show(_errorBlockEmail, false);
    menukit::Show(_errorBlockPassword, false);
    _isValidForm = true;
    // An empty result means the address passed. A problem does not return yet, so a blank password
    // is reported in the same press.
    if (const std::string problem = menukit::EmailProblem(_inputEmail); !problem.empty()) {
        ShowInputError("email", "message_text_required_field");
        menukit::Show(_errorBlockEmail, true);
        _isValidForm = false;
        // Set last, so that this is the entry the e-mail error shows.
        menukit::SetErrorText(_localizeStringEventEmail, problem);
    }
    if (menukit::IsBlank(_inputPassword)) {
        ShowInputError("password", "message_text_required_field");
        menukit::Show(_errorBlockPassword, true);
        _isValidForm = false;
        co_return;
    }
    if (!_isValidForm) co_return;

    // Copied because the field can change while the request is pending; the address stored later
    // must be the one that signed in.
    const std::string email = _inputEmail;
    ResponseDataModel answer;
    try {
        HttpClient client;
        answer = co_await client.EnterToGameAsync(email, _inputPassword);
    } catch (const HttpClientException& error) {
        Server::Instance().ShowMessageError(error.what());
        co_return;
    }
    // Of the three statuses handled, only 1 changes the account. Any other value ends the call
    // with no message.
    if (answer.status == -1) {
        menukit::Snackbar(_snackbarObject, "query_error", menukit::kErrorTable, menukit::kQueryErrorLog);
    } else if (answer.status == 0) {
        // Both fields get the same entry, so the player is not told which of the two was wrong.
        ShowInputError("email", "not_valid_email_or_pass");
        menukit::Show(_errorBlockEmail, true);
        ShowInputError("password", "not_valid_email_or_pass");
        menukit::Show(_errorBlockPassword, true);
    } else if (answer.status == 1) {
        // Pushes the old account's assets under its own uid, then wipes the device. Storing the
        // new uid any earlier would lose it in that wipe.
        co_await ExitFromAccount();
        lp::Log::Info("resultEnter.status " + std::to_string(answer.status));
        // A completed exit has already done this; the call here also covers an exit that was cut
        // short by an exception.
        GetPlayerDataFromServer().DelAllUserData();
        PlayerAssetManagement::Instance().SetClientsideData(PlayerConst::DEFAULT_SCENE, Global::HOME_SCENE,
                                                            true);
        PlayerPrefsSafe::SetString(PlayerConst::DEFAULT_SCENE, Global::HOME_SCENE);
        PlayerPrefsSafe::SetString(PlayerConst::PLAYER_UID, answer.data.uid);
        PlayerPrefsSafe::SetString(PlayerConst::PLAYER_EMAIL, email);
        if (_classAccountButtonsEvent) _classAccountButtonsEvent->RenderLabelEmail();
        CloseEnterToGamePanel();
        DotweenClearAllTween::Clear();
        PlayerPrefsSafe::SetInt(PlayerConst::PLAYER_LOGIN_ACCOUNT, 1);
        // Comes last, so the reloaded scene finds the new uid, e-mail and login flag in the store.
        lp::SceneManager::LoadScene(Global::MAIN_SCENE);
    }
}

void EnterToGameEvents::CloseEnterToGamePanel() {
    menukit::CloseSheet(_enterToGameSwiperWrapper, _enterToGameBtnBurger);
}

void EnterToGameEvents::OpenRegistrationPanel() {
    if (_regVizitSceneMenuG) _regVizitSceneMenuG->scene_menu_account_button_not_registered_yet();
    CloseEnterToGamePanel();
    menukit::OpenSheet(_registrationSwiperWrapper, _registrationBtnBurger);
}

void EnterToGameEvents::PlayAsAGuest() {
    if (_regVizitSceneMenuG) _regVizitSceneMenuG->scene_menu_account_button_play_as_guest();
    // With a uid on the device there is no guest to create: the sheet just closes and the current
    // game goes on.
    if (!menukit::StoredUid().empty()) {
        CloseEnterToGamePanel();
        return;
    }
    // Started without waiting, so the sheet closes and the scene load is requested whether or not
    // the guest has been created yet.
    lp::Spawn(Player::Instance().CreateGuest());
    CloseEnterToGamePanel();
    lp::SceneManager::LoadScene(Global::MAIN_SCENE);
    PlayerAssetManagement::Instance().SetClientsideData(PlayerConst::DEFAULT_SCENE, Global::MAIN_SCENE, true);
}

// Catching here lets Authorization carry on to store the new account after a failed wipe. The
// result is empty after a normal exit as well, so it cannot be used to tell success from failure.
lp::Task<std::optional<ResponseStatusModel>> EnterToGameEvents::ExitFromAccount() {
    try {
        co_return co_await ExitFromAccountUser().ExitFromAccount();
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("ExitFromAccount: ") + error.what());
    }
    co_return std::nullopt;
}
