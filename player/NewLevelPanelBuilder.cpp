/*
 * Builds the level-up sheet in code: the visible pieces are made under `list`, while the
 * OpenNewLevelPanel component that drives them goes on `panel`. The builder stores references to
 * the title, blocks, containers and templates in that component, which later fills and shows them,
 * save for one large card that it finds by name. Pieces that depend on the level start hidden, and
 * the two templates stay hidden, since the component shows only copies of them. Item makes the
 * cards, large and small, and IconStrip both icon rows, so a change in either reaches all its
 * uses.
 */
#include "player/NewLevelPanelBuilder.h"

#include <functional>
#include <string>

#include "core/LocalizeStringEvent.h"
#include "core/OpenPopupAnimation.h"
#include "core/RegVizitComponents.h"
#include "core/UiKit.h"
#include "platform/scene/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/ControlScroll.h"
#include "player/ControlTooltip.h"
#include "player/OpenNewLevelPanel.h"

namespace {

constexpr lp::Color kCard = lp::Color::FromRgb(0x34405A);
constexpr lp::Color kBigCard = lp::Color::FromRgb(0x3C7BE0);
constexpr lp::Color kTooltip = lp::Color::FromRgb(0x23262E, 0.95f);
using uikit::kLightText;
using uikit::kMutedText;
using uikit::kSecondButton;
constexpr float kSheetWidth = 1000;
constexpr float kSheetHeight = 1400;

// A short tooltip above an item, with its text, opened by the item's info button.
lp::Text* Tooltip(lp::GameObject* item) {
    lp::GameObject* tooltip =
        uikit::Image("Tooltip", item, {0.5f, 1.0f}, {420, 110}, kTooltip, {0, 70})->gameObject();
    tooltip->SetTag(ControlTooltip::NameFindElement);
    uikit::MakePopup(tooltip);
    auto* control = tooltip->AddComponent<ControlTooltip>();
    // Hidden until the info button's listener opens it. The text is still empty here; the sheet
    // sets it later through the returned Text.
    tooltip->SetActive(false);
    lp::Text* help = uikit::Text("HelpText", tooltip, {0.5f, 0.5f}, {400, 100}, "", 30);

    lp::GameObject* info =
        uikit::Image("InfoBtn", item, {1.0f, 1.0f}, {56, 56}, kSecondButton, {-30, -30})->gameObject();
    // The listener holds a Ref and tests it, so a press after the tooltip is gone does nothing.
    info->AddComponent<lp::Button>()->onClick.AddListener([tip = lp::Ref<ControlTooltip>(control)] {
        if (tip) tip->OpenTooltipImage();
    });
    uikit::Text("Label", info, {0.5f, 0.5f}, {56, 56}, "?", 34);
    return help;
}

// An item: a card that is the jump button, its picture and (for features) its name.
NewLevelBtnUI* Item(const std::string& name, lp::GameObject* parent, float side, lp::Color color,
                    bool withDescription) {
    lp::GameObject* card = uikit::Image(name, parent, {0.5f, 0.5f}, {side, side}, color)->gameObject();
    auto* ui = card->AddComponent<NewLevelBtnUI>();
    ui->OpenFunctionalBtn = card->AddComponent<lp::Button>();
    // A name under the picture takes room, so the icon shrinks: a 260 card with a description gets
    // 260 * 0.55 = 143, a 200 card without one gets 200 * 0.75 = 150.
    const float iconSide = withDescription ? side * 0.55f : side * 0.75f;
    lp::GameObject* icon =
        uikit::Rect("Icon", card, {0.5f, withDescription ? 0.62f : 0.5f}, {iconSide, iconSide});
    auto* image = icon->AddComponent<lp::Image>();
    image->SetColor(lp::Color::white());
    // The picture covers part of the card, and the button is on the card, so the picture must not
    // take the press.
    image->SetRaycastTarget(false);
    ui->Icon = image;
    if (withDescription) {
        // Box and font follow the card: side 260 gives a box of 240 by 67.6 with font 26. Without
        // a description the field stays empty, so code that fills an item has to test it.
        ui->DescriptionText =
            uikit::Text("DescriptionText", card, {0.5f, 0.16f}, {side - 20, side * 0.26f}, "", side * 0.1f);
    }
    ui->HelpText = Tooltip(card);
    return ui;
}

// A strip of skill and master-class icons that two arrows move, inside a clipped area.
void IconStrip(const std::string& name, lp::GameObject* parent, float y, lp::Ref<lp::GameObject>& block,
               lp::Ref<lp::GameObject>& strip) {
    // `block` is the whole strip with its arrows, which the sheet shows or hides; `strip` is the
    // row inside the mask, which receives the item copies.
    lp::GameObject* root = uikit::Rect(name, parent, {0.5f, 1.0f}, {kSheetWidth, 260}, {0, y});
    block = root;
    lp::GameObject* area = uikit::Rect("Mask", root, {0.5f, 0.5f}, {780, 240});
    area->AddComponent<lp::RectMask2D>();
    lp::GameObject* content = uikit::Rect("Content", area, {0.5f, 0.5f}, {780, 220});
    // With icons 200 wide and 20 between them, three take 640 and fit the 780 mask; four take 860
    // and do not.
    auto* row = content->AddComponent<lp::HorizontalLayoutGroup>();
    row->fitContent = true;
    row->spacing = 20;
    row->childAlignment = lp::ChildAlignment::MiddleCenter;
    strip = content;

    auto* scroll = root->AddComponent<ControlScroll>();
    scroll->_contentForSkillTemplates = content->GetComponent<lp::RectTransform>();
    // The arrows are children of the root and not of the masked area, so the mask does not clip
    // them: at 445 and 80 wide they begin at 405, past the mask's edge at 390.
    auto arrow = [&](const char* arrowName, float x, const char* glyph, std::function<void()> click) {
        lp::GameObject* button =
            uikit::Image(arrowName, root, {0.5f, 0.5f}, {80, 120}, kSecondButton, {x, 0})->gameObject();
        button->AddComponent<lp::Button>()->onClick.AddListener(std::move(click));
        uikit::Text("Label", button, {0.5f, 0.5f}, {80, 120}, glyph, 56);
        button->SetActive(false);
        return button;
    };
    lp::Ref<ControlScroll> control = scroll;
    scroll->_leftArrow = arrow("LeftArrow", -445, "<", [control] {
        if (control) control->LeftClick();
    });
    scroll->_rigthArrow = arrow("RightArrow", 445, ">", [control] {
        if (control) control->RigthClick();
    });
    // An indicator is a thin box at an edge of the mask: at 388 and 4 wide it covers 386 to 390,
    // ending exactly on the border.
    auto indicator = [&](const char* indicatorName, float x) {
        lp::GameObject* edge = uikit::Rect(indicatorName, area, {0.5f, 0.5f}, {4, 240}, {x, 0});
        auto* box = edge->AddComponent<lp::BoxCollider2D>();
        box->size = {4, 240};
        return box;
    };
    scroll->_firstIndic = indicator("FirstIndic", -388);
    scroll->_lastIndic = indicator("LastIndic", 388);
    root->SetActive(false);
}

}  // namespace

OpenNewLevelPanel* BuildNewLevelPanel(lp::GameObject& panel, lp::GameObject& list) {
    lp::GameObject* sheet = uikit::Rect("NewLevelSheet", &list, {0.5f, 1.0f}, {kSheetWidth, kSheetHeight});
    auto* component = panel.AddComponent<OpenNewLevelPanel>();
    OpenNewLevelPanel::Register(component);
    auto* visits = panel.AddComponent<RegVizitUpLevel>();
    visits->_regVizit->AddListener([visits = lp::Ref<RegVizitUpLevel>(visits)] {
        if (visits) visits->scene_hero_level_up();
    });

    lp::Text* title =
        uikit::Text("TitleLevel", sheet, {0.5f, 1.0f}, {kSheetWidth, 110}, "", 60, kLightText, {0, -70});
    title->SetBold(true);
    auto* titleText = title->gameObject()->AddComponent<LocalizeStringEvent>();
    // Variable "0" is the slot for the level number. LoadingDataPanel sets it under the same name
    // at each fill; the 1 stands only until then.
    titleText->AddIntVariable("0", 1);
    titleText->SetEntry("HomeScene", "new_level_title");
    component->_titleLevel = titleText;

    for (const char* name : {"ConfettiLeft", "ConfettiRight"}) {
        lp::GameObject* confetti = uikit::Rect(name, sheet, {0.5f, 1.0f}, {10, 10});
        component->_allConfetti.emplace_back(confetti->AddComponent<lp::ParticleSystem>());
    }

    // What opens: one big feature alone, a big one beside the others, or the others alone.
    NewLevelBtnUI* bigOne = Item("BigIconOne", sheet, 420, kBigCard, true);
    // Item puts a card at its parent's centre, so a large card, which is shown itself and not
    // copied, has to be placed afterwards.
    bigOne->GetComponent<lp::RectTransform>()->Place({0.5f, 1.0f}, {420, 420}, {0, -360});
    bigOne->gameObject()->SetActive(false);
    component->_bigIconOne = bigOne;

    lp::GameObject* bigBlock =
        uikit::Rect("AllIconsBlockParentBigIcon", sheet, {0.5f, 1.0f}, {kSheetWidth, 440}, {0, -360});
    // The component gets no reference to this card: RenderOpenBtn finds it in the block by
    // kBigIconName, so the name and its place under the block must stay.
    NewLevelBtnUI* bigBeside = Item(OpenNewLevelPanel::kBigIconName, bigBlock, 400, kBigCard, true);
    bigBeside->GetComponent<lp::RectTransform>()->Place({0.25f, 0.5f}, {400, 400});
    lp::GameObject* beside = uikit::Rect("ContentBigIconAndAllIcon", bigBlock, {0.72f, 0.5f}, {460, 420});
    // Two cells and a gap take 200 + 20 + 200 = 420, so the 460 by 420 area holds two columns and
    // two rows.
    auto* besideGrid = beside->AddComponent<lp::GridLayoutGroup>();
    besideGrid->cellSize = {200, 200};
    besideGrid->spacing = {20, 20};
    beside->SetActive(false);
    bigBlock->SetActive(false);
    component->_allIconsBlockParentBigIcon = bigBlock;
    component->_contentBigIconAndAllIconPlayerLevel = beside;

    lp::GameObject* others =
        uikit::Rect("ContentAllIcon", sheet, {0.5f, 1.0f}, {kSheetWidth, 440}, {0, -360});
    // Three cells take 3 * 280 + 2 * 30 = 900 of the 1000 width; a fourth would need 1210.
    auto* othersGrid = others->AddComponent<lp::GridLayoutGroup>();
    othersGrid->cellSize = {280, 280};
    othersGrid->spacing = {30, 30};
    othersGrid->childAlignment = lp::ChildAlignment::UpperCenter;
    others->SetActive(false);
    component->_contentAllIconPlayerLevel = others;

    lp::Text* description = uikit::Text("DescriptionNewElementText", sheet, {0.5f, 1.0f}, {kSheetWidth, 90},
                                        "", 40, kMutedText, {0, -640});
    // The entry is the same for each level; CheckZeroOpenLevelElement only shows or hides the
    // line.
    description->gameObject()->AddComponent<LocalizeStringEvent>()->SetEntry("HomeScene", "new_level_opens");
    description->gameObject()->SetActive(false);
    component->_descriptionNewElementText = description->gameObject();

    // Each strip leaves room above its icons for the tutorial's arrow, which stands outside the mask.
    IconStrip("SkillAndMclassBlock2", sheet, -960, component->_parentContentALLSkillAndMclassIcon2,
              component->_contentALLSkillAndMclassIcon2);
    // Used when the level opens no home-screen features, so it stands about where their cards
    // would be, while the first strip sits below them.
    IconStrip("SkillAndMclassBlockNotBtnIcon", sheet, -400,
              component->_parentContentALLSkillAndMclassIconNotBtnIcon,
              component->_contentALLSkillAndMclassIconNotBtnIcon);

    // Templates: copies keep the name the icon strip looks for.
    NewLevelBtnUI* featureTemplate = Item("TemplateHomeSceneBtn", sheet, 260, kCard, true);
    // The template itself stays hidden, so the sheet activates each copy after filling it in.
    featureTemplate->gameObject()->SetActive(false);
    component->_templateHomeSceneBtn = featureTemplate;
    NewLevelBtnUI* iconTemplate = Item(ControlScroll::kIconName, sheet, 200, kCard, false);
    // The collider has the size of the card, the 200 passed to Item above; change both together.
    auto* collider = iconTemplate->gameObject()->AddComponent<lp::BoxCollider2D>();
    collider->size = {200, 200};
    iconTemplate->gameObject()->SetActive(false);
    component->_templateSkillAndMclassIcon = iconTemplate;
    return component;
}
