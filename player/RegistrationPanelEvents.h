#pragma once
// The registration sheet: binds an e-mail and a password to the player's uid ("createAccount"),
// keeping everything on the device. Without a uid it first creates the guest and sends the
// credentials once a uid is stored (checked every 5 s).

#include <string>

#include "core/LocalizeStringEvent.h"
#include "core/RegVizitComponents.h"
#include "core/SliderPanel.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"
#include "platform/time/Task.h"

class AccountButtonsEvent;
class ChangesStateMainButton;

class RegistrationPanelEvents : public lp::Component {
 public:
    static constexpr double kWatchSeconds = 5.0;

    lp::Ref<SliderPanel> _registrationSwiperWrapper;
    lp::Ref<lp::GameObject> _registrationBtnBurger;
    lp::Ref<SliderPanel> _enterToGameSwiperWrapper;
    lp::Ref<lp::GameObject> _enterToGameBtnBurger;
    lp::Ref<lp::GameObject> _errorBlockEmail;
    lp::Ref<lp::GameObject> _error2BlockEmail;
    lp::Ref<lp::GameObject> _errorBlockPassword;
    lp::Ref<lp::GameObject> _errorBlockConfirmPassword;
    lp::Ref<LocalizeStringEvent> _localizeStringEventEmail;
    lp::Ref<AccountButtonsEvent> _classAccountButtonsEvent;
    lp::Ref<ChangesStateMainButton> _changesStateMainButton;
    lp::Ref<RegVizitSceneMenuG> _regVizitSceneMenuG;
    lp::Ref<lp::GameObject> _snackbarObject;
    std::string _inputEmail;
    std::string _inputPassword;
    std::string _inputConfirmPassword;
    bool _isValidForm = true;

    void Awake() override;

    void SetEmail(const std::string& text);
    void SetPassword(const std::string& text);
    void SetConfirmPassword(const std::string& text);
    // The register button.
    void Registration();
    lp::Task<void> SendDataToRegistration(std::string email, std::string password);
    // Waits for a uid and then sends the credentials in the fields at that moment.
    lp::Routine StartWatchUid();
    bool IsWatchingUid() const { return _watchUid.running(); }
    void CloseRegistrationPanel();
    void OpenEnterToGamePanel();
    void BackEnterToGamePanel();
    void PlayAsAGuest();
    void RegAccount();

 private:
    lp::RoutineHandle _watchUid;
};
