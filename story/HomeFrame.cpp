#include "story/HomeFrame.h"

#include <algorithm>
#include <functional>
#include <map>

#include "core/CloseControllerToolltip.h"
#include "core/HomePanels.h"
#include "core/LocalizeStringEvent.h"
#include "core/OpenPopupAnimation.h"
#include "platform/scene/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/PPPlayerEvents.h"
#include "story/AssetControl.h"
#include "story/FooterActivityBlock.h"
#include "story/FooterAssetsBlock.h"
#include "story/HSButtonEvents.h"
#include "story/HSOpenTooltip.h"
#include "story/HSSetPhotoPerson.h"
#include "story/LocaleTooltip.h"
#include "story/SetAccessButtons.h"
#include "story/StoryUi.h"

namespace homeframe {

namespace {

constexpr lp::Color kFeature = lp::Color::FromRgb(0x34405A);
constexpr lp::Color kFooterBar = lp::Color::FromRgb(0x232A38);
constexpr lp::Color kCounter = lp::Color::FromRgb(0x2B3342);
constexpr lp::Color kLink = lp::Color::FromRgb(0x3C7BE0);
constexpr lp::Color kCover = lp::Color::FromRgb(0x12161E, 0.78f);
constexpr lp::Color kTooltip = lp::Color::FromRgb(0xF4F1E8);

constexpr float kFooterButton = 190;
constexpr float kRailButton = 150;

// A text that follows its string table entry in the current language.
LocalizeStringEvent* LocalizedText(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor,
                                   lp::Vector2 size, const std::string& table, const std::string& key,
                                   float fontSize, lp::Color color = storyui::kLightText) {
    lp::Text* text = storyui::Text(name, parent, anchor, size, "", fontSize, color);
    auto* loc = text->gameObject()->AddComponent<LocalizeStringEvent>();
    loc->SetEntry(table, key);
    return loc;
}

// A picture that lets touches through to its parent; nothing is drawn where the path has none.
lp::Image* Picture(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 size,
                   const std::string& path, lp::Vector2 position = {}) {
    lp::Image* image = storyui::Image(name, parent, anchor, size, lp::Color::clear(), position);
    image->SetRaycastTarget(false);
    if (storyui::ShowPicture(image, path)) image->SetColor(lp::Color::white());
    return image;
}

// A tooltip balloon above (or beside) a button: hidden, faded in by its opener.
lp::GameObject* Tooltip(const std::string& name, lp::GameObject* layer, lp::Vector2 anchor,
                        lp::Vector2 position, CloseControllerToolltip* tooltips) {
    lp::Image* balloon = storyui::Image(name, layer, anchor, {520, 150}, kTooltip, position);
    balloon->SetRaycastTarget(false);
    storyui::MakePopup(balloon->gameObject());
    tooltips->_allAnimatiomHomeScene.push_back(balloon->gameObject()->GetComponent<OpenPopupAnimation>());
    return balloon->gameObject();
}

void OpensTooltip(lp::GameObject* cover, lp::GameObject* tooltip) {
    auto* opener = cover->AddComponent<HSOpenTooltip>();
    opener->_tooltip = tooltip->GetComponent<OpenPopupAnimation>();
    cover->AddComponent<lp::Button>()->onClick.AddListener([opener = lp::Ref<HSOpenTooltip>(opener)] {
        if (opener) opener->OpenTooltip();
    });
}

// The lock and offline covers of a feature object; each tap on them opens a tooltip.
void Covers(lp::GameObject* feature, lp::GameObject* lockTooltip, lp::GameObject* offlineTooltip) {
    const lp::Vector2 size = feature->GetComponent<lp::RectTransform>()->sizeDelta();
    // The lock comes last: drawn above the offline cover and reached first by a tap, so a locked
    // feature tells its level also while offline.
    for (const char* name : {"NoConnectBg", "CloseBg"}) {
        lp::GameObject* cover = storyui::Image(name, feature, {0.5f, 0.5f}, size, kCover)->gameObject();
        const bool lock = std::string(name) == "CloseBg";
        Picture("Icon", cover, {0.5f, 0.5f}, size * 0.5f, kButtonPictures + (lock ? "lock" : "no_connect"));
        OpensTooltip(cover, lock ? lockTooltip : offlineTooltip);
        cover->SetActive(false);
    }
}

// The tooltip of a locked feature: the level it opens at.
lp::GameObject* LevelTooltip(const std::string& acronym, lp::GameObject* layer, lp::Vector2 anchor,
                             lp::Vector2 position, CloseControllerToolltip* tooltips) {
    lp::GameObject* tooltip = Tooltip("Tooltip_" + acronym, layer, anchor, position, tooltips);
    auto* loc = tooltip->AddComponent<LocalizeStringEvent>();
    loc->SetEntry(kSceneTable, "tooltip_opens_at_level");
    lp::Text* text = storyui::Text("Text", tooltip, {0.5f, 0.5f}, {480, 130}, "", 34, storyui::kDarkText);
    auto* level = tooltip->AddComponent<LocaleTooltip>();
    level->_localStringTooltip = loc;
    level->_textTooltip = text;
    level->_scene_acronym = acronym;
    return tooltip;
}

struct Opener {
    std::vector<const std::string*> panels;  // all must be in this build; none: never
    std::function<void()> open;
};

std::map<std::string, Opener> Openers(const FrameParts& parts) {
    const lp::Ref<FooterActivityBlock> footer(parts.footer);
    const lp::Ref<FooterAssetsBlock> rating(parts.rating);
    auto call = [footer](void (FooterActivityBlock::*operation)()) {
        return [footer, operation] {
            if (footer) (footer.get()->*operation)();
        };
    };
    using F = FooterActivityBlock;
    namespace N = HomePanelNames;
    return {
        {"scene_job", {{&N::VacanciesPanel, &N::JobPanel}, call(&F::OpenWorkPanel)}},
        {"scene_education", {{&N::EducationPanel}, call(&F::OpenEducationPanel)}},
        {"scene_quests", {{&N::QuestsPanel}, call(&F::OpenTargetPanel)}},
        {"scene_job_tasks", {{&N::TaskPanel}, call(&F::OpenTaskPanel)}},
        {"scene_iq_test", {{&N::IQTestPanel}, call(&F::OpenIQPanel)}},
        {"scene_achievements", {{&N::MainAchievementsPanel}, call(&F::OpenMainAchievementsPanel)}},
        {"scene_property", {{&N::PropertyPanel}, call(&F::OpenPropertyPanel)}},
        {"scene_budget", {{&N::BudgetPanel}, call(&F::OpenBudgetPanel)}},
        {"scene_rating",
         {{&N::RatingPanel},
          [rating] {
              if (rating) rating->OpenRatingPanel();
          }}},
        // Business and politics have no panel in this game.
        {"scene_business", {{}, {}}},
        {"scene_politics", {{}, {}}},
    };
}

bool InBuild(const Opener& opener, const FooterActivityBlock& footer) {
    if (opener.panels.empty()) return false;
    for (const std::string* panel : opener.panels)
        if (!footer.IsFilled(*panel)) return false;
    return true;
}

// One feature button: its picture and name, the covers, and the tooltip in the tooltip layer.
struct TooltipPlace {
    lp::Vector2 anchor;  // in the tooltip layer, which covers the canvas
    lp::Vector2 position;
};

lp::GameObject* Feature(const std::string& acronym, lp::GameObject* parent, lp::Vector2 anchor, float size,
                        lp::Vector2 position, const Opener& opener, bool inBuild,
                        lp::GameObject* tooltipLayer, const TooltipPlace& tooltipAt,
                        lp::GameObject* offlineTooltip, CloseControllerToolltip* tooltips) {
    lp::GameObject* button =
        storyui::Image(acronym, parent, anchor, {size, size}, kFeature, position)->gameObject();
    button->SetTag(acronym);
    Picture("Icon", button, {0.5f, 0.6f}, {size * 0.55f, size * 0.55f}, kButtonPictures + acronym);
    // Within the button: the longest caption ("Achievements") still fits the rail's size.
    LocalizedText("Label", button, {0.5f, 0.14f}, {size - 10, 50}, kPanelTable, acronym,
                  size > 160 ? 26.0f : 18.0f);
    if (opener.open) button->AddComponent<lp::Button>()->onClick.AddListener(opener.open);

    lp::GameObject* lockTooltip =
        LevelTooltip(acronym, tooltipLayer, tooltipAt.anchor, tooltipAt.position, tooltips);
    Covers(button, lockTooltip, offlineTooltip);
    // A feature not in this build stays hidden: the access overlays only find shown objects.
    button->SetActive(inBuild);
    return button;
}

struct Counter {
    const char* name;
    const char* picture;
    bool dynamic;
};

// A counter of the header: picture, "CountValue" and, for money and health, "DynamicCount".
lp::GameObject* CounterObject(const Counter& counter, lp::GameObject* parent, float x) {
    lp::GameObject* object =
        storyui::Image(counter.name, parent, {x, 0.5f}, {204, 150}, kCounter)->gameObject();
    Picture("Icon", object, {0.2f, 0.76f}, {52, 52}, std::string("HomeScene/Assets/") + counter.picture);
    storyui::Text("CountValue", object, {0.5f, 0.45f}, {196, 56}, "", 34);
    if (counter.dynamic) storyui::Text("DynamicCount", object, {0.5f, 0.16f}, {190, 40}, "", 26);
    return object;
}

// A "+" link on a counter, tagged with the feature it leads to.
lp::Button* Link(const std::string& name, const std::string& acronym, lp::GameObject* counter, bool inBuild,
                 lp::GameObject* tooltipLayer, lp::GameObject* offlineTooltip,
                 CloseControllerToolltip* tooltips) {
    lp::GameObject* link = storyui::Image(name, counter, {0.86f, 0.76f}, {56, 56}, kLink)->gameObject();
    link->SetTag(acronym);
    Picture("Icon", link, {0.5f, 0.5f}, {44, 44}, "HomeScene/Assets/plus");
    auto* button = link->AddComponent<lp::Button>();
    lp::GameObject* lockTooltip =
        LevelTooltip(acronym + "_" + name, tooltipLayer, {0.5f, 0.88f}, {0, -180}, tooltips);
    lockTooltip->GetComponent<LocaleTooltip>()->_scene_acronym = acronym;
    Covers(link, lockTooltip, offlineTooltip);
    link->SetActive(inBuild);
    return button;
}

}  // namespace

const std::vector<FeatureButton>& FeatureButtons() {
    static const std::vector<FeatureButton> buttons = {
        {"scene_job", true},       {"scene_education", true}, {"scene_quests", true},
        {"scene_job_tasks", true}, {"scene_iq_test", true},   {"scene_achievements", false},
        {"scene_property", false}, {"scene_budget", false},   {"scene_rating", false},
        {"scene_business", false}, {"scene_politics", false},
    };
    return buttons;
}

void BuildHomeFrame(lp::GameObject* canvas, const FrameParts& parts, lp::Ref<lp::GameObject>& menuBtnBurger,
                    lp::Ref<lp::GameObject>& menuBtnClose) {
    FooterActivityBlock& footer = *parts.footer;

    // The hero, full height in the middle of the screen.
    lp::Image* person =
        storyui::Image("PersonImage", canvas, {0.5f, 0.5f}, {720, 900}, lp::Color::clear(), {-60, 40});
    person->SetRaycastTarget(false);
    parts.portrait->_personImage = person;

    // The round icon at the top left opens the profile when it is in this build.
    lp::Image* icon = storyui::Image("CharacterIcon", canvas, {0.09f, 0.955f}, {150, 150}, kCounter);
    parts.portrait->_characterIconInPanel = icon;
    if (parts.profileInBuild) {
        auto* profile = icon->gameObject()->AddComponent<PPPlayerEvents>();
        icon->gameObject()->AddComponent<lp::Button>()->onClick.AddListener(
            [profile = lp::Ref<PPPlayerEvents>(profile)] {
                if (profile) profile->OpenProfilePlayerPanel();
            });
    }

    // The menu pair at the top right, shown in turn by the menu once it is in this build.
    for (const char* name : {"MenuBtnBurger", "MenuBtnClose"}) {
        lp::GameObject* button =
            storyui::Image(name, canvas, {0.91f, 0.955f}, {130, 130}, kCounter)->gameObject();
        const bool burger = std::string(name) == "MenuBtnBurger";
        Picture("Icon", button, {0.5f, 0.5f}, {80, 80},
                burger ? "HomeScene/Header/menu" : "HomeScene/Header/close");
        button->AddComponent<lp::Button>();
        button->SetActive(false);
        (burger ? menuBtnBurger : menuBtnClose) = button;
    }

    // Made now and moved to the end below, so the balloons draw over the buttons.
    lp::GameObject* tooltipLayer = lp::GameObject::Create("Tooltips", canvas);
    tooltipLayer->AddComponent<lp::RectTransform>()->Stretch();
    lp::GameObject* offlineTooltip =
        Tooltip("Tooltip_no_connection", tooltipLayer, {0.5f, 0.5f}, {0, 0}, parts.tooltips);
    LocalizedText("Text", offlineTooltip, {0.5f, 0.5f}, {480, 130}, kSceneTable, "tooltip_no_connection", 34,
                  storyui::kDarkText);

    // The counters, with the shop links on money and diamonds and the healing link on health.
    lp::GameObject* assets = storyui::Rect("Assets", canvas, {0.5f, 0.875f}, {1080, 160});
    const Counter counters[] = {{"Money", "money", true},
                                {"Diamonds", "diamonds", false},
                                {"Health", "health", true},
                                {"Time", "time", false},
                                {"IQ", "iq", false}};
    AssetControl& control = *parts.counters;
    lp::GameObject* objects[5];
    for (int i = 0; i < 5; ++i)
        objects[i] = CounterObject(counters[i], assets, 0.1f + 0.2f * static_cast<float>(i));
    control._moneyObj = objects[0];
    control._diamondsObj = objects[1];
    control._healthObj = objects[2];
    control._timeObj = objects[3];
    control._iqObj = objects[4];
    const bool shopInBuild = footer.IsFilled(HomePanelNames::ShopPanel);
    control._moneyLinkShopButton = Link("MoneyLink", "scene_shop", objects[0], shopInBuild, tooltipLayer,
                                        offlineTooltip, parts.tooltips);
    control._diamondsLinkShopButton = Link("DiamondsLink", "scene_shop", objects[1], shopInBuild,
                                           tooltipLayer, offlineTooltip, parts.tooltips);
    control._HealthLinkButton =
        Link("HealthLink", "scene_health", objects[2], footer.IsFilled(HomePanelNames::HealingPanel),
             tooltipLayer, offlineTooltip, parts.tooltips);
    parts.access->_shopNoConnectBg = objects[0]->Find("MoneyLink/NoConnectBg");

    // The footer bar with the main features, and the side rail with the others.
    lp::GameObject* bar =
        storyui::Image("Footer", canvas, {0.5f, 0}, {1080, 250}, kFooterBar, {0, 125})->gameObject();
    const auto openers = Openers(parts);
    int footerIndex = 0;
    int railIndex = 0;
    for (const FeatureButton& feature : FeatureButtons()) {
        const Opener& opener = openers.at(feature.acronym);
        const bool inBuild = InBuild(opener, footer);
        if (feature.inFooter) {
            // Above the button, kept on the screen at the ends of the bar.
            const float x = -432 + 216 * static_cast<float>(footerIndex++);
            const TooltipPlace above{{0.5f, 0}, {std::clamp(x, -270.0f, 270.0f), 125 + kFooterButton}};
            Feature(feature.acronym, bar, {0.5f, 0.5f}, kFooterButton, {x, 0}, opener, inBuild, tooltipLayer,
                    above, offlineTooltip, parts.tooltips);
        } else {
            // To the left of the button.
            const float y = 330 - 170 * static_cast<float>(railIndex++);
            const TooltipPlace left{{0.91f, 0.5f}, {-340, y}};
            Feature(feature.acronym, canvas, {0.91f, 0.5f}, kRailButton, {0, y}, opener, inBuild,
                    tooltipLayer, left, offlineTooltip, parts.tooltips);
        }
    }
    tooltipLayer->SetAsLastSibling();
}

}  // namespace homeframe
