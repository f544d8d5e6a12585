/*
 * Builds the object tree of one bottom-sheet panel and gathers handles to its parts. The make
 * function lays out the dim, the handle strip and the scrolling list, wires them to a SliderPanel,
 * parks the sheet off screen and ends by calling the find function, which locates the parts by
 * path. The object names used while building therefore have to match the path constants of
 * HomePanelShell.
 */
#include "core/HomePanels.h"

#include "core/SliderPanel.h"
#include "platform/scene/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace {

constexpr lp::Color kSheet = lp::Color::FromRgb(0x262D3A);
constexpr lp::Color kHandle = lp::Color::FromRgb(0x59627A);
constexpr float kSheetWidth = 1080;
constexpr float kSheetHeight = 1640;
constexpr float kHandleHeight = 110;

lp::GameObject* Stretched(const std::string& name, lp::GameObject* parent) {
    lp::GameObject* object = lp::GameObject::Create(name, parent);
    object->AddComponent<lp::RectTransform>()->Stretch();
    return object;
}

// Anchor and pivot are both the bottom centre, so y is the gap between the parent's lower edge and
// the object's lower edge, and the size extends upwards.
lp::GameObject* AtBottom(const std::string& name, lp::GameObject* parent, lp::Vector2 size, float y = 0) {
    lp::GameObject* object = lp::GameObject::Create(name, parent);
    object->AddComponent<lp::RectTransform>()->Place({0.5f, 0}, size, {0, y}, {0.5f, 0});
    return object;
}

}  // namespace

HomePanelShell MakeHomePanelShell(lp::GameObject* parent, const std::string& name) {
    lp::GameObject* panel = Stretched(name, parent);
    lp::GameObject* inner = Stretched("Panel", panel);

    // Dims and blocks the home screen while the sheet is up.
    lp::GameObject* dim = Stretched("BlackBg", inner);
    auto* dimImage = dim->AddComponent<lp::Image>();
    dimImage->SetColor(lp::Color::black());
    dimImage->SetAlpha(0);
    dim->SetActive(false);

    // The moving body fills the screen (SliderPanel pins it at its resting layout); only the
    // parts below catch touches.
    lp::GameObject* wrapper = Stretched("Wrapper", inner);
    AtBottom("Background", wrapper, {kSheetWidth, kSheetHeight})->AddComponent<lp::Image>()->SetColor(kSheet);

    // The strip's lower edge is at 1640 - 110 = 1530, the same height the content area below is
    // given, so the two fill the sheet without overlap.
    lp::GameObject* swiper =
        AtBottom("SwiperWrapper", wrapper, {kSheetWidth, kHandleHeight}, kSheetHeight - kHandleHeight);
    swiper->AddComponent<lp::Image>()->SetColor(lp::Color::clear());
    lp::GameObject* handle = lp::GameObject::Create("Handle", swiper);
    handle->AddComponent<lp::RectTransform>()->Place({0.5f, 0.5f}, {160, 14});
    auto* handleImage = handle->AddComponent<lp::Image>();
    handleImage->SetColor(kHandle);
    // Touches on the handle go to the strip behind it, which carries the SliderPanel.
    handleImage->SetRaycastTarget(false);
    auto* sheet = swiper->AddComponent<SliderPanel>();
    sheet->_panel = wrapper->GetComponent<lp::RectTransform>();
    sheet->_black_bg = dim;

    lp::GameObject* content = AtBottom("Content", wrapper, {kSheetWidth, kSheetHeight - kHandleHeight});
    lp::GameObject* scrollBlock = Stretched("ScrollBlock", content);
    scrollBlock->AddComponent<lp::Image>()->SetColor(lp::Color::clear());
    lp::GameObject* mask = Stretched("Mask", scrollBlock);
    mask->AddComponent<lp::RectMask2D>();
    lp::GameObject* list = lp::GameObject::Create("Content", mask);
    auto* listRect = list->AddComponent<lp::RectTransform>();
    // Stretched along the mask's top edge with the pivot there too: the width follows the mask,
    // the height starts at 0 and added rows extend it downwards.
    listRect->SetAnchors({0, 1}, {1, 1});
    listRect->SetPivot({0.5f, 1});
    listRect->SetSizeDelta({0, 0});
    auto* column = list->AddComponent<lp::VerticalLayoutGroup>();
    column->padding = {40, 40, 20, 60};
    column->spacing = 24;
    column->childAlignment = lp::ChildAlignment::UpperCenter;
    column->fitContent = true;
    auto* scroll = scrollBlock->AddComponent<lp::ScrollRect>();
    scroll->content = listRect;
    scroll->viewport = mask->GetComponent<lp::RectTransform>();

    // Closed: below the screen, and the panel hidden until an opener shows it.
    wrapper->transform().SetPosition({0, SliderPanel::kClosedWorldY, 0});
    panel->SetActive(false);
    return FindHomePanelShell(panel);
}

HomePanelShell FindHomePanelShell(lp::GameObject* panel) {
    HomePanelShell shell;
    // A null panel gives a shell with an empty name and empty handles.
    if (!panel) return shell;
    shell.name = panel->name();
    shell.panel = panel;
    // The sheet needs a check because a component is read from the found object; body and list
    // take the lookup's result as it is.
    if (lp::GameObject* swiper = panel->Find(HomePanelShell::kSheetPath))
        shell.sheet = swiper->GetComponent<SliderPanel>();
    shell.body = panel->Find(HomePanelShell::kBodyPath);
    shell.list = panel->Find(HomePanelShell::kListPath);
    return shell;
}
