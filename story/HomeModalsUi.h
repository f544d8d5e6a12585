// Building blocks of the home screen's modals and sheets: localized texts and buttons, pictures,
// a fading modal over a dimmed screen and its close cross.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/Color.h"
#include "platform/scene/Vector2.h"
#include "story/StoryUi.h"

namespace lp {
class GameObject;
class Image;
}  // namespace lp
class LocalizeStringEvent;

namespace modalsui {

inline constexpr lp::Color kCard = lp::Color::FromRgb(0x2B3342);
inline constexpr lp::Color kDim = lp::Color::FromRgb(0x000000, 0.6f);

// A text bound to a string table entry ("" table and key: bound later).
LocalizeStringEvent* LocText(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor,
                             lp::Vector2 size, float fontSize, const std::string& table,
                             const std::string& key, lp::Color color = storyui::kLightText,
                             lp::Vector2 position = {});
// A flat button whose label is a string table entry; no listener for an empty onClick.
lp::GameObject* LocButton(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor,
                          lp::Vector2 size, const std::string& table, const std::string& key,
                          std::function<void()> onClick, lp::Color color = storyui::kButton);
// An image showing the picture (its flat colour stands in when the picture is missing).
lp::Image* Picture(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 size,
                   const std::string& picture, lp::Vector2 position = {});
// A full-screen fading popup (hidden and untouchable until opened) over a dimmed screen.
lp::GameObject* ModalRoot(const std::string& name, lp::GameObject* parent);
// The "CloseBtn" cross at the card's upper right corner.
lp::GameObject* CloseCross(lp::GameObject* card, std::function<void()> onClick);

}  // namespace modalsui
