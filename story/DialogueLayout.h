#pragma once
// The layout shared by the dialogue-pattern scenes: the speaker, a skip area over the screen,
// the balloon with its rows and the controls that fade in after it.

#include <functional>
#include <string>
#include <vector>

namespace lp {
class GameObject;
class Image;
class Text;
}  // namespace lp

enum class Speaker { Father, Hero };

struct DialogueLayout {
    lp::GameObject* canvas = nullptr;
    // "Canvas/Tooltip": the balloon, a popup that starts hidden.
    lp::GameObject* tooltip = nullptr;
    // "Canvas/Tooltip/RowText_1" and "RowText_2", or "Canvas/Tooltip/RowText".
    std::vector<lp::Text*> rows;
    // "Canvas/Speaker": the father's figure or the hero's portrait.
    lp::Image* speaker = nullptr;
};

// "Canvas" with its background, the speaker, "SkipArea" (a tap anywhere outside the controls
// skips) and the balloon.
DialogueLayout BuildDialogueLayout(Speaker speaker, int rows, std::function<void()> skip);
// A hidden button that fades in with the reveal, under the canvas.
lp::GameObject* RevealedButton(lp::GameObject* parent, const std::string& name, float y,
                               const std::string& label, std::function<void()> onClick,
                               bool secondary = false);
