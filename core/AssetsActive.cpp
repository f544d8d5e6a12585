/*
 * Builds the cost block from the outside in: BuildCostBlock makes the block object, MakeCell hangs
 * four equal cells on it, and the widgets each cell returns are stored in the AssetsActive
 * component. The values get no text here, so that component's fields are how later code reaches
 * them.
 */
#include "core/AssetsActive.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace {

struct Cell {
    lp::Ref<lp::Image> icon;
    lp::Ref<lp::Text> value;
};

// Positions are cell centres measured from the left edge: with size 400 x 50 a cell is 100 wide,
// and index 2 is centred at 100 * 2.5 = 250.
Cell MakeCell(lp::GameObject* block, const std::string& name, int index, lp::Vector2 size, float fontSize,
              const std::string& picture) {
    const float width = size.x / 4;
    lp::GameObject* cell = lp::GameObject::Create(name, block);
    cell->AddComponent<lp::RectTransform>()->Place({0, 0.5f}, {width, size.y},
                                                   {width * (static_cast<float>(index) + 0.5f), 0});
    const float iconSide = size.y * 0.8f;
    lp::GameObject* icon = lp::GameObject::Create("Icon", cell);
    icon->AddComponent<lp::RectTransform>()->Place({0, 0.5f}, {iconSide, iconSide}, {iconSide / 2, 0});
    auto* image = icon->AddComponent<lp::Image>();
    image->SetSprite(picture);
    image->SetRaycastTarget(false);
    lp::GameObject* value = lp::GameObject::Create("Value", cell);
    // The text takes what the icon leaves. In a 100 x 50 cell the icon is 40 wide, so the text is
    // 60 wide, centred at 40 + 30 = 70. The block must be wider than 3.2 times its height, or no
    // width remains.
    value->AddComponent<lp::RectTransform>()->Place({0, 0.5f}, {width - iconSide, size.y},
                                                    {iconSide + (width - iconSide) / 2, 0});
    auto* text = value->AddComponent<lp::Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(lp::TextAlign::MiddleLeft);
    text->SetRaycastTarget(false);
    return {image, text};
}

}  // namespace

AssetsActive* BuildCostBlock(lp::GameObject* card, lp::Vector2 anchor, lp::Vector2 size, float fontSize) {
    lp::GameObject* block = lp::GameObject::Create("AssetsActive", card);
    block->AddComponent<lp::RectTransform>()->Place(anchor, size);
    auto* cost = block->AddComponent<AssetsActive>();
    const Cell money = MakeCell(block, "Money", 0, size, fontSize, AssetsActive::kMoneyIcon);
    const Cell time = MakeCell(block, "Time", 1, size, fontSize, AssetsActive::kTimeIcon);
    const Cell live = MakeCell(block, "Live", 2, size, fontSize, AssetsActive::kLiveIcon);
    const Cell iq = MakeCell(block, "IQ", 3, size, fontSize, AssetsActive::kIQIcon);
    cost->MoneyImage = money.icon;
    cost->MoneyValue = money.value;
    cost->TimeImage = time.icon;
    cost->TimeValue = time.value;
    cost->LiveImage = live.icon;
    cost->LiveValue = live.value;
    cost->IQImage = iq.icon;
    cost->IQValue = iq.value;
    return cost;
}
