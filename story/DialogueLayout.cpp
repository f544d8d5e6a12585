/*
 * Builds the objects of a dialogue scene and hands back pointers for the caller to wire into its
 * component. Creation order matters: the skip area comes before the balloon and the buttons, so it
 * lies behind them and receives the taps they let through.
 */
#include "story/DialogueLayout.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "story/StoryUi.h"

namespace {

constexpr lp::Color kFatherSuit = lp::Color::FromRgb(0x4A5568);
constexpr lp::Color kSkin = lp::Color::FromRgb(0xE0B894);
constexpr lp::Color kHero = lp::Color::FromRgb(0x6B8FD6);

lp::Image* Father(lp::GameObject* canvas) {
    lp::Image* body = storyui::Image("Speaker", canvas, {0.5f, 0.34f}, {600, 600}, kFatherSuit);
    // Without his picture the father is a plain figure: a suit and a head.
    if (!storyui::ShowPicture(body, "DialogueWithTheFather/father")) {
        // Anchored to the top edge of the suit and raised by 150; at 280 high, its lower edge ends
        // 10 above the body.
        storyui::Image("Head", body->gameObject(), {0.5f, 1.0f}, {260, 280}, kSkin, {0, 150});
    }
    return body;
}

}  // namespace

DialogueLayout BuildDialogueLayout(Speaker speaker, int rows, std::function<void()> skip) {
    DialogueLayout layout;
    layout.canvas = storyui::Canvas("Canvas");
    layout.speaker = speaker == Speaker::Father
                         ? Father(layout.canvas)
                         : storyui::Image("Speaker", layout.canvas, {0.5f, 0.34f}, {600, 600}, kHero);
    storyui::TapArea("SkipArea", layout.canvas, std::move(skip));

    lp::Image* balloon =
        storyui::Image("Tooltip", layout.canvas, {0.5f, 0.78f}, {960, 520}, storyui::kBalloon);
    // Taps on the balloon reach the skip area behind it.
    balloon->SetRaycastTarget(false);
    layout.tooltip = balloon->gameObject();
    storyui::MakePopup(layout.tooltip);
    // One row takes nearly the whole balloon; any other count gives exactly two. Their centres at
    // 0.75 and 0.27 of the 520 height are about 250 apart, which keeps the 230-high rows from
    // overlapping.
    if (rows == 1) {
        layout.rows.push_back(
            storyui::Text("RowText", layout.tooltip, {0.5f, 0.5f}, {880, 460}, "", 46, storyui::kDarkText));
    } else {
        layout.rows.push_back(storyui::Text("RowText_1", layout.tooltip, {0.5f, 0.75f}, {880, 230}, "", 44,
                                            storyui::kDarkText));
        layout.rows.push_back(storyui::Text("RowText_2", layout.tooltip, {0.5f, 0.27f}, {880, 230}, "", 44,
                                            storyui::kDarkText));
    }
    return layout;
}

// Starts hidden as a popup, so it stays out of sight until the caller's reveal toggles it; y is
// its vertical anchor on the parent.
lp::GameObject* RevealedButton(lp::GameObject* parent, const std::string& name, float y,
                               const std::string& label, std::function<void()> onClick, bool secondary) {
    lp::GameObject* button = storyui::Button(name, parent, {0.5f, y}, {760, 150}, label, std::move(onClick),
                                             secondary ? storyui::kSecondButton : storyui::kButton);
    storyui::MakePopup(button);
    return button;
}
