#pragma once
// The cost block of a catalogue card: what an item costs or yields (per minute where it is a
// rate) in money, free time, health and IQ. It only holds its widgets; the card renderers fill
// them. BuildCostBlock makes the block for a card template.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Vector2.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class AssetsActive : public lp::Component {
 public:
    static inline const std::string kMoneyIcon = "AssetsActive/Money";
    static inline const std::string kTimeIcon = "AssetsActive/Time";
    static inline const std::string kLiveIcon = "AssetsActive/Live";
    static inline const std::string kIQIcon = "AssetsActive/IQ";

    lp::Ref<lp::Image> MoneyImage;
    lp::Ref<lp::Text> MoneyValue;
    lp::Ref<lp::Image> TimeImage;
    lp::Ref<lp::Text> TimeValue;
    lp::Ref<lp::Image> LiveImage;
    lp::Ref<lp::Text> LiveValue;
    lp::Ref<lp::Image> IQImage;
    lp::Ref<lp::Text> IQValue;
};

// A block named "AssetsActive" under the card, placed at `anchor` with `size`: four cells
// ("Money", "Time", "Live", "IQ") side by side, each an "Icon" image and a "Value" text.
AssetsActive* BuildCostBlock(lp::GameObject* card, lp::Vector2 anchor, lp::Vector2 size, float fontSize = 32);
