#pragma once
// Fills an e-mail input with the stored e-mail (trimmed) each time it is shown.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/InputField.h"

class ReadInputPlayer : public lp::Component {
 public:
    lp::Ref<lp::InputField> _inputField;

    void OnEnable() override;
};
