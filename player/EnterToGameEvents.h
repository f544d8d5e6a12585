#pragma once
// The login sheet: signs in to an existing account ("checkAuth"), wipes the device and restarts
// the game on that account; or starts a guest game. The password stays in this sheet and in the
// request, never in the store or the log.

#include <optional>
#include <string>

#include "core/LocalizeStringEvent.h"
#include "core/RegVizitComponents.h"
#include "core/SliderPanel.h"
#include "core/models/ResponseStatusModel.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/time/Task.h"

class AccountButtonsEvent;

class EnterToGameEvents : public lp::Component {
 public:
    lp::Ref<SliderPanel> _enterToGameSwiperWrapper;
    lp::Ref<lp::GameObject> _enterToGameBtnBurger;
    lp::Ref<SliderPanel> _registrationSwiperWrapper;
    lp::Ref<lp::GameObject> _registrationBtnBurger;
    lp::Ref<lp::GameObject> _errorBlockEmail;
    lp::Ref<lp::GameObject> _errorBlockPassword;
    lp::Ref<LocalizeStringEvent> _localizeStringEventEmail;
    lp::Ref<AccountButtonsEvent> _classAccountButtonsEvent;
    lp::Ref<RegVizitSceneMenuG> _regVizitSceneMenuG;
    lp::Ref<lp::GameObject> _snackbarObject;
    std::string _inputEmail;
    std::string _inputPassword;
    bool _isValidForm = true;

    void Awake() override;
    void FixedUpdate() override;

    void SetEmail(const std::string& text);
    void SetPassword(const std::string& text);
    // The login button.
    lp::Task<void> Authorization();
    // "email" or "password": that error block's "Text" shows the entry of the menu table.
    void ShowInputError(const std::string& typeInput, const std::string& key);
    void CloseEnterToGamePanel();
    void OpenRegistrationPanel();
    void PlayAsAGuest();
    // The wipe; an error while starting it is logged and gives none.
    lp::Task<std::optional<ResponseStatusModel>> ExitFromAccount();
};
