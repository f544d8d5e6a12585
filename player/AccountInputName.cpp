/*
 * Prefills the nickname input from the stored name and saves a new one in two server steps,
 * SaveName asking whether it is free and UpdateNickname claiming it. The two replies use opposite
 * codes: 0 means free in the check, while 1 means accepted in the update.
 */
#include "player/AccountInputName.h"

#include "core/PlayerPrefsSafe.h"
#include "core/Server.h"
#include "core/models/ResponseStatusModel.h"
#include "platform/scene/Objects.h"
#include "player/MenuSheetKit.h"
#include "player/PlayerConst.h"

void AccountInputName::Awake() {
    _httpClient = std::make_unique<HttpClient>();
    if (!_inputName) _inputName = GetComponent<lp::InputField>();
    const std::string stored = PlayerPrefsSafe::GetString(PlayerConst::PLAYER_NAME);
    if (!stored.empty() && _inputName) _inputName->SetText(stored);
    // Replaces any reference set beforehand.
    _snackbarObject = lp::FindObject("SnackbarCanvas");
}

void AccountInputName::SetName(const std::string& name) {
    if (_inputName) _inputName->SetText(name);
}

lp::Task<void> AccountInputName::SaveName() {
    // Clears the error of the previous attempt before asking again.
    menukit::Show(_errorBlockName, false);
    // A missing input is sent as an empty name.
    const std::string nickname = _inputName ? _inputName->text() : std::string();
    int status = 0;
    try {
        status = (co_await _httpClient->CheckNicknameAsync(nickname)).status;
    } catch (const HttpClientException& error) {
        Server::Instance().ShowMessageError(error.what());
        // A failed request has no status to act on, so it ends here with the message.
        co_return;
    }
    if (status == 0) {
        co_await UpdateNickname(nickname);
    } else if (status == 1) {
        menukit::Show(_errorBlockName, true);
    } else if (status == -1) {
        menukit::Snackbar(_snackbarObject, "query_error", menukit::kErrorTable, menukit::kQueryErrorLog);
    }
}

// Taken by value, so the coroutine keeps its own copy across the wait.
lp::Task<void> AccountInputName::UpdateNickname(std::string nickName) {
    int status = 0;
    try {
        status = (co_await _httpClient->UpdateNicknameAsync(nickName)).status;
    } catch (const HttpClientException& error) {
        Server::Instance().ShowMessageError(error.what());
        co_return;
    }
    if (status == 1) {
        // The name the server took, whatever the input holds by now.
        PlayerPrefsSafe::SetString(PlayerConst::PLAYER_NAME, nickName);
        menukit::Snackbar(_snackbarObject, "name_changed_message", menukit::kErrorTable,
                          "Имя успешно изменено");
    } else if (status == 0) {
        // The name can be taken between the check and this request, so the same error is shown
        // here.
        menukit::Show(_errorBlockName, true);
    } else if (status == -1) {
        menukit::Snackbar(_snackbarObject, "query_error", menukit::kErrorTable, menukit::kQueryErrorLog);
    }
}
