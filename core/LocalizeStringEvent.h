#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/services/Localization.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// A text bound to one entry of a string table: it shows the entry in the selected language and
// follows every change of the language or of the entry at once.
class LocalizeStringEvent : public lp::Component {
 public:
    LocalizeStringEvent() = default;
    // A clone points at the same entry and binds its own text.
    LocalizeStringEvent(const LocalizeStringEvent& other);

    // The text written; the Text of this object unless set.
    void SetTarget(lp::Ref<lp::Text> target);
    void SetEntry(const std::string& table, const std::string& key);
    void SetArguments(lp::LocalizationService::Args args);
    // Named int variables: "{name}" in the entry shows the value. The builder declares the
    // variables a string has; setting one that was not declared changes nothing and answers false.
    void AddIntVariable(const std::string& name, int value);
    bool SetIntVariable(const std::string& name, int value);
    bool HasVariable(const std::string& name) const;
    // Writes the entry's current text again.
    void RefreshString();

    const std::string& table() const { return _table; }
    const std::string& key() const { return _key; }
    std::string Value() const;

    // Fired with the text each time it is written (a change of language or entry, a refresh).
    lp::Event<const std::string&> OnUpdateString;

    void Awake() override;
    void OnDestroy() override;

 private:
    void Bind();
    lp::Text* Target() const;
    std::string WithVariables(std::string text) const;

    lp::Ref<lp::Text> _target;
    std::string _table;
    std::string _key;
    lp::LocalizationService::Args _args;
    std::vector<std::pair<std::string, int>> _intVariables;
    std::unique_ptr<lp::LocalizedText> _binding;
};
