/*
 * Joins a string-table entry to a Text through a binding whose callback writes each new value.
 * Both the callback and RefreshString put the int variables into the text, write it to the target
 * and then fire OnUpdateString. Until a key is set there is no binding, so target, arguments and
 * variables are only stored and take effect once Bind runs.
 */
#include "core/LocalizeStringEvent.h"

#include "platform/services/Services.h"

// The binding is left out because its callback holds the other object's this; Awake makes a new
// one. Listeners of OnUpdateString are not carried over either.
LocalizeStringEvent::LocalizeStringEvent(const LocalizeStringEvent& other)
    : lp::Component(other),
      _target(other._target),
      _table(other._table),
      _key(other._key),
      _args(other._args),
      _intVariables(other._intVariables) {}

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

void LocalizeStringEvent::AddIntVariable(const std::string& name, int value) {
    // A name already declared just takes the new value, so no name is listed twice.
    if (!SetIntVariable(name, value)) {
        _intVariables.emplace_back(name, value);
        RefreshString();
    }
}

bool LocalizeStringEvent::SetIntVariable(const std::string& name, int value) {
    for (auto& [variable, current] : _intVariables) {
        if (variable != name) continue;
        current = value;
        RefreshString();
        return true;
    }
    return false;
}

bool LocalizeStringEvent::HasVariable(const std::string& name) const {
    for (const auto& variable : _intVariables) {
        if (variable.first == name) return true;
    }
    return false;
}

void LocalizeStringEvent::RefreshString() {
    if (!_binding) return;
    const std::string value = Value();
    if (lp::Text* text = Target()) text->SetText(value);
    OnUpdateString.Invoke(value);
}

std::string LocalizeStringEvent::Value() const {
    return _binding ? WithVariables(_binding->Value()) : std::string();
}

std::string LocalizeStringEvent::WithVariables(std::string text) const {
    for (const auto& [name, value] : _intVariables) {
        const std::string placeholder = "{" + name + "}";
        const std::string shown = std::to_string(value);
        // The search resumes behind the inserted value, so that value is not scanned again: with n
        // = 12, "{n}/{n}" becomes "12/{n}", then "12/12".
        for (std::size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + shown.size())) {
            text.replace(at, placeholder.size(), shown);
        }
    }
    return text;
}

void LocalizeStringEvent::Awake() {
    if (!_binding && !_key.empty()) Bind();
}

// The callback captures a bare this, so the binding must not outlive the component.
void LocalizeStringEvent::OnDestroy() { _binding.reset(); }

void LocalizeStringEvent::Bind() {
    _binding.reset();
    if (_key.empty()) return;
    _binding = lp::Services::Localization().Bind(
        _table, _key,
        [this](const std::string& value) {
            const std::string shown = WithVariables(value);
            if (lp::Text* text = Target()) text->SetText(shown);
            OnUpdateString.Invoke(shown);
        },
        _args);
}

lp::Text* LocalizeStringEvent::Target() const {
    if (lp::Text* text = _target.get()) return text;
    return GetComponent<lp::Text>();
}
