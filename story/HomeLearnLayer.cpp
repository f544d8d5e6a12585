/*
 * Builds the objects of the home scene's tutorial and hands them to one SLGMonitoring, which keeps
 * references to them and receives the clicks. BuildHomeLearnLayer first creates that component and
 * a second FooterActivityBlock, then the overlay with the button copies, then the panel copies,
 * and last adds arrows to two of the real panels. Clicks on the copies go through guarded
 * references to SLGMonitoring and, for the work button, to the footer copy as well. The
 * highlighted buttons and arrows start hidden, since nothing here decides when a step begins.
 * MirrorBadge is the one part with work to do each frame.
 */
#include "story/HomeLearnLayer.h"

#include <string>

#include "core/BuyAnimationController.h"
#include "core/ControllerAnimationMoveElement.h"
#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "core/LocalizeStringEvent.h"
#include "core/MoveArrow.h"
#include "platform/scene/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "story/AssetControl.h"
#include "story/FooterActivityBlock.h"
#include "story/HSSetPhotoPerson.h"
#include "story/HomeFrame.h"
#include "story/SLGMonitoring.h"
#include "story/StoryUi.h"

namespace homelearn {
namespace {

constexpr lp::Color kOverlay = lp::Color::FromRgb(0x0B0E14, 0.0f);
constexpr lp::Color kHighlight = lp::Color::FromRgb(0x34405A);
constexpr lp::Color kHint = lp::Color::FromRgb(0xF4F1E8);
inline const std::string kTable = "LearnGame";
inline const std::string kArrowDown = "HomeScene/Learn/arrow_down";
inline const std::string kArrowUp = "HomeScene/Learn/arrow_up";

// The footer's work and quests buttons stand at these places of the screen (story/HomeFrame).
constexpr lp::Vector2 kWorkButton{-432, 125};
// Like kWorkButton, this is an offset from the bottom centre of the screen, so a button moved in
// the real footer has to be moved here too, or the copy no longer covers it.
constexpr lp::Vector2 kQuestsButton{0, 125};
constexpr float kFooterButton = 190;
// An anchor, given as fractions of the screen, not an offset like the two above. The player button
// and its arrow share it, so they stay together at any screen size.
constexpr lp::Vector2 kHeaderIcon{0.09f, 0.955f};

// A hidden bouncing arrow: the host shows and hides it, "Arrow" moves towards "EndPos".
lp::GameObject* Arrow(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor,
                      lp::Vector2 position, bool pointsUp, const std::string& hint = "",
                      float hintShift = 0) {
    lp::GameObject* host = storyui::Rect(name, parent, anchor, {120, 120}, position);
    lp::Image* picture = storyui::Image("Arrow", host, {0.5f, 0.5f}, {110, 110}, lp::Color::clear());
    // The picture starts clear and turns white when ShowPicture reports success; a picture that
    // can't be shown leaves nothing visible instead of a plain square.
    picture->SetRaycastTarget(false);
    if (storyui::ShowPicture(picture, pointsUp ? kArrowUp : kArrowDown))
        picture->SetColor(lp::Color::white());
    // The end point lies on the arrow's tail side: 40 below the middle for an arrow that points
    // up, 40 above for one that points down. The hint balloon goes 150 out on that same side, so
    // it doesn't cover the target.
    storyui::Rect("EndPos", host, {0.5f, 0.5f}, {1, 1}, {0, pointsUp ? -40.0f : 40.0f});
    auto* move = host->AddComponent<MoveArrow>();
    move->_moveObj = picture->gameObject();
    // Found by name among the host's children, so "EndPos" has to be created before this line.
    move->_endMovePosT = host->Find("EndPos");
    if (!hint.empty()) {
        lp::Image* balloon = storyui::Image("Hint", host, {0.5f, 0.5f}, {460, 110}, kHint,
                                            {hintShift, pointsUp ? -150.0f : 150.0f});
        balloon->SetRaycastTarget(false);
        storyui::LocalizedText("Text", balloon->gameObject(), {0.5f, 0.5f}, {440, 100}, 30, kTable, hint)
            ->gameObject()
            ->GetComponent<lp::Text>()
            ->SetColor(storyui::kDarkText);
    }
    host->SetActive(false);
    return host;
}

// A highlighted copy of a home button at the real one's place, with its picture and label.
lp::GameObject* ButtonCopy(const std::string& name, lp::GameObject* parent, lp::Vector2 position,
                           const std::string& acronym) {
    // The position counts from the bottom centre of the parent, which suits a parent stretched
    // over the screen. A caller with a smaller parent must place the copy again, as the work
    // button does.
    lp::Image* image =
        storyui::Image(name, parent, {0.5f, 0}, {kFooterButton, kFooterButton}, kHighlight, position);
    lp::Image* icon =
        storyui::Image("Icon", image->gameObject(), {0.5f, 0.6f}, {104, 104}, lp::Color::clear());
    icon->SetRaycastTarget(false);
    // The acronym picks both the picture and the label: "scene_job" shows
    // "HomeScene/OpenBtn/scene_job" and the text under the key "scene_job" in the home panel
    // table.
    if (storyui::ShowPicture(icon, homeframe::kButtonPictures + acronym)) icon->SetColor(lp::Color::white());
    storyui::LocalizedText("Label", image->gameObject(), {0.5f, 0.14f}, {206, 50}, 26, homeframe::kPanelTable,
                           acronym);
    return image->gameObject();
}

// The badge of a highlighted copy: the real button's badge ("MarkerQuests"/"Badge"/"Value", put
// on the button tagged with the feature's acronym) shown the same, at the same place, above the
// copy that covers the real one.
class MirrorBadge : public lp::Component {
 public:
    std::string _buttonTag;
    lp::Ref<lp::GameObject> _badge;
    lp::Ref<lp::Text> _value;

    // Follows the real badge by polling: finds it if needed, copies its visibility, then its
    // position and text. While the real badge is hidden or not found, the copy's badge is switched
    // off and the rest is skipped.
    void Update() override {
        if (!_badge) return;
        // The real badge is looked up once it exists, not searched for every frame.
        if (!_source) {
            // Tried again each frame until both the tagged button and its badge exist, so the home
            // buttons may be built after this layer. The text is looked up together with the
            // badge.
            lp::GameObject* button = lp::FindWithTag(_buttonTag);
            _source = button ? button->Find("MarkerQuests/Badge") : nullptr;
            lp::GameObject* value = _source ? _source->Find("Value") : nullptr;
            _sourceValue = value ? value->GetComponent<lp::Text>() : nullptr;
        }
        // activeInHierarchy also covers a real badge whose parent is hidden. The copy's own state
        // is compared through activeSelf, so SetActive is called just on a change.
        const bool shown = _source && _source->activeInHierarchy();
        if (_badge->activeSelf() != shown) _badge->SetActive(shown);
        if (!shown) return;
        // This is the scene position, not the anchored one, because the two badges have different
        // parents. It replaces the corner offset that CopyBadge gave.
        _badge->transform().SetPosition(_source->transform().position());
        if (_sourceValue && _value && _value->text() != _sourceValue->text())
            _value->SetText(_sourceValue->text());
    }

 private:
    lp::Ref<lp::GameObject> _source;
    lp::Ref<lp::Text> _sourceValue;
};

// The mirror sits on the copy and not on the badge: it switches the badge off, and has to keep
// updating afterwards to switch it on again.
void CopyBadge(lp::GameObject* copy, const std::string& acronym) {
    lp::GameObject* badge =
        storyui::Image("Badge", copy, {1.0f, 1.0f}, {44, 44}, uikit::kErrorText, {-10, -10})->gameObject();
    badge->GetComponent<lp::Image>()->SetRaycastTarget(false);
    auto* mirror = copy->AddComponent<MirrorBadge>();
    mirror->_buttonTag = acronym;
    mirror->_badge = badge;
    mirror->_value = storyui::Text("Value", badge, {0.5f, 0.5f}, {44, 44}, "", 24);
    badge->SetActive(false);
}

// Takes the object's button if it has one and adds one otherwise. The call joins the existing
// listeners and doesn't replace them, so calling this twice on one object makes both calls run.
template <class Call>
void OnClick(lp::GameObject* object, Call call) {
    auto* button = object->GetComponent<lp::Button>();
    if (button == nullptr) button = object->AddComponent<lp::Button>();
    button->onClick.AddListener(std::move(call));
}

// The overlay, the highlighted buttons and the profile arrow, in drawing order.
void BuildOverlay(lp::GameObject* canvas, SLGMonitoring* tutorial, FooterActivityBlock* footerCopy,
                  HSSetPhotoPerson* portrait) {
    // The click handlers outlive this function, so they hold a Ref and test it before use. A click
    // after the tutorial object is gone then does nothing.
    const lp::Ref<SLGMonitoring> self = tutorial;
    lp::GameObject* overlay = storyui::Rect("StepsLearnGame", canvas, {0.5f, 0.5f}, {0, 0});
    overlay->GetComponent<lp::RectTransform>()->Stretch();
    // Blocks the home screen while the tutorial leads.
    storyui::Image("Background", overlay, {0.5f, 0.5f}, {0, 0}, kOverlay)
        ->gameObject()
        ->GetComponent<lp::RectTransform>()
        ->Stretch();
    lp::GameObject* header = storyui::Rect("Header", overlay, {0.5f, 0.5f}, {0, 0});
    header->GetComponent<lp::RectTransform>()->Stretch();
    lp::Image* player = storyui::Image("Player", header, kHeaderIcon, {150, 150}, kHighlight);
    // The portrait component gets this image as well, so it can fill the tutorial's round icon
    // along with the real one.
    if (portrait) portrait->_characterIconInLearnPanel = player;
    OnClick(player->gameObject(), [self] {
        if (self) self->OpenProfile();
    });
    // The header is hidden separately from the overlay around it, so showing the overlay alone
    // doesn't bring up the player button.
    header->SetActive(false);
    lp::GameObject* start = storyui::Rect("StartAnimation", overlay, {0.5f, 0.5f}, {10, 10});
    overlay->SetActive(false);

    // A sibling of the overlay, not its child: it is created later and so draws above the touch
    // blocker, and it doesn't disappear when the overlay is hidden.
    lp::GameObject* buttons = storyui::Rect("HomeSceneBtns", canvas, {0.5f, 0.5f}, {0, 0});
    buttons->GetComponent<lp::RectTransform>()->Stretch();
    lp::GameObject* footer = storyui::Rect("Footer", buttons, {0.5f, 0.5f}, {0, 0});
    footer->GetComponent<lp::RectTransform>()->Stretch();
    lp::GameObject* activity = storyui::Rect("ActivityBlock", footer, {0.5f, 0.5f}, {0, 0});
    activity->GetComponent<lp::RectTransform>()->Stretch();
    lp::GameObject* work =
        storyui::Rect("Work", activity, {0.5f, 0}, {kFooterButton, kFooterButton}, kWorkButton);
    lp::GameObject* workButton = ButtonCopy("BtnActiveImage", work, {0, 0}, "scene_job");
    // "Work" already stands at the button's place, so the copy is centred inside it. With the
    // bottom anchor from ButtonCopy it would sit half a button, 95, too low.
    workButton->GetComponent<lp::RectTransform>()->Place({0.5f, 0.5f}, {kFooterButton, kFooterButton});
    const lp::Ref<FooterActivityBlock> footerRef = footerCopy;
    // The panel is opened first and the tutorial step runs after it, so the step finds the panel
    // already asked for.
    OnClick(workButton, [self, footerRef] {
        if (footerRef) footerRef->OpenWorkPanel();
        if (self) self->LogicOpenSLGJobOrVacancies();
    });
    work->SetActive(false);

    lp::GameObject* content = storyui::Rect("Content", buttons, {0.5f, 0.5f}, {0, 0});
    content->GetComponent<lp::RectTransform>()->Stretch();
    // With the work button at {-432, 125} the arrow stands at {-412, 315}. The hint is pushed 150
    // to the right because the button is near the left edge.
    Arrow("ArrowJob", content, {0.5f, 0}, {kWorkButton.x + 20, kWorkButton.y + 190}, false, "hint_job", 150);
    lp::GameObject* row = storyui::Rect("Buttons", content, {0.5f, 0.5f}, {0, 0});
    row->GetComponent<lp::RectTransform>()->Stretch();
    lp::GameObject* goals = ButtonCopy("Goals", row, kQuestsButton, "scene_quests");
    CopyBadge(goals, "scene_quests");
    OnClick(goals, [self] {
        if (self) self->LogicOpenTargetPanel();
    });
    goals->SetActive(false);
    Arrow("ArrowTargets", row, {0.5f, 0}, {kQuestsButton.x, kQuestsButton.y + 190}, false, "hint_quests");

    lp::GameObject* arrows = storyui::Rect("PanelArrows", canvas, {0.5f, 0.5f}, {0, 0});
    arrows->GetComponent<lp::RectTransform>()->Stretch();
    Arrow("ArrowProfile", arrows, kHeaderIcon, {40, -170}, true, "hint_profile", 170);

    tutorial->_stepsLearnGame = overlay;
    tutorial->_learnHeader = header;
    tutorial->_panelArrows = arrows;
    tutorial->_homeSceneBtns = buttons;
    tutorial->_startAnimation = start;
}

// The tutorial copies, under their own container so that a copy's builder finds the other copies.
void BuildCopies(const HomeSceneParts& home, SLGMonitoring* tutorial, FooterActivityBlock* footerCopy) {
    lp::GameObject* container = storyui::Canvas("LearnHomePanels", lp::Color::clear(), true);
    // This canvas sorts above the overlay and the home screen; a touchable background would take
    // the touches meant for them even while it is clear.
    container->Find("Background")->GetComponent<lp::Image>()->SetRaycastTarget(false);
    auto* canvas = container->GetComponent<lp::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kCopiesSortingOrder);

    // A copy of the parts with two fields redirected: shells looked up through learn come from the
    // tutorial's container, and builders get the footer copy. The caller's home stays unchanged.
    HomeSceneParts learn = home;
    learn.homePanels = container;
    learn.footer = footerCopy;
    const std::string* names[] = {&HomePanelNames::VacanciesPanel, &HomePanelNames::QuestsPanel,
                                  &HomePanelNames::ProfilePlayerPanel, &HomePanelNames::SkillPanel,
                                  &HomePanelNames::MasterClassPanel};
    for (const std::string* name : names) MakeHomePanelShell(container, *name);
    // Runs after the loop that makes the shells, so a builder can look up a panel that comes later
    // in the list. The final true marks the context as a tutorial copy.
    for (const std::string* name : names)
        HomePanelRegistry::Build(*name, HomePanelContext{learn.Shell(*name), learn, true});

    tutorial->_learnHomePanels = container;
    tutorial->_homePanels = home.homePanels;
    tutorial->_learnContentVacanciesPanel = learn.Shell(HomePanelNames::VacanciesPanel).list;
    // The list above belongs to the copy, but this sheet is the real panel's: it comes from home,
    // not learn.
    tutorial->_vacanciesSliderPanel = home.Shell(HomePanelNames::VacanciesPanel).sheet;
}

// The real go-to-work confirmation gets the tutorial's arrow when it has none.
void MarkGoToWorkModal(const HomeSceneParts& home, SLGMonitoring* tutorial) {
    // The panel itself stands in when the shell has no body. _homeModals is set even if the modal
    // isn't found and no arrow is added.
    const HomePanelShell vacancies = home.Shell(HomePanelNames::VacanciesPanel);
    tutorial->_homeModals = vacancies.body ? vacancies.body : vacancies.panel;
    lp::GameObject* modals = tutorial->_homeModals.get();
    lp::GameObject* modal = modals ? modals->Find("GoToWorkConfirmModal") : nullptr;
    // A modal that already has the arrow is left alone, so running this again adds no second one.
    if (modal == nullptr || modal->Find("Content/ArrowGoToJob")) return;
    lp::GameObject* content = modal->Find("Content");
    if (content == nullptr) {
        content = storyui::Rect("Content", modal, {0.5f, 0.5f}, {0, 0});
        content->GetComponent<lp::RectTransform>()->Stretch();
    }
    Arrow("ArrowGoToJob", content, {0.5f, 0}, {-160, 200}, false);
}

// The level-up sheet's arrows to the character's first lifestyle.
void BuildLevelUpArrows(const HomeSceneParts& home, SLGMonitoring* tutorial) {
    const HomePanelShell level = home.Shell(HomePanelNames::NewLevelPanel);
    lp::GameObject* body = level.body ? level.body.get() : level.panel.get();
    // Without a level-up panel the three arrow fields stay unset, so their users must allow for
    // that.
    if (body == nullptr) return;
    tutorial->_arrowInNewLevelPanelFood =
        Arrow("ArrowInNewLevelPanelFood", body, {0.5f, 0.5f}, {-300, 0}, false);
    tutorial->_arrowInNewLevelPanelTransport =
        Arrow("ArrowInNewLevelPanelTransport", body, {0.5f, 0.5f}, {0, 0}, false);
    tutorial->_arrowInNewLevelPanelHouse =
        Arrow("ArrowInNewLevelPanelHouse", body, {0.5f, 0.5f}, {300, 0}, false);
}

}  // namespace

// parts.home must be set, as it is read at once. The footer, portrait and bursts may be null: what
// depends on them is then skipped.
SLGMonitoring* BuildHomeLearnLayer(const LayerParts& parts) {
    const HomeSceneParts& home = *parts.home;
    auto* tutorial = lp::GameObject::Create("SLGMonitoring")->AddComponent<SLGMonitoring>();

    lp::GameObject* canvasObject = storyui::Canvas("LearnGameCanvas", lp::Color::clear());
    // The canvas's own background is switched off, since "StepsLearnGame" brings a blocker that
    // can be hidden with the overlay.
    canvasObject->Find("Background")->SetActive(false);
    auto* canvas = canvasObject->GetComponent<lp::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kOverlaySortingOrder);

    // The footer's copy: opens the real panels, keeps the tutorial's panels shown.
    lp::GameObject* footerObject = lp::GameObject::Create("LearnFooterActivityBlock");
    auto* footerCopy = footerObject->AddComponent<FooterActivityBlock>();
    footerCopy->_isLearnGame = true;
    if (parts.footer) {
        footerCopy->_homePanels = parts.footer->_homePanels;
        footerCopy->_progressPanel = parts.footer->_progressPanel;
        footerCopy->_progressWindow = parts.footer->_progressWindow;
        footerCopy->_progressBlock = parts.footer->_progressBlock;
        footerCopy->_changesActiveTaskView = parts.footer->_changesActiveTaskView;
        // The footer copy points at the real panels and takes over the real footer's IsFilled
        // answer for each. This has to be done before BuildCopies passes the footer copy to the
        // panel builders.
        for (const std::string* name : HomePanelNames::kAll)
            footerCopy->SetPanel(home.Shell(*name), parts.footer->IsFilled(*name));
    }

    BuildOverlay(canvasObject, tutorial, footerCopy, parts.portrait);
    BuildCopies(home, tutorial, footerCopy);
    MarkGoToWorkModal(home, tutorial);
    BuildLevelUpArrows(home, tutorial);
    if (parts.bursts) tutorial->_moneyAnimation = parts.bursts->_buyMoneyAnimation;
    tutorial->_endAnimationPosition = parts.moneyCounter;
    tutorial->_counters = parts.counters;
    tutorial->_menuButtons[0] = home.menuBtnBurger;
    tutorial->_menuButtons[1] = home.menuBtnClose;
    return tutorial;
}

}  // namespace homelearn
