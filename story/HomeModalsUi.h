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

namespace modalsui {

inline constexpr lp::Color kCard = storyui::kPanel;

// An image showing the picture (its flat colour stands in when the picture is missing).
lp::Image* Picture(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 size,
                   const std::string& picture, lp::Vector2 position = {});
// A full-screen fading modal (hidden and untouchable until opened) over the UI kit's dimmed blocker.
lp::GameObject* ModalRoot(const std::string& name, lp::GameObject* parent);
// The "CloseBtn" cross at the card's upper right corner.
lp::GameObject* CloseCross(lp::GameObject* card, std::function<void()> onClick);

}  // namespace modalsui
