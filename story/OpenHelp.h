// A help button's opener of the help modal: points the modal's title and body at this button's
// texts (the body in the table "HelpModal") and fades the modal in.
#pragma once

#include <string>

#include "core/LocalizeStringEvent.h"
#include "core/OpenPopupAnimation.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

class OpenHelp : public lp::Component {
 public:
    static constexpr const char* kBodyTable = "HelpModal";

    lp::Ref<OpenPopupAnimation> _helpModal;
    lp::Ref<LocalizeStringEvent> _localizeStringEventLabel;
    lp::Ref<LocalizeStringEvent> _localizeStringEventText;
    std::string _localizeTableLabel;
    std::string _localizeKeyLabel;
    std::string _localizeKeyText;
    // Run when the modal opens (a visit report of the help screen).
    lp::Event<> _regVizitHelpScene;

    void OpenHelpModal();
};
