/*
 * Builds the home scene in code and wires its components to one another through their public
 * fields. BuildHomeScene runs the steps in a fixed order: controllers, level bar, footer and
 * counters, shared modals, panels, links between them, the frame, the tutorial, the menu and
 * finally the life-end cover. HomeSceneParts carries the finished pieces to the builders that
 * features registered, while FrameParts gathers the controllers for the frame. The footer records
 * which panels were filled, and later steps ask it. The HomeScene component itself only handles
 * the opening: default profession, resume scene, visit report, server poll and music.
 */
#include "story/HomeScene.h"

#include "core/AudioManager.h"
#include "core/CatalogueCache.h"
#include "core/CloseControllerToolltip.h"
#include "core/ControllerAnimationMoveElement.h"
#include "core/FeatureLinks.h"
#include "core/Global.h"
#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "core/OpenPopupAnimation.h"
#include "core/PlayerPrefsSafe.h"
#include "core/RewardBursts.h"
#include "core/SliderPanel.h"
#include "core/SoundConst.h"
#include "platform/scene/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Spawn.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/AssetCalculation.h"
#include "player/ChangesActiveTaskView.h"
#include "player/HandlerOpenAssetsBlock.h"
#include "player/LoadCharacterLevel.h"
#include "player/OpenShop.h"
#include "player/PlayerConst.h"
#include "player/ProgressPanel.h"
#include "player/UserSideOperationController.h"
#include "player/ViewPLayerLevel.h"
#include "story/AssetControl.h"
#include "story/CheckMoveSceneGameOver.h"
#include "story/FooterActivityBlock.h"
#include "story/FooterAssetsBlock.h"
#include "story/HSButtonEvents.h"
#include "story/HSSetPhotoPerson.h"
#include "story/HealthPanel.h"
#include "story/HomeFrame.h"
#include "story/HomeLearnLayer.h"
#include "story/HomeModals.h"
#include "story/LoadButtonsStatuses.h"
#include "story/SetAccessButtons.h"
#include "story/StoryUi.h"

namespace {

constexpr lp::Color kBarBack = lp::Color::FromRgb(0x3A4252);
constexpr lp::Color kBarFill = lp::Color::FromRgb(0x5FC27E);

// The life-end check with its cover, in front of every panel until the assets are loaded.
void BuildLifeEndCheck() {
    lp::GameObject* cover = storyui::Canvas("LoadingCanvas");
    auto* canvas = cover->GetComponent<lp::Canvas>();
    // Order 100 puts the cover above the home panels' canvas, which BuildHomePanels sorts at 20.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(100);
    storyui::Text("Loading", cover, {0.5f, 0.5f}, {800, 120}, "…", 80, storyui::kMutedText);
    auto* check = lp::GameObject::Create("CheckMoveSceneGameOver")->AddComponent<CheckMoveSceneGameOver>();
    // The check receives the cover by this handle; nothing in this function takes it down.
    check->_loadingCanvas = cover;
}

// The level bar at the top of the screen: a fill toward the next level with the level number.
void BuildLevelBar(lp::GameObject* canvas) {
    lp::GameObject* bar = lp::GameObject::Create("LevelPlayer", canvas);
    // Anchored to the middle of the top edge, then moved 80 units down from it.
    bar->AddComponent<lp::RectTransform>()->Place({0.5f, 1.0f}, {600, 60}, {0, -80});
    bar->AddComponent<lp::Image>()->SetColor(kBarBack);
    auto* view = bar->AddComponent<ViewPLayerLevel>();

    lp::GameObject* fill = lp::GameObject::Create("SliderLevel", bar);
    fill->AddComponent<lp::RectTransform>()->Stretch();
    auto* slider = fill->AddComponent<lp::Image>();
    slider->SetColor(kBarFill);
    // With a horizontal fill the amount is the visible share of the width: 0 draws nothing, 0.5
    // would draw half. The bar starts empty and the view gets the image to drive.
    slider->SetFillMethod(lp::FillMethod::Horizontal);
    slider->SetFillAmount(0);
    view->sliderLevel = slider;

    lp::GameObject* number = lp::GameObject::Create("LevelText", bar);
    number->AddComponent<lp::RectTransform>()->Stretch();
    auto* text = number->AddComponent<lp::Text>();
    // The number covers the whole bar, so it must not catch touches.
    text->SetRaycastTarget(false);
    view->_levelPlayer = text;
}

// The self-development progress popup, hidden; its feature fills it.
ProgressPanel* BuildProgressPanel(lp::GameObject* container, FooterActivityBlock* footer) {
    lp::GameObject* object = storyui::Rect("ProgressPanel", container, {0.5f, 0.5f}, {1000, 1200});
    storyui::MakePopup(object);
    auto* panel = object->AddComponent<ProgressPanel>();
    panel->_popup = object->GetComponent<OpenPopupAnimation>();
    // The footer holds the panel and both inner containers; BuildHomeScene later copies the panel
    // handle from it to the counters.
    footer->_progressPanel = panel;
    footer->_progressWindow = storyui::Rect("ProgressWindow", object, {0.5f, 0.5f}, {1000, 1200});
    footer->_progressBlock = storyui::Rect("ProgressBlock", object, {0.5f, 0.5f}, {1000, 1200});
    object->SetActive(false);
    return panel;
}

// The container of the home panels with one shell per footer panel, each filled by the builder
// its feature registered; the footer and the shop and level-up openers learn which are filled.
void BuildHomePanels(HomeSceneParts& parts, FooterActivityBlock* footer, HSButtonEvents* buttonEvents,
                     FooterAssetsBlock* rating) {
    lp::GameObject* container = storyui::Canvas("HomePanels", lp::Color::clear(), true);
    // The background is clear but still an image: as a raycast target it would catch touches meant
    // for the home screen beneath this canvas.
    container->Find("Background")->GetComponent<lp::Image>()->SetRaycastTarget(false);
    auto* canvas = container->GetComponent<lp::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(20);
    container->AddComponent<HomePanels>();
    // The footer, the button events and the rating block share this one container, so all three
    // act on the same object.
    footer->_homePanels = container;
    buttonEvents->_homePanels = container;
    rating->_homePanels = container;

    // The parts are filled in before the builders run, because each builder gets them through its
    // context.
    parts.footer = footer;
    parts.buttonEvents = buttonEvents;
    parts.homePanels = container;
    // Two passes over the names: every shell, and the progress panel too, exists before the first
    // builder runs. A builder can therefore reach a panel that comes later in the list; with a
    // single pass it would find no shell there.
    for (const std::string* name : HomePanelNames::kAll) MakeHomePanelShell(container, *name);
    ProgressPanel* progress = BuildProgressPanel(container, footer);
    parts.progressPanel = progress->gameObject();
    for (const std::string* name : HomePanelNames::kAll) {
        HomePanelContext context{parts.Shell(*name), parts, false};
        // The result says whether the feature filled its shell. It goes to the footer together
        // with the shell, and the IsFilled calls below depend on it.
        const bool filled = HomePanelRegistry::Build(*name, context);
        footer->SetPanel(context.shell, filled);
    }
    // The progress panel has no shell of its own, so its builder gets an empty one and works
    // through the parts. The result is not used.
    HomePanelRegistry::Build(HomePanelNames::ProgressPanel, HomePanelContext{{}, parts, false});

    // The openers take their panel, sheet and filled flag only now, since IsFilled has an answer
    // for a panel only after the loop has passed it to SetPanel.
    const HomePanelShell shop = parts.Shell(HomePanelNames::ShopPanel);
    buttonEvents->_shopPanel = shop.panel;
    buttonEvents->_shopPanelSwiperWrapper = shop.sheet;
    buttonEvents->_isShopInBuild = footer->IsFilled(HomePanelNames::ShopPanel);
    const HomePanelShell newLevel = parts.Shell(HomePanelNames::NewLevelPanel);
    buttonEvents->_newLevelPanel = newLevel.panel;
    buttonEvents->_newLevelPanelSwiperWrapper = newLevel.sheet;
    buttonEvents->_isNewLevelInBuild = footer->IsFilled(HomePanelNames::NewLevelPanel);
    const HomePanelShell ratingShell = parts.Shell(HomePanelNames::RatingPanel);
    rating->_ratingPanel = ratingShell.panel;
    rating->_ratingPanelSwiperWrapper = ratingShell.sheet;
    rating->_isRatingInBuild = footer->IsFilled(HomePanelNames::RatingPanel);
}

// The counters' shop and healing links: the shop through its opener, healing by its sheet.
void LinkCounters(AssetControl& counters, const HomeSceneParts& parts) {
    // The links run long after this function has returned, so they capture copies of the handles,
    // not references to its locals, and test them at each call.
    const lp::Ref<IHSButtonEvents> events = parts.buttonEvents;
    // The shop links open the counter's own tab.
    const lp::Ref<OpenShop> shop = HomeModals::Current().openShop;
    // Without the shared opener the link falls back to the button events, which open the shop
    // without naming a tab. With neither handle the tap does nothing.
    counters._openMoneyPanel = [shop, events] {
        if (shop)
            shop->OpenMoneyPanel();
        else if (events)
            events->OpenShopPanel();
    };
    counters._openDiamondsPanel = [shop, events] {
        if (shop)
            shop->OpenDiamondsPanel();
        else if (events)
            events->OpenShopPanel();
    };
    // Closing goes through the button events in both cases, also when the shared opener showed the
    // shop.
    counters._closeShop = [events] {
        if (events) events->ClosePanel();
    };
    counters._openShopObject = parts.Shell(HomePanelNames::ShopPanel).panel;
    const HomePanelShell healing = parts.Shell(HomePanelNames::HealingPanel);
    counters._healthPanelObject = healing.panel;
    // Looked up once, here, so the healing panel's builder must have run already. A HealthPanel
    // added later would go unnoticed and the links would keep using the bare sheet.
    const lp::Ref<HealthPanel> panel = healing.panel ? healing.panel->GetComponent<HealthPanel>() : nullptr;
    // A HealthPanel takes over the whole opening. Without one the shell is opened by hand: the
    // panel object is activated first, then its sheet slides in.
    counters._openHealthPanel = [healing, panel] {
        if (panel) {
            panel->OpenHealthPanel();
            return;
        }
        if (healing.panel) healing.panel->SetActive(true);
        if (healing.sheet) healing.sheet->OpenPanel();
    };
    // The counterpart of the opening link: without a HealthPanel only the sheet is told to close,
    // and the panel object's active state is not touched here.
    counters._closeHealthPanel = [healing, panel] {
        if (panel) {
            panel->CloseHealthPanel();
            return;
        }
        if (healing.sheet) healing.sheet->ClosePanel();
    };
}

}  // namespace

void HomeScene::Awake() {
    // Only an empty name is replaced; a profession that is already stored stays.
    if (PlayerPrefsSafe::GetString(PlayerConst::PLAYER_PROFESSION_NAME).empty())
        PlayerPrefsSafe::SetString(PlayerConst::PLAYER_PROFESSION_NAME,
                                   PlayerConst::PLAYER_DEFAULT_PROFESSION_NAME);
}

void HomeScene::Start() {
    // Written at each opening, so the home scene replaces whichever resume scene was stored
    // before.
    PlayerPrefsSafe::SetString(Global::DEFAULT_SCENE, Global::HOME_SCENE);
    FeatureLinks::Get().Viziting("scene_main", true);
    // The first use starts the 70-second poll; this pass runs at once.
    lp::Spawn(UserSideOperationController::Instance().GetUserOperationInServer());
    // The scene also opens without an audio manager, just without music.
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusic(SoundConst::MX_HOMESCENE);
}

// The order of the calls matters: later steps read handles that earlier ones stored in the footer,
// the parts or the frame.
void BuildHomeScene() {
    lp::GameObject* root = lp::GameObject::Create("HomeScene");
    root->AddComponent<HomeScene>();
    auto* loader = root->AddComponent<LoadButtonsStatuses>();
    // Both paths come from the same catalogue entry, so the built-in copy and the cache file
    // belong together. This replaces the loader's default cache path, and Load reads both fields
    // once Start has run.
    loader->_mockButtonsStatuses = CacheFiles::ButtonsStatuses.builtIn;
    loader->_pathNewMData = CacheFiles::ButtonsStatuses.path;
    // Collects the controllers as they are made; BuildHomeFrame gets it only when the footer, the
    // counters and the profile flag are in place too.
    homeframe::FrameParts frame;
    frame.access = root->AddComponent<SetAccessButtons>();
    frame.tooltips = root->AddComponent<CloseControllerToolltip>();
    frame.buttonEvents = root->AddComponent<HSButtonEvents>();
    frame.rating = root->AddComponent<FooterAssetsBlock>();
    frame.portrait = root->AddComponent<HSSetPhotoPerson>();
    lp::GameObject::Create(PlayerConst::PLAYER_ASSET_CALCULATION)->AddComponent<AssetCalculation>();

    auto* levels = lp::GameObject::Create("LoadCharacterLevel")->AddComponent<LoadCharacterLevel>();
    levels->_mockCharacterLevel = CacheFiles::CharacterLevel.builtIn;

    lp::GameObject* canvas = storyui::Canvas("HomeCanvas");
    BuildLevelBar(canvas);

    frame.footer = lp::GameObject::Create("FooterActivityBlock")->AddComponent<FooterActivityBlock>();
    lp::GameObject* services = lp::GameObject::Create("HomeServices");
    frame.footer->_changesActiveTaskView = services->AddComponent<ChangesActiveTaskView>();
    frame.counters = canvas->AddComponent<AssetControl>();
    frame.counters->_handlerOpenAssetsBlock = services->AddComponent<HandlerOpenAssetsBlock>();

    // Before the panels, whose builders reach the shared modals.
    BuildHomeModals(frame.footer);
    HomeSceneParts parts;
    parts.homeCanvas = canvas;
    BuildHomePanels(parts, frame.footer, frame.buttonEvents, frame.rating);
    LinkHomeModals(parts);
    // BuildHomePanels is what stores the progress panel in the footer; copied before that call,
    // the handle would be empty.
    frame.counters->_progressPanel = frame.footer->_progressPanel;
    // Needs both earlier steps: the shop opener from the shared modals and the healing shell from
    // the panels.
    LinkCounters(*frame.counters, parts);
    // Valid only after the panel loop, which tells the footer whether the profile was filled.
    frame.profileInBuild = frame.footer->IsFilled(HomePanelNames::ProfilePlayerPanel);
    homeframe::BuildHomeFrame(canvas, frame, parts.menuBtnBurger, parts.menuBtnClose);
    // The coin bursts of the tutorial and the developer tools fly to the money counter.
    ControllerAnimationMoveElement* bursts = RewardBursts::Build();
    EndAnimationPosition* moneyCounter = nullptr;
    // Read after BuildHomeFrame, which receives the counters. If they have no money object, the
    // destination stays null and is handed to the tutorial as null.
    if (lp::GameObject* money = frame.counters->_moneyObj.get())
        moneyCounter = RewardBursts::MarkDestination(money);
    // The first-steps tutorial over the finished home screen.
    homelearn::BuildHomeLearnLayer(
        {&parts, frame.footer, frame.portrait, bursts, moneyCounter, frame.counters});
    // The menu comes last: it finds the header's pair built.
    HomePanelRegistry::Build(HomePanelNames::Menu, HomePanelContext{{}, parts, false});

    BuildLifeEndCheck();
}

// Hands over the builder itself; nothing is built by registering.
void RegisterHomeScene() { lp::SceneManager::Register(Global::HOME_SCENE, BuildHomeScene); }
