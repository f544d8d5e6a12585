/*
 * Fills the healing sheet from top to bottom: a header with a help button, the current health,
 * then the package cards. It adds a HealthPanel to the shell's panel and hands it the texts, cards
 * and buttons it works with. Presses on money cards are wired here straight to
 * HealthPanel::AddHealth, while the diamond and advert buttons get their main action in
 * HealthPanel::Awake. Each card carries a HealthModel, which holds its prices and writes its
 * texts.
 */
#include "story/HealingPanelBuilder.h"

#include <string>

#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "core/RegVizitComponents.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "story/HealthPanel.h"
#include "story/HomeModals.h"
#include "story/HomeModalsUi.h"
#include "story/OpenHelp.h"
#include "story/StoryUi.h"

namespace {

constexpr const char* kTexts = "HealingPanel";
constexpr float kWidth = 1000;
constexpr lp::Color kPackage = lp::Color::FromRgb(0x34405A);

// At most one price is set per package. With both at 0 the card is built as the advert one.
struct Package {
    const char* name;
    int moneyPrice;
    int diamondPrice;
    int health;
};

// What the sheet sells: three money packages, one for diamonds, one for an advert.
constexpr Package kMoneyPackages[] = {
    {"MoneyPackage1", 1000, 0, 10},
    {"MoneyPackage2", 2200, 0, 25},
    {"MoneyPackage3", 4000, 0, 50},
};
constexpr Package kDiamondPackage = {"DiamondPackage", 0, 5, 100};
constexpr Package kAdsPackage = {"AdsPackage", 0, 0, 15};

// Builds one card and returns its model, from which the caller reaches the button to attach the
// press action. The amount and price texts are created empty, since HealthModel::WriteTexts fills
// them from the numbers stored here.
HealthModel* PackageCard(lp::GameObject* list, const Package& package, const char* currencyPicture) {
    lp::GameObject* card =
        storyui::Image(package.name, list, {0.5f, 1.0f}, {kWidth, 180}, kPackage)->gameObject();
    card->AddComponent<lp::Button>();
    auto* model = card->AddComponent<HealthModel>();
    model->MoneyPrice = package.moneyPrice;
    model->DiamondPrice = package.diamondPrice;
    model->AddHealthData = package.health;
    modalsui::Picture("Icon", card, {0.0f, 0.5f}, {120, 120}, "HomeModals/Healing/heart", {100, 0});
    lp::Text* amount =
        storyui::Text("AddHealth", card, {0.0f, 0.5f}, {300, 120}, "", 60, storyui::kMoney, {330, 0});
    amount->SetBold(true);
    model->_setHealth = amount;
    modalsui::Picture("Currency", card, {1.0f, 0.5f}, {90, 90}, currencyPicture, {-330, 0});
    // A priced card gives its text to the model. The advert card shows a localized caption instead
    // and leaves _currentPriceUI unset, so WriteTexts does not overwrite the caption.
    if (package.moneyPrice != 0 || package.diamondPrice != 0) {
        model->_currentPriceUI =
            storyui::Text("Price", card, {1.0f, 0.5f}, {240, 110}, "", 50, storyui::kLightText, {-150, 0});
    } else {
        uikit::LocalizedText("Price", card, {1.0f, 0.5f}, {240, 110}, kTexts, "watch_advert", 38,
                             storyui::kLightText, {-150, 0});
    }
    return model;
}

}  // namespace

void BuildHealingPanel(const HomePanelContext& context) {
    lp::GameObject* panelObject = context.shell.panel.get();
    lp::GameObject* list = context.shell.list.get();
    // Without a panel or a list nothing is built, not even the HealthPanel component.
    if (panelObject == nullptr || list == nullptr) return;
    auto* panel = panelObject->AddComponent<HealthPanel>();
    panel->HealingPanelSwiperWrapper = context.shell.sheet;
    panel->HomePanel = context.home.homePanels;
    panel->HealingPanel = context.shell.panel;
    const HomeModals& modals = HomeModals::Current();
    // Either of these may be unset: HealthPanel then searches the scene for the flash and uses the
    // registered popups.
    panel->_animationAddHealth = modals.alert;
    panel->_linkPopupNoPlayerResource = modals.missingResource;

    lp::GameObject* header = storyui::Rect("Header", list, {0.5f, 1.0f}, {kWidth, 130});
    uikit::LocalizedText("Title", header, {0.5f, 0.5f}, {760, 120}, kTexts, "healing_title", 56)
        ->GetComponent<lp::Text>()
        ->SetBold(true);
    lp::GameObject* help =
        storyui::Image("HelpBtn", header, {1.0f, 0.5f}, {100, 100}, storyui::kSecondButton, {-60, 0})
            ->gameObject();
    help->AddComponent<lp::Button>();
    storyui::Text("Label", help, {0.5f, 0.5f}, {100, 100}, "?", 50);
    auto* opener = help->AddComponent<OpenHelp>();
    opener->_helpModal = modals.helpModal;
    opener->_localizeStringEventLabel = modals.helpLabel;
    opener->_localizeStringEventText = modals.helpText;
    opener->_localizeTableLabel = kTexts;
    opener->_localizeKeyLabel = "healing_title";
    opener->_localizeKeyText = "help_healing";
    // The listener keeps its own copy of helpVisits, so it does not depend on the modals
    // reference, which is local to this function.
    opener->_regVizitHelpScene.AddListener([visits = modals.helpVisits] {
        if (visits) visits->scene_help_health();
    });
    help->GetComponent<lp::Button>()->onClick.AddListener([ref = lp::Ref<OpenHelp>(opener)] {
        if (ref) ref->OpenHelpModal();
    });

    lp::GameObject* current = storyui::Rect("CurrentHealth", list, {0.5f, 1.0f}, {kWidth, 120});
    modalsui::Picture("Icon", current, {0.5f, 0.5f}, {90, 90}, "HomeModals/Healing/heart", {-130, 0});
    panel->_helthPlayer =
        storyui::Text("Value", current, {0.5f, 0.5f}, {160, 110}, "", 56, storyui::kLightText, {0, 0});
    storyui::Text("Max", current, {0.5f, 0.5f}, {160, 110}, "/100", 44, storyui::kMutedText, {130, 0});

    // The press listeners below capture references and test them on each press, as the component
    // may be gone by then.
    lp::Ref<HealthPanel> self = panel;
    // The sheet is always built: its packages report the healing as they are pressed.
    auto* visits = panelObject->AddComponent<RegVizitProfile>();
    visits->_isNotUsing = true;
    lp::Ref<RegVizitProfile> visitsRef = visits;
    for (const Package& package : kMoneyPackages) {
        HealthModel* model = PackageCard(list, package, "HomeModals/Healing/coin");
        // HealthPanel has no fields for the money cards, so their purchase is attached here. The
        // visit is reported before AddHealth checks the balance, so a refused purchase is reported
        // too.
        model->GetComponent<lp::Button>()->onClick.AddListener(
            [self, visitsRef, ref = lp::Ref<HealthModel>(model)] {
                if (visitsRef) visitsRef->get_healthy_now();
                if (self && ref) self->AddHealth(*ref);
            });
    }
    HealthModel* diamonds = PackageCard(list, kDiamondPackage, "HomeModals/Healing/diamond");
    // HealthPanel::Awake reads these buttons to attach the confirmation and the advert, so they
    // must be set before it runs.
    panel->_diamondsHealthModel = diamonds;
    panel->_addHealthDiamonds = diamonds->GetComponent<lp::Button>();
    HealthModel* ads = PackageCard(list, kAdsPackage, "HomeModals/Healing/advert");
    panel->_adsModel = ads;
    panel->_adsButton = ads->GetComponent<lp::Button>();
    // Only the report is added here. Calling AddHealth as well would bypass the diamond
    // confirmation, and for the advert card it would do nothing, as a package without a price is
    // refused.
    for (HealthModel* other : {diamonds, ads})
        other->GetComponent<lp::Button>()->onClick.AddListener([visitsRef] {
            if (visitsRef) visitsRef->get_healthy_now();
        });
}
