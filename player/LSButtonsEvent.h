#pragma once
// The support-letter sheet: the player's e-mail and message reach the server as a user remark.

#include <string>

#include "core/LocalizeStringEvent.h"
#include "core/SliderPanel.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/time/Task.h"
#include "platform/ui/InputField.h"
#include "player/StarsEvent.h"

class LSButtonsEvent : public lp::Component {
 public:
    lp::Ref<SliderPanel> _letterOfSupportSwiperWrapper;
    lp::Ref<lp::GameObject> _letterOfSupportBtnBurger;
    lp::Ref<StarsEvent> _stars;
    lp::Ref<lp::GameObject> _errorBlockEmail;
    lp::Ref<lp::GameObject> _errorBlockMessage;
    lp::Ref<LocalizeStringEvent> _localizeStringEventEmail;
    // The two inputs, emptied with the stored texts once a letter went out.
    lp::Ref<lp::InputField> _emailField;
    lp::Ref<lp::InputField> _messageField;
    std::string _inputEmail;
    std::string _inputMessage;
    bool _isValidForm = true;
    lp::Ref<lp::GameObject> _snackbarObject;

    void Awake() override;
    void FixedUpdate() override;

    void SetEmail(const std::string& text);
    void SetMessage(const std::string& text);
    lp::Task<void> SendLetter();
    void ClosePanel();
};
