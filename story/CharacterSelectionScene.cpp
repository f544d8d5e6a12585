// "CharacterSelectionScene": the character carousel with one block per lifestyle category, the
// totals, the detail sheet, and the continue and back buttons.

#include <string>

#include "core/LocalizeStringEvent.h"
#include "core/OpenPopupAnimation.h"
#include "core/SliderPanel.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/LifestyleCategories.h"
#include "story/ButtonsEvent.h"
#include "story/CSDetailInfoPanel.h"
#include "story/CharacterInfomation.h"
#include "story/LoadCharacterSelectionData.h"
#include "story/SetPhotoSelectedPerson.h"
#include "story/StoryScenes.h"
#include "story/StoryUi.h"

namespace {

// A reference, so no second string is built, and binding it does not read LOC_TABLE before that
// string is constructed.
const std::string& kTable = CharacterInfomation::LOC_TABLE;
constexpr lp::Color kBlock = lp::Color::FromRgb(0x2B3342);
constexpr lp::Color kSheet = lp::Color::FromRgb(0x252C3A);
constexpr lp::Color kLife = lp::Color::FromRgb(0xE06C75);
constexpr lp::Color kTime = lp::Color::FromRgb(0x61AFEF);
constexpr lp::Color kMoney = lp::Color::FromRgb(0x98C379);

// The six blocks in category order.
constexpr const auto& kBlocks = kLifestyleCategoryBlocks;

// One effect of a value row: its object name, its icon's colour and its picture path.
struct Value {
    const char* name;
    lp::Color color;
    const char* picture;
};
// CharacterInfomation looks these names up in paths such as "Life/CountText", so renaming one here
// would leave its text unfilled.
const Value kValues[] = {{"Life", kLife, "CharacterSelectionScene/Values/life"},
                         {"Time", kTime, "CharacterSelectionScene/Values/time"},
                         {"Money", kMoney, "CharacterSelectionScene/Values/money"}};

// "Life", "Time" and "Money" side by side, each a coloured "Icon" and its "CountText".
void ValueRow(lp::GameObject* parent, float width, float fontSize) {
    // The count must match the entries of kValues.
    for (int i = 0; i < 3; ++i) {
        // Centres the middle item: a width of 960 gives x of -320, 0 and 320, and each item is 320
        // wide.
        const float x = (static_cast<float>(i) - 1.0f) * width / 3.0f;
        lp::GameObject* item = storyui::Rect(kValues[i].name, parent, {0.5f, 0.5f}, {width / 3, 70}, {x, 0});
        lp::Image* icon = storyui::Image("Icon", item, {0.15f, 0.5f}, {44, 44}, kValues[i].color);
        icon->SetRaycastTarget(false);
        storyui::ShowPicture(icon, kValues[i].picture);
        // The label is 60 narrower than its item, so an item of 320 gets a label of 260. It starts
        // empty and is filled by CharacterInfomation.
        storyui::Text("CountText", item, {0.62f, 0.5f}, {width / 3 - 60, 70}, "", fontSize);
    }
}

// One category block of the card: picture, title, and the details that a tap fades in.
void CategoryBlock(lp::GameObject* card, const char* name, int index,
                   const lp::Ref<CharacterInfomation>& info) {
    // Two columns, with even indexes on the left. They lie 500 apart for blocks 480 wide, which
    // leaves a gap of 20.
    const float x = index % 2 == 0 ? -250.0f : 250.0f;
    // Integer division gives the row: index 5 is in row 2, so y is 250 - 500 = -250. Rows are 250
    // apart and blocks 230 high.
    const float y = 250.0f - static_cast<float>(index / 2) * 250.0f;
    lp::GameObject* block =
        storyui::Image(name, card, {0.5f, 0.5f}, {480, 230}, kBlock, {x, y})->gameObject();
    // The name is copied into the closure, which outlives this call. It must equal what BlockName
    // returns, because OpenInfoBlock opens the popup whose name matches and closes the rest.
    block->AddComponent<lp::Button>()->onClick.AddListener([info, blockName = std::string(name)] {
        if (info) info->OpenInfoBlock(blockName);
    });
    storyui::Image("BlockImage", block, {0.2f, 0.5f}, {140, 140}, storyui::kPanel)->SetRaycastTarget(false);
    storyui::LocalizedText("TitleText", block, {0.66f, 0.5f}, {300, 200}, 34, kTable);

    // As large as the block, so it covers the picture and title when shown; it takes no raycasts,
    // which leaves the tap to the block beneath.
    lp::Image* details = storyui::Image("InfoBlock", block, {0.5f, 0.5f}, {480, 230}, storyui::kBalloon);
    details->SetRaycastTarget(false);
    storyui::MakePopup(details->gameObject());
    // Plain text rather than a localized entry: CalculateValue writes the lifestyle's name here,
    // already picked for the player's language.
    storyui::Text("TitleText", details->gameObject(), {0.5f, 0.75f}, {460, 80}, "", 34, storyui::kDarkText);
    lp::GameObject* data = storyui::Rect("InfoData", details->gameObject(), {0.5f, 0.3f}, {460, 80});
    ValueRow(data, 460, 32);
    // ValueRow sets no colour on its labels, so they are darkened here for the balloon. The
    // lookups go unchecked because the row above has just created these objects.
    for (const Value& value : kValues)
        data->Find(std::string(value.name) + "/CountText")
            ->GetComponent<lp::Text>()
            ->SetColor(storyui::kDarkText);
}

// The detail sheet: the character's title, a section per category and the totals.
lp::GameObject* DetailSheet(CharacterInfomation* info, CSControlBlock* control, CSDetailInfoPanel* detail) {
    lp::GameObject* canvasObject = storyui::Canvas("DetailCanvas", lp::Color::clear(), true);
    auto* canvas = canvasObject->GetComponent<lp::Canvas>();
    // The sheet sorts by its own order of 10 instead of by its place in the hierarchy.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(10);
    lp::Image* back = canvasObject->Find("Background")->GetComponent<lp::Image>();
    // The alpha is cleared after the colour is set, because that colour carries an alpha of 1; in
    // the other order the backdrop would start opaque.
    back->SetColor(lp::Color{0, 0, 0, 1});
    back->SetAlpha(0);
    back->gameObject()->SetActive(false);

    lp::GameObject* sheetObject =
        storyui::Image("DetailInfoPanel", canvasObject, {0.5f, 0.5f}, {0, 0}, kSheet)->gameObject();
    auto* rect = sheetObject->GetComponent<lp::RectTransform>();
    rect->Stretch();
    auto* sheet = sheetObject->AddComponent<SliderPanel>();
    sheet->_panel = rect;
    sheet->_black_bg = back->gameObject();
    // Starts at SliderPanel's own closed height, given as a world position, so the scene opens
    // with the sheet shut.
    sheetObject->transform().SetPosition({0, SliderPanel::kClosedWorldY, 0});

    lp::GameObject* content = storyui::Rect("InfoDataInPanel", sheetObject, {0.5f, 0.5f}, {1000, 1800});
    info->_characterTitleInPanel =
        storyui::LocalizedText("Title", content, {0.5f, 0.93f}, {700, 110}, 54, kTable);
    // Sections are 200 high and 200 apart, so they stack without overlap, at offsets from 0 to
    // -1000. They repeat the names of the card's blocks, which lets CalculateValue fill both from
    // one name.
    for (int i = 0; i < 6; ++i) {
        lp::GameObject* section =
            storyui::Rect(kBlocks[i], content, {0.5f, 0.8f}, {1000, 200}, {0, -static_cast<float>(i) * 200});
        storyui::Text("Title", section, {0.5f, 0.75f}, {960, 80}, "", 40);
        ValueRow(storyui::Rect("DataBlock", section, {0.5f, 0.3f}, {960, 80}), 960, 38);
    }
    lp::GameObject* total = storyui::Rect("Total", content, {0.5f, 0.1f}, {1000, 160});
    // This heading has a fixed key, unlike the section titles, which change with the character.
    storyui::LocalizedText("Title", total, {0.5f, 0.8f}, {960, 70}, 40, kTable, "title_total");
    ValueRow(storyui::Rect("DataBlock", total, {0.5f, 0.3f}, {960, 80}), 960, 42);

    lp::GameObject* close = storyui::Button(
        "BurgerClose", sheetObject, {0.9f, 0.965f}, {120, 100}, "X",
        [detail = lp::Ref<CSDetailInfoPanel>(detail)] {
            if (detail) detail->ClosePanel();
        },
        storyui::kSecondButton);
    // Hidden until OpenInfoPanel shows it, in step with the sheet that starts closed.
    close->SetActive(false);
    // Both components get the same sheet and button, so one opens what the other closes.
    control->_detailInfoPanelSwiperWrapper = sheet;
    control->_detailInfoPanelBtnBurger = close;
    detail->_detailInfoPanelSwiperWrapper = sheet;
    detail->_detailInfoPanelBtnBurger = close;
    // CalculateValue fills the sheet through this reference and skips the sheet while it is unset.
    info->_infoDataInPanel = content;
    return content;
}

}  // namespace

// Creates the objects and wires them into the components as it goes. The object names are a
// contract with CharacterInfomation, which finds blocks, labels and pictures by path.
void BuildCharacterSelectionScene() {
    lp::GameObject* root = lp::GameObject::Create("CharacterSelectionScene");
    root->AddComponent<LoadCharacterSelectionData>();
    auto* buttons = root->AddComponent<ButtonsEvent>();
    auto* control = root->AddComponent<CSControlBlock>();
    auto* detail = root->AddComponent<CSDetailInfoPanel>();

    lp::GameObject* canvas = storyui::Canvas("Canvas");
    lp::Image* portrait = storyui::Image("Portrait", canvas, {0.5f, 0.8f}, {300, 300}, storyui::kPanel);
    portrait->SetRaycastTarget(false);
    auto* photo = portrait->gameObject()->AddComponent<SetPhotoSelectedPerson>();
    lp::Image* icon = storyui::Image("Icon", canvas, {0.25f, 0.8f}, {120, 120}, storyui::kPanel);
    icon->SetRaycastTarget(false);
    photo->_characterIconInPanel = icon;

    lp::GameObject* card = storyui::Rect("CharacterInfomation", canvas, {0.5f, 0.44f}, {1000, 760});
    auto* info = card->AddComponent<CharacterInfomation>();
    // The callbacks hold this Ref rather than the raw pointer and test it first, so a tap after
    // the component is gone does nothing.
    lp::Ref<CharacterInfomation> infoRef(info);
    info->_characterTitle =
        storyui::LocalizedText("CharacterTitle", canvas, {0.5f, 0.94f}, {900, 110}, 56, kTable);
    // CharacterInfomation searches from its own object, so the blocks have to be children of the
    // card.
    for (int i = 0; i < 6; ++i) CategoryBlock(card, kBlocks[i], i, infoRef);

    lp::GameObject* totals = storyui::Rect("Totals", canvas, {0.5f, 0.19f}, {960, 80});
    ValueRow(totals, 960, 44);
    // The totals sit outside the card, so the component gets direct references instead of finding
    // them by name.
    info->_totalLifeCountText = totals->Find("Life/CountText")->GetComponent<lp::Text>();
    info->_totalTimeCountText = totals->Find("Time/CountText")->GetComponent<lp::Text>();
    info->_totalMoneyCountText = totals->Find("Money/CountText")->GetComponent<lp::Text>();

    // Shared by the arrows on the main canvas and those on the sheet, so both pairs move the same
    // index.
    auto next = [infoRef] {
        if (infoRef) infoRef->NextCharacter();
    };
    auto prev = [infoRef] {
        if (infoRef) infoRef->PrevCharacter();
    };
    info->_rigthArrow = storyui::Button("RigthArrow", canvas, {0.92f, 0.94f}, {120, 120}, ">", next);
    info->_leftArrow = storyui::Button("LeftArrow", canvas, {0.08f, 0.94f}, {120, 120}, "<", prev);
    storyui::Button(
        "DetailButton", canvas, {0.82f, 0.8f}, {300, 110}, storyui::Loc(kTable, "button_details"),
        [control = lp::Ref<CSControlBlock>(control)] {
            if (control) control->OpenInfoPanel();
        },
        storyui::kSecondButton);

    lp::Ref<ButtonsEvent> buttonsRef(buttons);
    buttons->_backButton =
        storyui::Button(
            "BackButton", canvas, {0.25f, 0.07f}, {440, 140}, storyui::Loc(kTable, "button_back"),
            [buttonsRef] {
                if (buttonsRef) buttonsRef->PrevScene();
            },
            storyui::kSecondButton)
            ->GetComponent<lp::Button>();
    buttons->_nextButton = storyui::Button("NextButton", canvas, {0.75f, 0.07f}, {440, 140},
                                           storyui::Loc(kTable, "button_continue"),
                                           [buttonsRef] {
                                               if (buttonsRef) buttonsRef->NextScene();
                                           })
                               ->GetComponent<lp::Button>();

    // Fills references in all three components, so they must exist by now, and it has to come
    // before the sheet's arrows, which are placed in the content it returns.
    lp::GameObject* content = DetailSheet(info, control, detail);
    info->_rigthArrowInDetailPanel =
        storyui::Button("RigthArrow", content, {0.95f, 0.93f}, {100, 110}, ">", next);
    info->_leftArrowInDetailPanel =
        storyui::Button("LeftArrow", content, {0.05f, 0.93f}, {100, 110}, "<", prev);
}
