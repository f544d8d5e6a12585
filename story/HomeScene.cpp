#include "story/HomeScene.h"

#include "core/CatalogueCache.h"
#include "core/Global.h"
#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "core/PlayerPrefsSafe.h"
#include "core/RewardBursts.h"
#include "platform/scene/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/AssetCalculation.h"
#include "player/LoadCharacterLevel.h"
#include "player/PlayerConst.h"
#include "player/ViewPLayerLevel.h"
#include "story/CheckMoveSceneGameOver.h"
#include "story/FooterActivityBlock.h"
#include "story/StoryUi.h"

namespace {

constexpr lp::Color kBarBack = lp::Color::FromRgb(0x3A4252);
constexpr lp::Color kBarFill = lp::Color::FromRgb(0x5FC27E);

// The life-end check with its cover, in front of every panel until the assets are loaded.
void BuildLifeEndCheck() {
    lp::GameObject* cover = storyui::Canvas("LoadingCanvas");
    auto* canvas = cover->GetComponent<lp::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(100);
    storyui::Text("Loading", cover, {0.5f, 0.5f}, {800, 120}, "…", 80, storyui::kMutedText);
    auto* check = lp::GameObject::Create("CheckMoveSceneGameOver")->AddComponent<CheckMoveSceneGameOver>();
    check->_loadingCanvas = cover;
}

// The container of the home panels with one shell per footer panel, each filled by the builder
// its feature registered; the footer learns which are filled.
void BuildHomePanels(FooterActivityBlock* footer) {
    lp::GameObject* container = storyui::Canvas("HomePanels", lp::Color::clear(), true);
    container->Find("Background")->GetComponent<lp::Image>()->SetRaycastTarget(false);
    auto* canvas = container->GetComponent<lp::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(20);
    container->AddComponent<HomePanels>();
    footer->_homePanels = container;

    HomeSceneParts parts;
    parts.footer = footer;
    parts.homePanels = container;
    for (const std::string* name : HomePanelNames::kAll) MakeHomePanelShell(container, *name);
    for (const std::string* name : HomePanelNames::kAll) {
        HomePanelContext context{parts.Shell(*name), parts, false};
        const bool filled = HomePanelRegistry::Build(*name, context);
        footer->SetPanel(context.shell, filled);
    }
    // The menu is no shell: its builder makes its own sheets and binds the header's pair.
    HomePanelRegistry::Build(HomePanelNames::Menu, HomePanelContext{{}, parts, false});
}

}  // namespace

void HomeScene::Start() { PlayerPrefsSafe::SetString(PlayerConst::DEFAULT_SCENE, Global::HOME_SCENE); }

void BuildHomeScene() {
    lp::GameObject::Create("HomeScene")->AddComponent<HomeScene>();
    lp::GameObject::Create("AssetСalculation")->AddComponent<AssetCalculation>();

    auto* levels = lp::GameObject::Create("LoadCharacterLevel")->AddComponent<LoadCharacterLevel>();
    levels->_mockCharacterLevel = CacheFiles::CharacterLevel.builtIn;

    // The level bar at the top of the screen: a fill toward the next level with the level number.
    lp::GameObject* canvas = lp::GameObject::Create("HomeCanvas");
    canvas->AddComponent<lp::RectTransform>();
    canvas->AddComponent<lp::Canvas>();
    lp::GameObject* bar = lp::GameObject::Create("LevelPlayer", canvas);
    bar->AddComponent<lp::RectTransform>()->Place({0.5f, 1.0f}, {600, 60}, {0, -80});
    bar->AddComponent<lp::Image>()->SetColor(kBarBack);
    auto* view = bar->AddComponent<ViewPLayerLevel>();

    lp::GameObject* fill = lp::GameObject::Create("SliderLevel", bar);
    fill->AddComponent<lp::RectTransform>()->Stretch();
    auto* slider = fill->AddComponent<lp::Image>();
    slider->SetColor(kBarFill);
    slider->SetFillMethod(lp::FillMethod::Horizontal);
    slider->SetFillAmount(0);
    view->sliderLevel = slider;

    lp::GameObject* number = lp::GameObject::Create("LevelText", bar);
    number->AddComponent<lp::RectTransform>()->Stretch();
    auto* text = number->AddComponent<lp::Text>();
    text->SetRaycastTarget(false);
    view->_levelPlayer = text;

    auto* footer = lp::GameObject::Create("FooterActivityBlock")->AddComponent<FooterActivityBlock>();
    BuildHomePanels(footer);
    // The coin bursts of the tutorial and the developer tools, in front of the panels.
    RewardBursts::Build();

    BuildLifeEndCheck();
}

void RegisterHomeScene() { lp::SceneManager::Register("HomeScene", BuildHomeScene); }
