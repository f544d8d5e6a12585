/*
 * Makes localized labels by adding a table-bound component to the kit's plain text, and hands
 * number formatting and one-off lookups to the platform's culture and localization services.
 */
#include "story/StoryUi.h"

#include "core/LocalizeStringEvent.h"
#include "core/OpenPopupAnimation.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Culture.h"
#include "platform/services/Localization.h"
#include "platform/services/Services.h"

namespace storyui {

std::string FloatText(float value) { return lp::Culture::Current().FormatFloat(value); }

LocalizeStringEvent* LocalizedText(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor,
                                   lp::Vector2 size, float fontSize, const std::string& table,
                                   const std::string& entry) {
    lp::Text* text = Text(name, parent, anchor, size, "", fontSize);
    auto* loc = text->gameObject()->AddComponent<LocalizeStringEvent>();
    // An empty entry name skips the binding, so the caller receives a component with no entry set
    // yet.
    if (!entry.empty()) loc->SetEntry(table, entry);
    return loc;
}

std::string Loc(const std::string& table, const std::string& entry) {
    return lp::Services::Localization().Get(table, entry);
}

}  // namespace storyui
