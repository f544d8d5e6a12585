#include "story/LocaleTooltip.h"

#include <string>

void LocaleTooltip::Start() { _buttonsStatusesData = ButtonsStatusesDictionary::Instance().BSDictionary; }

void LocaleTooltip::FixedUpdate() {
    if (_init) {
        // Nothing more to do for the rest of the scene: off the tick list.
        lp::Component::FixedUpdate();
        return;
    }
    if (!_buttonsStatusesData || _buttonsStatusesData->Empty())
        _buttonsStatusesData = ButtonsStatusesDictionary::Instance().BSDictionary;
    if (_buttonsStatusesData->Empty()) return;
    for (const auto& [acronym, row] : *_buttonsStatusesData) {
        if (row.scene_acronym != _scene_acronym) continue;
        _total = row.character_level;
        if (_localStringTooltip) {
            _localStringTooltip->SetArguments({std::to_string(_total)});
            _localStringTooltip->RefreshString();
        }
    }
    _init = true;
}

void LocaleTooltip::OnEnable() {
    if (!_localStringTooltip) return;
    _localStringTooltip->SetArguments({std::to_string(_total)});
    // The string writes its text, in every language change too, while the tooltip is shown.
    _localStringTooltip->SetTarget(_textTooltip);
}

void LocaleTooltip::OnDisable() {
    if (_localStringTooltip) _localStringTooltip->SetTarget(lp::Ref<lp::Text>());
}
