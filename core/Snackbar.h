#pragma once
// The transient message line on "SnackbarCanvas": shows a literal text or a localized entry for
// 3 s. One surviving copy; callers find it by the object's name.

#include <memory>
#include <string>

#include "core/OpenPopupAnimation.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/services/Localization.h"
#include "platform/ui/Text.h"

class Snackbar : public lp::Component {
 public:
    static constexpr float kShowSeconds = 3.0f;

    lp::Ref<OpenPopupAnimation> _snackbar;
    lp::Ref<lp::Text> _messageText;

    static Snackbar* Instance();
    void Awake() override;

    // A literal message (key "") or an entry of a localization table (message "").
    void OpenSnackbar(const std::string& message, const std::string& localizeKey,
                      const std::string& localeTable);
    void CloseSnackbar();

 private:
    // Writes the entry it points to into the text, now and on every change of language.
    std::shared_ptr<lp::LocalizedText> _messageLocalize;
};
