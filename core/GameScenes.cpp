/*
 * Builds the boot and update scenes in code and registers their builders with the scene manager.
 * The boot scene first creates the objects that outlive scene changes, then a canvas with the
 * loading bar, Main and the version line, and finally the LoadingScene component that refers to
 * Main. The update scene shows a localised message and a button that calls OpenPlayMarket. Both
 * scenes share the small helpers for canvas, image and text objects.
 */
#include "core/GameScenes.h"

#include <string>

#include "core/DataVersionGame.h"
#include "core/ExceptionManager.h"
#include "core/Global.h"
#include "core/LoadServerInNotFindMainScene.h"
#include "core/LoadingScene.h"
#include "core/Main.h"
#include "core/OpenPlayMarket.h"
#include "core/SurvivingServices.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Localization.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

constexpr lp::Color kBackground = lp::Color::FromRgb(0x1E2430);
constexpr lp::Color kBarBack = lp::Color::FromRgb(0x3A4252);
constexpr lp::Color kBarFill = lp::Color::FromRgb(0x5FC27E);
constexpr lp::Color kButton = lp::Color::FromRgb(0x3C7BE0);
constexpr lp::Color kMutedText = lp::Color::FromRgb(0x9AA3B5);

// The stretched backdrop is the first child, so elements added later by the scene builders follow
// it in child order.
lp::GameObject* MakeCanvas(const std::string& name) {
    lp::GameObject* canvas = lp::GameObject::Create(name);
    canvas->AddComponent<lp::RectTransform>();
    canvas->AddComponent<lp::Canvas>();
    lp::GameObject* background = lp::GameObject::Create("Background", canvas);
    background->AddComponent<lp::RectTransform>()->Stretch();
    background->AddComponent<lp::Image>()->SetColor(kBackground);
    return canvas;
}

lp::GameObject* MakeImage(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor,
                          lp::Vector2 size, lp::Color color) {
    lp::GameObject* object = lp::GameObject::Create(name, parent);
    object->AddComponent<lp::RectTransform>()->Place(anchor, size);
    object->AddComponent<lp::Image>()->SetColor(color);
    return object;
}

lp::Text* MakeText(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 size,
                   std::string text, float fontSize) {
    lp::GameObject* object = lp::GameObject::Create(name, parent);
    object->AddComponent<lp::RectTransform>()->Place(anchor, size);
    auto* label = object->AddComponent<lp::Text>(std::move(text));
    label->SetFontSize(fontSize);
    // Labels take no pointer hits, so the caption lying over the update button does not swallow
    // its presses.
    label->SetRaycastTarget(false);
    return label;
}

// The objects of the boot scene that survive scene changes. Each keeps its first copy, so a
// restart that rebuilds the boot scene leaves the running ones in place.
void BuildMainSceneSurvivors() {
    lp::GameObject::Create("ExceptionManager")->AddComponent<ExceptionManager>();
    // The routine host, snackbar, audio, click handler, visit-key view and the connection
    // watch's "InternetMonitoring" object, which Main finds by name.
    BuildSurvivingServices();
    lp::GameObject::Create("LoadServerInNotFindMainScene")->AddComponent<LoadServerInNotFindMainScene>();
}

}  // namespace

void BuildMainScene() {
    // The survivors come before Main, which looks up the connection watch's object by name.
    BuildMainSceneSurvivors();

    lp::GameObject* canvas = MakeCanvas("Canvas");
    lp::GameObject* mainObject = lp::GameObject::Create("Main", canvas);
    mainObject->AddComponent<lp::RectTransform>()->Stretch();
    // Switched off before Main is attached, so that _loadingBar can be linked below before Main
    // becomes active.
    mainObject->SetActive(false);
    MakeImage("LoadingBarBack", mainObject, {0.5f, 0.3f}, {800, 40}, kBarBack);
    lp::GameObject* bar = MakeImage("LoadingBar", mainObject, {0.5f, 0.3f}, {800, 40}, kBarFill);
    auto* barImage = bar->GetComponent<lp::Image>();
    barImage->SetFillMethod(lp::FillMethod::Horizontal);
    // With the fill at 0, only the back bar of the same place and size shows until the amount is
    // raised.
    barImage->SetFillAmount(0);
    auto* main = mainObject->AddComponent<Main>();
    main->_loadingBar = barImage;

    lp::Text* version = MakeText("DataVersionGame", canvas, {0.5f, 0.04f}, {1000, 80}, "", 26);
    version->SetColor(kMutedText);
    // Has to sit on the same object as the label, because the component finds its Text with
    // GetComponent. The label starts empty and is filled on the first fixed tick.
    version->gameObject()->AddComponent<DataVersionGame>();

    // Created last, so LoadGame refers to a Main whose loading bar is already linked.
    lp::GameObject::Create("LoadingScene")->AddComponent<LoadingScene>()->LoadGame = main;
}

void BuildUpdateGameScene() {
    // The texts are fetched once, while the scene is built; a later change of language does not
    // reach these labels by itself.
    auto& texts = lp::Services::Localization();
    lp::GameObject* canvas = MakeCanvas("Canvas");
    MakeText("Message", canvas, {0.5f, 0.55f}, {900, 300}, texts.Get("UpdateGameScene", "update_needed"), 44);

    lp::GameObject* button = MakeImage("UpdateButton", canvas, {0.5f, 0.35f}, {600, 140}, kButton);
    auto* market = button->AddComponent<OpenPlayMarket>();
    // The handler captures a Ref instead of a raw pointer and tests it on each press, so a press
    // after the component is gone does nothing.
    button->AddComponent<lp::Button>()->onClick.AddListener([market = lp::Ref<OpenPlayMarket>(market)] {
        if (market) market->GameUpdate();
    });
    MakeText("Label", button, {0.5f, 0.5f}, {600, 140}, texts.Get("UpdateGameScene", "update_button"), 44);
}

// Only the builder functions are handed over; no scene object is created here.
void RegisterCoreScenes() {
    lp::SceneManager::Register(Global::MAIN_SCENE, BuildMainScene);
    lp::SceneManager::Register(Global::UPDATE_GAME_SCENE, BuildUpdateGameScene);
}
