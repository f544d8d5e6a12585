#pragma once
// The tooltip of a locked feature: "opens at level N", with N from the feature's row of the
// access table (5 until the table is known).

#include <memory>
#include <string>

#include "core/LocalizeStringEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "player/ButtonsStatusesDictionary.h"

class LocaleTooltip : public lp::Component {
 public:
    lp::Ref<LocalizeStringEvent> _localStringTooltip;
    lp::Ref<lp::Text> _textTooltip;
    std::string _scene_acronym;
    std::shared_ptr<const ButtonsStatusesDictionary::Map> _buttonsStatusesData;
    bool _init = false;
    int _total = 5;

    void Start() override;
    void FixedUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
};
