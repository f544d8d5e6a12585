/*
 * Creates each service as a fresh root object with its component attached, then sets by hand the
 * references and clip lists those components need. The snackbar is assembled from code as a small
 * tree of canvas, bar and message text, with the Snackbar component on the canvas pointing down at
 * the other two. Nothing here asks whether a copy is already running: a second call builds
 * everything again and leaves the removal of extras to the components themselves.
 */
#include "core/SurvivingServices.h"

#include "core/AppodealInitialization.h"
#include "core/AudioManager.h"
#include "core/CheckInternerMonitoring.h"
#include "core/GlobalButtonClickHandler.h"
#include "core/InternetMonitoring.h"
#include "core/NotificationFirebase.h"
#include "core/OpenPopupAnimation.h"
#include "core/Snackbar.h"
#include "core/StartCoroutinesConst.h"
#include "core/UiKit.h"
#include "core/ViewReqVizit.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/services/IAudio.h"
#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

constexpr int kSnackbarSortingOrder = 100;
constexpr lp::Color kSnackbarBack = lp::Color::FromRgb(0x2B2F3A, 0.95f);

void BuildSnackbar() {
    lp::GameObject* canvas = lp::GameObject::Create("SnackbarCanvas");
    canvas->AddComponent<lp::RectTransform>();
    canvas->AddComponent<lp::Canvas>()->SetSortingOrder(kSnackbarSortingOrder);

    lp::GameObject* bar = lp::GameObject::Create("Snackbar", canvas);
    bar->AddComponent<lp::RectTransform>()->Place({0.5f, 0.08f}, {1000, 150});
    bar->AddComponent<lp::Image>()->SetColor(kSnackbarBack);
    // Must come before the lookup below: MakePopup is what adds the OpenPopupAnimation, and
    // without it popup would be null.
    uikit::MakePopup(bar);
    auto* popup = bar->GetComponent<OpenPopupAnimation>();

    lp::GameObject* message = lp::GameObject::Create("MessageText", bar);
    message->AddComponent<lp::RectTransform>()->Place({0.5f, 0.5f}, {940, 130});
    auto* text = message->AddComponent<lp::Text>();
    text->SetFontSize(36);
    text->SetRaycastTarget(false);

    // Sits on the canvas, not on the bar, because the canvas carries the name callers search for.
    auto* snackbar = canvas->AddComponent<Snackbar>();
    snackbar->_snackbar = popup;
    snackbar->_messageText = text;
}

}  // namespace

void BuildSurvivingServices() {
    lp::GameObject::Create("StartCoroutinesConst")->AddComponent<StartCoroutinesConst>();
    BuildSnackbar();

    auto* audio = lp::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    audio->_musicSounds = AudioManager::DefaultMusic();
    audio->_sfxSounds = AudioManager::DefaultEffects();
    // Looping is set on the audio service, not on the component, so a repeated call simply sets
    // the same value again.
    lp::Services::Audio().SetMusicLoop(true);

    lp::GameObject::Create("GlobalButtonClickHandler")->AddComponent<GlobalButtonClickHandler>();
    lp::GameObject::Create("ViewReqVizit")->AddComponent<ViewReqVizit>();

    lp::GameObject* watch = lp::GameObject::Create("InternetMonitoring");
    watch->AddComponent<InternetMonitoring>();
    watch->AddComponent<CheckInternerMonitoring>();

    lp::GameObject::Create("AppodealInitialization")->AddComponent<AppodealInitialization>();
    lp::GameObject::Create("NotificationFirebase")->AddComponent<NotificationFirebase>();
}
