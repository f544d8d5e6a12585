#pragma once
// The building blocks of the life-story scenes: the UI kit's canvas, images, texts, buttons and
// popups, and the texts the story writes.

#include <string>

#include "core/UiKit.h"

class LocalizeStringEvent;

namespace storyui {

using uikit::kBackground;
using uikit::kBalloon;
using uikit::kButton;
using uikit::kDarkText;
using uikit::kLightText;
using uikit::kMoney;
using uikit::kMutedText;
using uikit::kPanel;
using uikit::kSecondButton;

using uikit::Button;
using uikit::Canvas;
using uikit::Image;
using uikit::MakePopup;
using uikit::Rect;
using uikit::ShowPicture;
using uikit::TapArea;
using uikit::Text;

// A text that shows a table's entry in the current language and follows language changes; with no
// entry, its owner sets one later.
LocalizeStringEvent* LocalizedText(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor,
                                   lp::Vector2 size, float fontSize, const std::string& table,
                                   const std::string& entry = "");
// A float as the current culture writes it by default.
std::string FloatText(float value);
// The localized text of a table entry.
std::string Loc(const std::string& table, const std::string& entry);

}  // namespace storyui
