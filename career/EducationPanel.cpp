/*
 * Builds the education screen in code. Small helpers make rects, pictures, labels and buttons, and
 * MakeItem and MakeCard assemble the profession items and program cards from them.
 * BuildEducationPanel creates the fixed parts, then gives the render block a factory for items;
 * each item in turn receives a factory for cards, so both are made only when those factories are
 * called. Components are joined by setting their fields here, and the button listeners hold Refs
 * that they test before use, since a target may be gone by the time of a press.
 */
#include "career/EducationPanel.h"

#include "career/CancelButtonEducation.h"
#include "career/EButtonStartLearnEvent.h"
#include "career/EPRenderProfessionBlock.h"
#include "career/EPSelectProfession.h"
#include "career/EducationCancelDataUpdate.h"
#include "career/EducationCards.h"
#include "career/EducationLogic.h"
#include "career/EducationOpenPanel.h"
#include "career/GoToEducationInWorkPanel.h"
#include "career/GoToEducationPanelConfirmModal.h"
#include "career/MarkerEducation.h"
#include "career/RenderEducationData.h"
#include "core/AssetsActive.h"
#include "core/HomePanelRegistry.h"
#include "core/IFooterActivityBlock.h"
#include "core/LocalizeStringEvent.h"
#include "core/OpenPopupAnimation.h"
#include "core/UiKit.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// Localization table for every fixed text entry set through Localized.
constexpr const char* kTable = "EducationPanel";
// The footer's education button (the home frame tags each feature button with its acronym).
constexpr const char* kEducationButtonTag = "scene_education";
const lp::Color kCard = lp::Color::FromRgb(0x2B3342);
const lp::Color kButton = lp::Color::FromRgb(0x3C7BE0);
const lp::Color kSecond = lp::Color::FromRgb(0x59627A);
// Popups stand out from the cards under them.
const lp::Color kPopup = lp::Color::FromRgb(0x3A4357);
constexpr const char* kTimerPicture = "HomeScene/EducationPanel/Timer";
constexpr const char* kArrowPicture = "HomeScene/EducationPanel/IndexArrow";

// Creates the object under its parent and places it. Positions are offsets from the anchor, so
// children anchored to the top edge use a negative y to lie inside the parent.
lp::GameObject* Rect(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 size,
                     lp::Vector2 position = {}) {
    lp::GameObject* object = lp::GameObject::Create(name, parent);
    object->AddComponent<lp::RectTransform>()->Place(anchor, size, position);
    return object;
}

lp::Image* Picture(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 size,
                   lp::Color color, lp::Vector2 position = {}) {
    auto* image = Rect(name, parent, anchor, size, position)->AddComponent<lp::Image>();
    // Only a colour is set here; callers that need an icon set the sprite on the returned image,
    // usually over white so that its own colours show.
    image->SetColor(color);
    return image;
}

lp::Text* Label(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 size,
                float font, lp::Vector2 position = {}) {
    auto* text = Rect(name, parent, anchor, size, position)->AddComponent<lp::Text>("");
    text->SetFontSize(font);
    // Labels ignore raycasts, so a press on a button's caption reaches the button beneath it.
    text->SetRaycastTarget(false);
    return text;
}

LocalizeStringEvent* Localized(lp::Text* text, const std::string& entry) {
    auto* localized = text->gameObject()->AddComponent<LocalizeStringEvent>();
    localized->SetTarget(text);
    // An empty entry leaves the text unbound, for lines such as the card title whose entry is not
    // known at build time.
    if (!entry.empty()) localized->SetEntry(kTable, entry);
    return localized;
}

// A button is a coloured picture with a centred caption of the same size. Pass `label` only when
// the caller must keep the caption, as the learn button does.
lp::Button* Press(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 size,
                  const std::string& entry, lp::Color color, lp::Vector2 position,
                  lp::Text** label = nullptr) {
    lp::GameObject* object = Picture(name, parent, anchor, size, color, position)->gameObject();
    auto* button = object->AddComponent<lp::Button>();
    lp::Text* text = Label("Label", object, {0.5f, 0.5f}, size, 30);
    Localized(text, entry);
    if (label) *label = text;
    return button;
}

EUISelectedProf* MakeItem(lp::GameObject* column, const std::string& name) {
    // Counted before the new item is added, so the first item gets index 0. The centres fall at y
    // -90, -260 and -430: items 150 high at a step of 170 leave a gap of 20.
    const int index = column->childCount();
    lp::GameObject* item = Rect(name, column, {0.5f, 1.0f}, {150, 150}, {0, -90.0f - 170.0f * index});
    auto* ui = item->AddComponent<EUISelectedProf>();
    ui->Avatar = Picture("Avatar", item, {0.5f, 0.5f}, {140, 140}, lp::Color::FromRgb(0x3A4357));
    lp::GameObject* selected = Picture("Selected", item, {0.5f, 0.0f}, {150, 8}, kButton)->gameObject();
    // The bar starts hidden, so a new item looks unselected until other code turns it on.
    selected->SetActive(false);
    ui->SelectedIcon = selected;
    // A dark cover over the whole item, also hidden at first. No field keeps it, so code that
    // wants it has to find it by the name "CloseBg"; renaming it would break such a lookup.
    Picture("CloseBg", item, {0.5f, 0.5f}, {150, 150}, lp::Color{0, 0, 0, 0.55f})
        ->gameObject()
        ->SetActive(false);
    auto* select = item->AddComponent<EPSelectProfession>();
    select->_euiSelectedProf = ui;
    lp::Ref<EPSelectProfession> self = select;
    // The button sits on the avatar, not on the item, so the avatar is what takes the press.
    ui->Avatar->gameObject()->AddComponent<lp::Button>()->onClick.AddListener([self] {
        if (self) self->SelectProfession(true);
    });
    return ui;
}

EductionTemplate* MakeCard(lp::GameObject* area, const std::string& name) {
    // The row comes from the number of children already in the area: centres at y -230, -670 and
    // -1110, with 20 between cards 420 high. Children left over from an earlier profession would
    // push new cards down.
    const int index = area->childCount();
    lp::GameObject* object =
        Picture(name, area, {0.5f, 1.0f}, {800, 420}, kCard, {0, -230.0f - 440.0f * index})->gameObject();
    auto* card = object->AddComponent<EductionTemplate>();
    auto* lines = object->AddComponent<EducationTemplateModel>();
    card->FacultyIconImage =
        Picture("FacultyIcon", object, {0.0f, 1.0f}, {110, 110}, lp::Color::white(), {80, -80});
    // Title and faculty name are created without text; whoever fills the card sets them.
    card->TitleLocalizeStringEvent =
        Localized(Label("Title", object, {0.5f, 1.0f}, {520, 50}, 36, {40, -50}), "");
    card->FacultyName = Label("FacultyName", object, {0.5f, 1.0f}, {520, 40}, 28, {40, -100});
    // The cost block: per resource the sign mark, the resource's icon and the value.
    auto& cost = card->AssetsActive;
    lp::GameObject* assets = Rect("AssetsActive", object, {0.5f, 1.0f}, {760, 60}, {0, -170});
    // Money and health are rates ("/min"): their cells are the wider ones.
    const auto cell = [&](const std::string& name, float left, float width, const std::string& icon,
                          lp::Image** mark) {
        // The mark is optional because EducationAssetsActive has no image field for IQ; that cell
        // passes null and gets an icon and a value only.
        if (mark)
            *mark =
                Picture(name + "Image", assets, {0.0f, 0.5f}, {12, 44}, lp::Color::white(), {left + 8, 0});
        lp::Image* picture =
            Picture(name + "Icon", assets, {0.0f, 0.5f}, {44, 44}, lp::Color::white(), {left + 42, 0});
        picture->SetSprite(icon);
        picture->SetRaycastTarget(false);
        // The first 70 units of a cell hold the mark and the icon. For money, left 0 and width 240
        // give a value 170 wide centred at 155, which covers 70 to 240 and ends at the next cell.
        const float valueWidth = width - 70;
        lp::Text* value =
            Label(name, assets, {0.0f, 0.5f}, {valueWidth, 50}, 28, {left + 70 + valueWidth / 2, 0});
        value->SetAlignment(lp::TextAlign::MiddleLeft);
        return value;
    };
    // One variable serves three cells, and each call overwrites it, so it must be copied to its
    // field before the next call.
    lp::Image* mark = nullptr;
    // Each left edge is the sum of the widths before it, and 240 + 140 + 240 + 140 fills the 760
    // of the block. Changing one width means moving the cells after it.
    cost.MoneyValue = cell("Money", 0, 240, AssetsActive::kMoneyIcon, &mark);
    cost.MoneyImage = mark;
    cost.FreeTimeValue = cell("FreeTime", 240, 140, AssetsActive::kTimeIcon, &mark);
    cost.FreeTimeImage = mark;
    cost.HealthValue = cell("Health", 380, 240, AssetsActive::kLiveIcon, &mark);
    cost.HealthImage = mark;
    cost.IQValue = cell("IQValue", 620, 140, AssetsActive::kIQIcon, nullptr);
    // The requirement lines, each after its mark and its title.
    Localized(Label("LevelTitle", object, {0.0f, 1.0f}, {200, 40}, 26, {160, -230}), "level_line")
        ->GetComponent<lp::Text>()
        ->SetAlignment(lp::TextAlign::MiddleLeft);
    // Localized returns the localization component, so the text is fetched back from the same
    // object to align it.
    Localized(Label("EducationTitle", object, {0.0f, 1.0f}, {200, 40}, 26, {160, -280}), "education_line")
        ->GetComponent<lp::Text>()
        ->SetAlignment(lp::TextAlign::MiddleLeft);
    // The title, 200 wide and centred at 160, ends at 260; this line, 500 wide and centred at 510,
    // starts there.
    lines->LevelProgress = Label("LevelProgress", object, {0.0f, 1.0f}, {500, 40}, 26, {510, -230});
    lines->LevelProgress->SetAlignment(lp::TextAlign::MiddleLeft);
    lines->FullLevelProgressImage =
        Picture("FullLevel", object, {0.0f, 1.0f}, {24, 24}, lp::Color::FromRgb(0x5FC27E), {40, -230})
            ->gameObject();
    // Lies exactly over the green level mark, so the code that fills the card has to choose which
    // of the two is active. The education marks below are paired the same way.
    lines->RedCircle =
        Picture("RedCircle", object, {0.0f, 1.0f}, {24, 24}, lp::Color::FromRgb(0xE5484D), {40, -230})
            ->gameObject();
    lp::Text* educationLine = Label("EducationProgress", object, {0.0f, 1.0f}, {500, 40}, 26, {510, -280});
    educationLine->SetAlignment(lp::TextAlign::MiddleLeft);
    // The entry stays open because this line's text depends on the program.
    lines->EducationProgress = Localized(educationLine, "");
    lines->FullEProgressImage =
        Picture("FullEducation", object, {0.0f, 1.0f}, {24, 24}, lp::Color::FromRgb(0x5FC27E), {40, -280})
            ->gameObject();
    lines->NotStudyNextToEducation =
        Picture("NoEducation", object, {0.0f, 1.0f}, {24, 24}, lp::Color::FromRgb(0xE5484D), {40, -280})
            ->gameObject();
    card->TimerImage = Picture("TimerImage", object, {0.0f, 0.0f}, {44, 44}, lp::Color::white(), {50, 50});
    card->TimerImage->SetSprite(kTimerPicture);
    card->TimerText = Label("TimerText", object, {0.0f, 0.0f}, {300, 40}, 28, {240, 50});
    card->TimerText->SetAlignment(lp::TextAlign::MiddleLeft);
    // Press returns the button, so the caption comes back through this pointer and is then kept by
    // the card.
    lp::Text* learnLabel = nullptr;
    card->LearnButton =
        Press("LearnButton", object, {1.0f, 0.0f}, {220, 70}, "learn", kButton, {-130, 50}, &learnLabel);
    card->LearnButtonLabel = learnLabel;
    // Centred at -360 and 200 wide, it ends 20 units left of the learn button, so both can be
    // shown together.
    card->CanselLearnButton =
        Press("CanselLearnButton", object, {1.0f, 0.0f}, {200, 70}, "cancel", kSecond, {-360, 50});
    // Takes the same place as the learn button, as do the in-training and learned blocks below.
    // The four are alternatives: showing two at once would stack them.
    card->SpeedUpButton =
        Press("SpeedUpButton", object, {1.0f, 0.0f}, {220, 70}, "speed_up", kButton, {-130, 50});
    // The guidance arrow above the learn button.
    lp::GameObject* helpBtn = Rect("Helpbtn", object, {1.0f, 0.0f}, {60, 60}, {-130, 120});
    // The arrow's lower edge is at 90 and the button's upper edge at 85, so it hovers 5 units
    // clear of the button.
    lp::Image* arrow = Picture("IndexArrowImageBlock", helpBtn, {0.5f, 0.5f}, {60, 60}, lp::Color::white());
    arrow->SetSprite(kArrowPicture);
    arrow->SetRaycastTarget(false);
    // Only the arrow is switched off; its holder "Helpbtn" stays active, so the guidance can be
    // shown by enabling this one child.
    arrow->gameObject()->SetActive(false);
    lp::GameObject* inTraining =
        Picture("InTrainingButton", object, {1.0f, 0.0f}, {220, 70}, kSecond, {-130, 50})->gameObject();
    Localized(Label("Label", inTraining, {0.5f, 0.5f}, {220, 70}, 28), "in_training");
    card->InTrainingButton = inTraining;
    lp::GameObject* learned =
        Picture("LearnedBlock", object, {1.0f, 0.0f}, {220, 70}, lp::Color::FromRgb(0x5FC27E), {-130, 50})
            ->gameObject();
    Localized(Label("Label", learned, {0.5f, 0.5f}, {220, 70}, 28), "learned");
    card->LearnedBlock = learned;
    card->EButtonStartLearn = object->AddComponent<EButtonStartLearnEvent>();
    // The two components refer to each other: the card keeps the start component, which reaches
    // the card's parts through _ui.
    card->EButtonStartLearn->_ui = card;
    return card;
}

// The popup that says a vacancy needs an education, with the way to the education screen.
void BuildNoEducationPopup(lp::GameObject* parent, const lp::Ref<IFooterActivityBlock>& footer,
                           GoToEducationInWorkPanel* goTo) {
    lp::GameObject* popup =
        Picture("NoEducationConfirmModal", parent, {0.5f, 0.5f}, {800, 560}, kPopup)->gameObject();
    // Must run before the lookup on the next line, as nothing else here gives the popup its
    // OpenPopupAnimation.
    uikit::MakeModal(popup);
    auto* fade = popup->GetComponent<OpenPopupAnimation>();
    Localized(Label("Text", popup, {0.5f, 1.0f}, {740, 100}, 32, {0, -70}), "no_education_text");
    auto* render = popup->AddComponent<RenderEducationData>();
    render->_goToNoEducationConfirmModal = fade;
    render->_facultyIconImage =
        Picture("FacultyIcon", popup, {0.5f, 0.5f}, {160, 160}, lp::Color::white(), {0, 40});
    render->_facultyNameBlock = Label("FacultyName", popup, {0.5f, 0.5f}, {740, 50}, 32, {0, -80});
    // Carries both halves of the way out: the footer and the selector of the education screen. The
    // render component gets it too, through _goToEducationPanel.
    auto* goToPanel = popup->AddComponent<GoToEducationPanelConfirmModal>();
    goToPanel->_goToPanel = footer;
    goToPanel->_goToEducationInWorkPanel = goTo;
    render->_goToEducationPanel = goToPanel;
    lp::Ref<OpenPopupAnimation> fadeRef = fade;
    lp::Ref<GoToEducationPanelConfirmModal> goToRef = goToPanel;
    Press("GoToEducationButton", popup, {0.5f, 0.0f}, {280, 80}, "go_to_education", kButton, {-160, 70})
        ->onClick.AddListener([fadeRef, goToRef] {
            // The popup starts to close before the education screen is asked to open, and each
            // target is tested separately, so losing one does not stop the other.
            if (fadeRef) fadeRef->Close(0.5f);
            if (goToRef) goToRef->OpenEducationData();
        });
    Press("CloseButton", popup, {0.5f, 0.0f}, {280, 80}, "no_education_close", kSecond, {160, 70})
        ->onClick.AddListener([fadeRef] {
            if (fadeRef) fadeRef->Close(0.5f);
        });
}

}  // namespace

void BuildEducationPanel(const HomePanelContext& context) {
    lp::GameObject* list = context.shell.list.get();
    // Tested before anything is created, so an early return leaves no stray objects in the scene.
    if (list == nullptr || context.isLearn) return;

    // The countdown owner outlives the scene; the first home scene's copy stays.
    lp::GameObject* logicObject = lp::GameObject::Create("EducationLogic");
    // Created without a parent, so it does not go away with the panel's objects.
    logicObject->AddComponent<EducationLogic>();

    // Prefers the common home parent over this panel's list, so that what hangs on it does not
    // depend on the education screen being open.
    lp::GameObject* always = context.home.homePanels ? context.home.homePanels.get() : list;
    lp::GameObject::Create("EducationCancelDataUpdate", always)->AddComponent<EducationCancelDataUpdate>();

    auto* header = Localized(Label("ProfessionName", list, {0.5f, 1.0f}, {900, 60}, 40, {0, -40}), "");
    // The list stacks its rows: the professions and their cards share one row, side by side.
    lp::GameObject* row = Rect("EducationContent", list, {0.5f, 1.0f}, {1000, 1360});
    // Positions are centres: 85 is half of 170 and -680 half of 1360, so the column fills x 0 to
    // 170. The card area, 820 wide from the right edge, fills 180 to 1000 and leaves a gap of 10.
    lp::GameObject* column = Rect("ProfessionContent", row, {0.0f, 1.0f}, {170, 1360}, {85, -680});
    lp::GameObject* cards = Rect("FacultyContent", row, {1.0f, 1.0f}, {820, 1360}, {-410, -680});

    // The cancel confirmation.
    // Over the sheet, not in its list.
    lp::GameObject* popupParent = context.shell.body ? context.shell.body.get() : list;
    lp::GameObject* popup =
        Picture("CancelLearnPopup", popupParent, {0.5f, 0.5f}, {800, 360}, kPopup)->gameObject();
    uikit::MakeModal(popup);
    auto* fade = popup->GetComponent<OpenPopupAnimation>();
    Localized(Label("Text", popup, {0.5f, 1.0f}, {740, 120}, 32, {0, -90}), "cancel_confirm");
    auto* cancel = popup->AddComponent<CancelButtonEducation>();
    cancel->_cancelLearn = fade;
    cancel->_cancelLearnBtn =
        Press("ConfirmButton", popup, {0.5f, 0.0f}, {280, 80}, "cancel_yes", kButton, {-160, 70});
    lp::Ref<OpenPopupAnimation> fadeRef = fade;
    // This listener only closes the popup; the component above holds the button as well as the
    // popup.
    cancel->_cancelLearnBtn->onClick.AddListener([fadeRef] {
        if (fadeRef) fadeRef->Close(0.5f);
    });
    Press("CloseButton", popup, {0.5f, 0.0f}, {280, 80}, "cancel_no", kSecond, {160, 70})
        ->onClick.AddListener([fadeRef] {
            if (fadeRef) fadeRef->Close(0.5f);
        });

    auto* block = list->AddComponent<EPRenderProfessionBlock>();
    block->_eductionContent = column;
    // The factory is stored and runs after this function has returned, so it captures Refs by
    // value; capturing the locals by reference would leave them dangling.
    lp::Ref<lp::GameObject> cardsRef = cards, columnRef = column;
    lp::Ref<LocalizeStringEvent> headerRef = header;
    lp::Ref<CancelButtonEducation> cancelRef = cancel;
    block->_professionTemplate = [cardsRef, columnRef, headerRef, cancelRef](lp::GameObject* parent,
                                                                             const std::string& name) {
        EUISelectedProf* item = MakeItem(parent, name);
        // MakeItem adds this component to every item, so the result needs no null test.
        auto* select = item->gameObject()->GetComponent<EPSelectProfession>();
        // All items share one column, card area, header and cancel popup; MakeItem does not know
        // them, so they are set here.
        select->_professionContent = columnRef;
        select->_companyContent = cardsRef;
        select->_nameSelectProfession = headerRef;
        select->_cancelButtonEducation = cancelRef;
        select->_facultyTemplate = [](lp::GameObject* area, const std::string& cardName) {
            return MakeCard(area, cardName);
        };
        return item;
    };

    // The footer badge; it finds the footer's education button when it wakes.
    if (context.home.footer) {
        lp::GameObject* badge = Picture("MarkerEducation", context.home.footer->gameObject(), {1.0f, 1.0f},
                                        {44, 44}, lp::Color::FromRgb(0xE5484D), {-10, -10})
                                    ->gameObject();
        auto* marker = badge->AddComponent<MarkerEducation>();
        marker->_buttonTag = kEducationButtonTag;
        marker->MainMarker = Rect("Badge", badge, {0.5f, 0.5f}, {44, 44});
        marker->_changesEducation = Label("Count", marker->MainMarker.get(), {0.5f, 0.5f}, {44, 44}, 24);
    }

    // The panel opens on the running or the suggested profession.
    auto* goTo = list->AddComponent<GoToEducationInWorkPanel>();
    goTo->_positionContent = column;
    goTo->_selectedContent = cards;
    // Goes on the shell's panel object, whose enabling triggers the choice of a profession.
    // Without a panel it is left out and the rest still works.
    if (context.shell.panel) context.shell.panel->AddComponent<EducationOpenPanel>()->_goToEducation = goTo;

    // Comes last because it needs the selector made above. Its parent is the common one, so a
    // vacancy can show it while the education screen is closed.
    BuildNoEducationPopup(always, context.home.footer, goTo);
}
