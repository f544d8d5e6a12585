#include "core/LocalizeStringEvent.h"

#include "platform/services/Services.h"

LocalizeStringEvent::LocalizeStringEvent(const LocalizeStringEvent& other)
    : lp::Component(other),
      _target(other._target),
      _table(other._table),
      _key(other._key),
      _args(other._args) {}

void LocalizeStringEvent::SetTarget(lp::Ref<lp::Text> target) {
    _target = std::move(target);
    RefreshString();
}

void LocalizeStringEvent::SetEntry(const std::string& table, const std::string& key) {
    _table = table;
    _key = key;
    Bind();
}

void LocalizeStringEvent::SetArguments(lp::LocalizationService::Args args) {
    _args = std::move(args);
    if (_binding) _binding->SetArguments(_args);
}

void LocalizeStringEvent::RefreshString() {
    if (!_binding) return;
    const std::string value = _binding->Value();
    if (lp::Text* text = Target()) text->SetText(value);
    OnUpdateString.Invoke(value);
}

std::string LocalizeStringEvent::Value() const { return _binding ? _binding->Value() : std::string(); }

void LocalizeStringEvent::Awake() {
    if (!_binding && !_key.empty()) Bind();
}

void LocalizeStringEvent::OnDestroy() { _binding.reset(); }

void LocalizeStringEvent::Bind() {
    _binding.reset();
    if (_key.empty()) return;
    _binding = lp::Services::Localization().Bind(
        _table, _key,
        [this](const std::string& value) {
            if (lp::Text* text = Target()) text->SetText(value);
            OnUpdateString.Invoke(value);
        },
        _args);
}

lp::Text* LocalizeStringEvent::Target() const {
    if (lp::Text* text = _target.get()) return text;
    return GetComponent<lp::Text>();
}
