// The look the self-development panels share: their colours and an empty light label.
#pragma once

#include <string>

#include "core/UiKit.h"

namespace developmentui {

inline constexpr const char* kLabels = "SkillPanel";
inline constexpr lp::Color kCard = lp::Color::FromRgb(0x2B3342);
inline constexpr lp::Color kButton = lp::Color::FromRgb(0x3C7BE0);
inline constexpr lp::Color kSecond = lp::Color::FromRgb(0x59627A);
inline constexpr lp::Color kGreen = lp::Color::FromRgb(0x5FC27E);
inline constexpr lp::Color kRed = lp::Color::FromRgb(0xE5484D);
// A round mark, drawn in its image's colour.
inline constexpr const char* kDot = "HomeScene/SkillPanel/dot";

inline lp::Text* Label(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 size,
                       float font, lp::Vector2 position = {}) {
    return uikit::Text(name, parent, anchor, size, "", font, uikit::kLightText, position);
}

}  // namespace developmentui
