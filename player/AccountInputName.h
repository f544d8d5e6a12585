#pragma once
// The nickname input of the account sheet: a new nickname goes to the server only once it is
// reported free, and is stored when the server has taken it.

#include <memory>
#include <string>

#include "core/HttpClient.h"
#include "core/SliderPanel.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/time/Task.h"
#include "platform/ui/InputField.h"

class AccountInputName : public lp::Component {
 public:
    lp::Ref<SliderPanel> _accountSwiperWrapper;
    lp::Ref<lp::GameObject> _errorBlockName;
    lp::Ref<lp::InputField> _inputName;
    lp::Ref<lp::GameObject> _snackbarObject;

    void Awake() override;

    void SetName(const std::string& name);
    // The save button: "checkNickname" with the input as typed, then the rename when it is free.
    lp::Task<void> SaveName();
    lp::Task<void> UpdateNickname(std::string nickName);

 private:
    std::unique_ptr<HttpClient> _httpClient;
};
