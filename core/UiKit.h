#pragma once
// The building blocks of built scenes and panels: a full-screen canvas, flat-colour images, texts,
// buttons and popups that start hidden (their fade opens them).

#include <functional>
#include <string>

#include "platform/scene/Color.h"
#include "platform/scene/Vector2.h"
#include "platform/ui/Text.h"

namespace lp {
class GameObject;
class Text;
class Image;
class InputField;
}  // namespace lp
class LocalizeStringEvent;

namespace uikit {

inline constexpr lp::Color kBackground = lp::Color::FromRgb(0x1E2430);
inline constexpr lp::Color kPanel = lp::Color::FromRgb(0x2B3342);
inline constexpr lp::Color kBalloon = lp::Color::FromRgb(0xF4F1E8);
inline constexpr lp::Color kDarkText = lp::Color::FromRgb(0x23262E);
inline constexpr lp::Color kLightText = lp::Color::FromRgb(0xF2F4F8);
inline constexpr lp::Color kMutedText = lp::Color::FromRgb(0x9AA3B5);
inline constexpr lp::Color kButton = lp::Color::FromRgb(0x3C7BE0);
inline constexpr lp::Color kSecondButton = lp::Color::FromRgb(0x59627A);
inline constexpr lp::Color kMoney = lp::Color::FromRgb(0x5FC27E);
inline constexpr lp::Color kFieldBack = lp::Color::FromRgb(0xE9ECF2);
inline constexpr lp::Color kErrorText = lp::Color::FromRgb(0xE5484D);

// A root canvas at the phone's reference size with a "Background" image. A camera canvas has
// its world origin at the screen's centre (where cards made from templates are placed).
lp::GameObject* Canvas(const std::string& name, lp::Color background = kBackground, bool camera = false);
// An object with a rect placed at an anchor of its parent.
lp::GameObject* Rect(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 size,
                     lp::Vector2 position = {});
lp::Image* Image(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 size,
                 lp::Color color, lp::Vector2 position = {});
// Texts never catch touches, so the control behind them gets the tap.
lp::Text* Text(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 size,
               const std::string& text, float fontSize, lp::Color color = kLightText,
               lp::Vector2 position = {});
// A white picture that lets touches through to what lies behind it.
lp::Image* Picture(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 size,
                   lp::Vector2 position = {});
// An empty light text, aligned as asked, for the panel to fill.
lp::Text* Label(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 size,
                float fontSize, lp::Vector2 position = {}, lp::TextAlign align = lp::TextAlign::MiddleLeft);
// A flat button with a centred "Label"; the listener runs on each click.
lp::GameObject* Button(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 size,
                       const std::string& label, std::function<void()> onClick, lp::Color color = kButton,
                       lp::Vector2 position = {});
// A text bound to an entry of a string table (it follows the language).
LocalizeStringEvent* LocalizedText(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor,
                                   lp::Vector2 size, const std::string& table, const std::string& key,
                                   float fontSize, lp::Color color = kLightText, lp::Vector2 position = {});
// A flat button whose "Label" shows an entry of a string table.
lp::GameObject* LocalizedButton(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor,
                                lp::Vector2 size, const std::string& table, const std::string& key,
                                std::function<void()> onClick, lp::Color color = kButton,
                                lp::Vector2 position = {});
// A one-line input on a field-coloured box, with its "Text" and a localized "Placeholder".
lp::InputField* InputBox(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor,
                         lp::Vector2 size, const std::string& table, const std::string& placeholderKey,
                         bool password = false);
// Gives the object a fading popup that starts hidden and untouchable.
void MakePopup(lp::GameObject* object);
// A popup that is a confirmation: a dimmed blocker named "<popup>Blocker" lies just behind it over
// the whole screen from the start of its opening to the end of its closing and takes every
// touch (taps and drags) aimed at what lies behind; one such popup shows at a time.
void MakeModal(lp::GameObject* object);
// A transparent control over the parent's whole rect.
lp::GameObject* TapArea(const std::string& name, lp::GameObject* parent, std::function<void()> onClick);
// The pointing hand of the quest guidance over a control, hidden and untouchable until shown.
lp::Image* GuidanceArrow(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor,
                         lp::Vector2 size, lp::Vector2 position = {});
// Sets the image's picture when the resource exists; a missing one leaves the image as it was.
bool ShowPicture(lp::Image* image, const std::string& path);
}  // namespace uikit
