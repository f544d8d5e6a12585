/*
 * Builds the master-class panel and its cards in code. BuildMasterClassPanel puts the panel on the
 * shell's objects, and MakePanel gives it a template function that runs MakeCard for each card
 * asked for. MakeCard creates the card's objects, keeps them in a MasterClassUI and hands the same
 * timer, price and button objects to a MasterClassBtn, which brings the card to life. Names, level
 * lines and prices start empty, to be filled later. The isLearn flag follows the context down to
 * the cards and changes the arrow, the study press and the profile reference.
 */
#include "development/MasterClassPanelBuilder.h"

#include "core/AssetsActive.h"
#include "core/HomePanelRegistry.h"
#include "core/LearnGameLinks.h"
#include "core/LocalizeStringEvent.h"
#include "core/MoveContentPoint.h"
#include "core/UiKit.h"
#include "development/DevelopmentUi.h"
#include "development/EntryUpdateMasterClass.h"
#include "development/HelpMclass.h"
#include "development/MClassLoad.h"
#include "development/MClassOpenPanel.h"
#include "development/MasterClassBtn.h"
#include "development/MasterClassUI.h"
#include "development/UpdateTimerMc.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/PPPlayerEvents.h"

namespace {

// The localization table behind each LocalizedText made here; the keys, such as "study" or
// "in_study", are looked up in it.
constexpr const char* kTable = "MasterClassPanel";
constexpr lp::Color kGreen = lp::Color::FromRgb(0x5FC27E);
constexpr lp::Color kRed = lp::Color::FromRgb(0xE5484D);
constexpr lp::Color kFast = lp::Color::FromRgb(0x8E5BD8);
const std::string kTimerIcon = "HomeScene/MasterClassPanel/Timer";
const std::string kDiamondIcon = "HomeScene/Assets/diamonds";
// Used for the card's size and for the scroll step in ScrollerOf, so the two change together.
constexpr float kCardHeight = 440;
constexpr const char* kArrowFastLearnBtn = "ArrowFastLearnBtn";

// The level's name, its level line and its effects.
lp::GameObject* InfoBlock(const std::string& name, lp::GameObject* card, bool nextTo,
                          lp::Ref<AssetsActive>& assets) {
    lp::GameObject* block = uikit::Rect(name, card, {0.5f, 1.0f}, {760, 250}, {100, -135});
    uikit::Text("Label", block, {0.5f, 1.0f}, {740, 50}, "", 36, uikit::kLightText, {0, -30})
        ->SetAlignment(lp::TextAlign::MiddleLeft);
    lp::GameObject* level = uikit::Rect("LevelInfoBlock", block, {0.0f, 1.0f}, {400, 40}, {210, -85});
    uikit::Image("FullLevelProgressImage", level, {0.0f, 0.5f}, {24, 24}, kGreen, {12, 0})
        ->SetSprite(developmentui::kDot);
    // Sits on the same spot as the green dot and starts hidden; switching it on puts red over
    // green.
    lp::Image* red = uikit::Image("RedCircleImage", level, {0.0f, 0.5f}, {24, 24}, kRed, {12, 0});
    red->SetSprite(developmentui::kDot);
    red->gameObject()->SetActive(false);
    uikit::Text("LevelProgress", level, {0.0f, 0.5f}, {360, 40}, "", 28, uikit::kMutedText, {220, 0})
        ->SetAlignment(lp::TextAlign::MiddleLeft);
    AssetsActive* cost = BuildCostBlock(block, {0.5f, 1.0f}, {740, 50}, 26);
    // Moves the cost block down to -145, below the level line at -85; BuildCostBlock takes no
    // offset.
    cost->GetComponent<lp::RectTransform>()->Place({0.5f, 1.0f}, {740, 50}, {0, -145});
    // The cells are found by name, and one that the cost block does not have is skipped without a
    // sign.
    for (const char* cell : {"Money", "Time", "Live"})
        if (lp::GameObject* parent = cost->gameObject()->Find(cell))
            uikit::Image("Sign", parent, {0.0f, 0.5f}, {8, 40}, lp::Color::white(), {-8, 0});
    // Hands the cost block back through the reference, so each of the card's two info blocks fills
    // its own field of the MasterClassUI.
    assets = cost;
    // The extra row pairs the fixed "needs_previous" caption with an empty label for text set
    // later.
    if (nextTo) {
        lp::GameObject* description =
            uikit::Rect("DescriptionInfoBlock", block, {0.5f, 1.0f}, {740, 40}, {0, -210});
        uikit::LocalizedText("Caption", description, {0.0f, 0.5f}, {300, 40}, kTable, "needs_previous", 26,
                             kRed, {150, 0});
        uikit::Text("Label", description, {1.0f, 0.5f}, {440, 40}, "", 26, uikit::kLightText, {-220, 0})
            ->SetAlignment(lp::TextAlign::MiddleLeft);
    }
    return block;
}

// A button with a localized "Title" (and a "Price" with a diamond for fast learning).
lp::Button* CardButton(const std::string& name, lp::GameObject* card, lp::Vector2 position, const char* key,
                       lp::Color color, bool withPrice) {
    lp::GameObject* object = uikit::Image(name, card, {1.0f, 0.0f}, {260, 80}, color, position)->gameObject();
    auto* button = object->AddComponent<lp::Button>();
    // With a price the title narrows from 250 to 170 and moves 40 to the left, making room for the
    // number and the diamond at the right edge.
    uikit::LocalizedText("Title", object, {0.5f, 0.5f}, {withPrice ? 170.0f : 250.0f, 70}, kTable, key, 30,
                         uikit::kLightText, {withPrice ? -40.0f : 0.0f, 0});
    if (withPrice) {
        uikit::Text("Price", object, {1.0f, 0.5f}, {60, 70}, "", 30, uikit::kLightText, {-70, 0});
        auto* diamond = uikit::Image("Diamond", object, {1.0f, 0.5f}, {32, 32}, lp::Color::white(), {-22, 0});
        uikit::ShowPicture(diamond, kDiamondIcon);
    }
    return button;
}

MasterClassUI* MakeCard(lp::GameObject* parent, const std::string& name,
                        const lp::Ref<MClassOpenPanel>& panel, bool isLearn) {
    lp::GameObject* card =
        uikit::Image(name, parent, {0.5f, 1.0f}, {1000, kCardHeight}, uikit::kPanel)->gameObject();
    auto* ui = card->AddComponent<MasterClassUI>();
    ui->Icon = uikit::Image("Icon", card, {0.0f, 1.0f}, {150, 150}, lp::Color::white(), {100, -100});
    ui->ExpText = uikit::Text("ExpText", card, {0.0f, 1.0f}, {180, 40}, "", 28, kGreen, {100, -200});
    ui->InfoBlock = InfoBlock("InfoBlock", card, false, ui->AssetsBlock);
    // Both info blocks are built at the same place on the card, so this one starts hidden; whoever
    // shows it has to hide the other.
    ui->InfoBlockNextToMc = InfoBlock("InfoBlockNextToMc", card, true, ui->AssetsBlockNextToMc);
    ui->InfoBlockNextToMc->SetActive(false);
    ui->TimerIcon = uikit::Image("TimerIcon", card, {0.0f, 0.0f}, {36, 36}, lp::Color::white(), {50, 60});
    uikit::ShowPicture(ui->TimerIcon.get(), kTimerIcon);
    ui->TimerText =
        uikit::Text("TimerText", card, {0.0f, 0.0f}, {300, 40}, "", 28, uikit::kLightText, {230, 60});
    ui->TimerText->SetAlignment(lp::TextAlign::MiddleLeft);
    // The two buttons are 260 wide with positions 270 apart, which leaves a gap of 10; a wider
    // button needs new positions.
    ui->FastLearnBtn = CardButton("FastLearnBtn", card, {-420, 60}, "fast_learn", kFast, true);
    ui->StudyBtn = CardButton("StudyBtn", card, {-150, 60}, "study", uikit::kButton, false);
    lp::GameObject* study = ui->StudyBtn->gameObject();
    lp::Image* helpImage = uikit::Image("HelpStudyRedIcon", study, {1.0f, 1.0f}, {28, 28}, kRed, {-6, -6});
    helpImage->SetSprite(developmentui::kDot);
    lp::GameObject* help = helpImage->gameObject();
    help->SetActive(false);
    ui->HelpStudyRedIcon = help;
    // The guidance arrow over the study button.
    uikit::GuidanceArrow(HelpMclass::IndexArrowImageBlock, study, {0.5f, 1.0f}, {60, 60}, {0, 40});
    // Has the size and place of the study button and is made after it, so it covers the button
    // when shown. It starts hidden because a new card has no study state yet.
    lp::GameObject* state =
        uikit::Image("StudyStateBlock", card, {1.0f, 0.0f}, {260, 80}, uikit::kSecondButton, {-150, 60})
            ->gameObject();
    uikit::LocalizedText("Title", state, {0.5f, 0.5f}, {250, 70}, kTable, "in_study", 30);
    state->SetActive(false);
    ui->StudyStateBlock = state;

    if (isLearn) {
        // The tutorial's arrow at fast learning: there but unseen until the tutorial raises it.
        lp::Image* fastArrow = uikit::GuidanceArrow(kArrowFastLearnBtn, ui->FastLearnBtn->gameObject(),
                                                    {0.5f, 1.0f}, {60, 60}, {0, 40});
        fastArrow->gameObject()->SetActive(true);
        fastArrow->gameObject()->AddComponent<lp::CanvasGroup>()->SetAlpha(0.0f);
        // This listener comes on top of the one MasterClassBtn adds in its Start, so a tutorial
        // press both tells the tutorial and runs the normal study.
        ui->StudyBtn->onClick.AddListener([] { LearnGameLinks::Get().ClickStudyBtn(); });
    }

    // The references below must be set before this component's Start, which copies the panel and
    // profile into its logic object and hooks the two buttons. Start also reads the level id from
    // the card's name, so the name given to the template matters.
    auto* buttons = card->AddComponent<MasterClassBtn>();
    buttons->_mClassOpenPanel = panel;
    // The home screen's profile sheet opens after a fast learning; the tutorial's cards leave the
    // tutorial its own way on.
    if (!isLearn) buttons->_ppPlayerEvents = PPPlayerEvents::Instance();
    buttons->_timerText = ui->TimerText;
    buttons->_timerIcon = ui->TimerIcon;
    buttons->_fastLearnBtn = ui->FastLearnBtn;
    buttons->_studyBtn = ui->StudyBtn;
    // CardButton returns just the button, so the price text is found by its child name. Renaming
    // "Price" there would leave _fastBtnText unset, and the countdown would then skip the price.
    if (lp::GameObject* price = ui->FastLearnBtn->gameObject()->Find("Price"))
        buttons->_fastBtnText = price->GetComponent<lp::Text>();
    return ui;
}

// The list's scroller for the guidance: one card's height with the list's spacing per row.
MoveContentPoint* ScrollerOf(lp::GameObject* list) {
    auto* mover = list->GetComponent<MoveContentPoint>();
    // A scroller already on the list is reused, so a list does not end up with two.
    if (mover == nullptr) mover = list->AddComponent<MoveContentPoint>();
    const auto* column = list->GetComponent<lp::VerticalLayoutGroup>();
    // With a spacing of 20, for example, a row is 440 + 20 = 460; a list without a vertical layout
    // group counts as spacing 0.
    mover->rowStep = kCardHeight + (column ? column->spacing : 0);
    return mover;
}

// The panel on the shell with its cards' template (the tutorial's copy's cards bind its study
// button and carry its fast-learning arrow).
MClassOpenPanel* MakePanel(const HomePanelContext& context) {
    lp::GameObject* list = context.shell.list.get();
    auto* panel = context.shell.panel->AddComponent<MClassOpenPanel>();
    panel->_openMClass = context.shell.sheet;
    panel->_contentMClass = list;
    // The title is a child of the same list that is set as the cards' content, so code that walks
    // or clears the list's children meets it too.
    panel->_titleMasterClass = uikit::Text("TitleMasterClass", list, {0.5f, 1.0f}, {900, 70}, "", 44);
    lp::Ref<MClassOpenPanel> self = panel;
    // Copied out because the template outlives this call, and a captured reference to the context
    // could dangle by the time a card is made.
    const bool isLearn = context.isLearn;
    panel->_templateMasterClass = [self, isLearn](lp::GameObject* parent, const std::string& name) {
        return MakeCard(parent, name, self, isLearn);
    };
    return panel;
}

}  // namespace

void BuildMasterClassPanel(const HomePanelContext& context) {
    lp::GameObject* list = context.shell.list.get();
    lp::GameObject* panelObject = context.shell.panel.get();
    // Checked before anything is created, so a shell without its list or panel gets no services
    // either.
    if (list == nullptr || panelObject == nullptr) return;
    // The tutorial's copy is the panel alone, opened guided by the tutorial's skill copy; the
    // loaders, the guidance and the panel others reach are the home scene's.
    if (context.isLearn) {
        // Returning here leaves MClassOpenPanel::Instance as it was, so the tutorial's copy does
        // not replace the home scene's panel.
        MakePanel(context);
        return;
    }

    lp::GameObject::Create("MClassLoad")->AddComponent<MClassLoad>();
    lp::GameObject* services = lp::GameObject::Create("EntryUpdateMasterClass");
    // Kept in a variable because the panel does not exist yet; it is handed over further down.
    auto* entry = services->AddComponent<EntryUpdateMasterClass>();
    services->AddComponent<UpdateTimerMc>();

    MClassOpenPanel* panel = MakePanel(context);
    panel->_footerActivityBlock = context.home.footer;
    auto* help = panelObject->AddComponent<HelpMclass>();
    help->_parentMclassTemplate = list;
    // The guidance scrolls the same list that holds the cards, so both fields must point at one
    // object.
    help->_moveContentPoint = ScrollerOf(list);
    panel->_helpMclass = help;
    entry->_mClassOpenPanel = panel;
    // Set last, when the footer, guidance and entry are linked, so code that reaches the panel
    // through Instance finds it wired up.
    MClassOpenPanel::Instance = panel;
}
