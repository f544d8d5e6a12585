#pragma once
// Scrolls a card grid's content so that the card with a given name comes into view.

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

class MoveContentPoint : public lp::Component {
 public:
    static constexpr float kScrollSeconds = 0.7f;

    lp::Tween activeTwen;
    // A row's height with its spacing, for content laid out without a grid (0: the grid's).
    float rowStep = 0;

    // The row of the card: its index among the cards, two rows up for the last one (so the end of
    // the grid does not scroll past the view); 0 when no card bears the name.
    static int RowOf(const std::vector<std::string>& cardNames, const std::string& namePoint) {
        for (size_t k = 0; k < cardNames.size(); ++k) {
            if (cardNames[k] != namePoint) continue;
            int index = static_cast<int>(k);
            return (k + 1 == cardNames.size() && index >= 2) ? index - 2 : index;
        }
        return 0;
    }

    template <class T>
    void MovePosYS(const std::string& namePoint) {
        activeTwen.Kill();
        std::vector<std::string> names;
        for (T* card : gameObject()->GetComponentsInChildren<T>(false))
            names.push_back(card->gameObject()->name());
        int row = RowOf(names, namePoint);
        auto* grid = GetComponent<lp::GridLayoutGroup>();
        auto* content = GetComponent<lp::RectTransform>();
        const float step = grid != nullptr ? grid->cellSize.y + grid->spacing.y : rowStep;
        if (content == nullptr || step <= 0) return;
        activeTwen =
            lp::Tweens::AnchorPos(content, {content->anchoredPosition().x, row * step}, kScrollSeconds);
    }
};
