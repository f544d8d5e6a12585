// The end of a life for good: the obituary "ReincarnationScene_4" and the confirmation of
// starting over "ReincarnationScene_1".

#include <string>

#include "core/LocalizeStringEvent.h"
#include "core/RegVizitComponents.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "story/FirstSceneEndGame.h"
#include "story/GOButtonsEvents.h"
#include "story/GameOverConst.h"
#include "story/StoryScenes.h"
#include "story/StoryUi.h"
#include "story/UpdateRenderEndUserData.h"

namespace {

const std::string& kTable = GameOverConst::END_GAME_LOC_TABLE;
constexpr lp::Color kBankrupt = lp::Color::FromRgb(0xC9A227);
constexpr lp::Color kDead = lp::Color::FromRgb(0x6B6F7A);

// One line of the obituary: its caption on the left, the value widget on the right.
lp::GameObject* Line(lp::GameObject* parent, const std::string& name, float y, const std::string& caption) {
    // With y as a fraction of the parent, the callers' step of 0.14 in the 720-high Figures block
    // is 100.8 units, just over the row height of 100, so neighbouring rows do not overlap. Across
    // the 960 width the caption spans 8 to 568 and the value 578 to 958; widening either one
    // closes that gap of 10.
    lp::GameObject* line = storyui::Rect(name, parent, {0.5f, y}, {960, 100});
    storyui::LocalizedText("Caption", line, {0.3f, 0.5f}, {560, 100}, 38, kTable, caption)
        ->gameObject()
        ->GetComponent<lp::Text>()
        ->SetColor(storyui::kMutedText);
    return line;
}

// For figures that need no translation: the text starts empty and stays blank until a value is
// written through the returned pointer.
lp::Text* PlainValue(lp::GameObject* line) {
    return storyui::Text("Value", line, {0.8f, 0.5f}, {380, 100}, "", 42);
}

// For values worded through the string table. The entry given here is only the starting one, and
// the returned component is the handle for changing it.
LocalizeStringEvent* LocalizedValue(lp::GameObject* line, const std::string& entry) {
    return storyui::LocalizedText("Value", line, {0.8f, 0.5f}, {380, 100}, 42, kTable, entry);
}

// Binds a button to a GOButtonsEvents method given as a member pointer. The lambda keeps its own
// copy of the Ref and tests it on each press, because the canvas is created apart from the object
// holding the events: WipeAndRestart destroys that object, and a button still on screen must then
// do nothing.
template <class Handler>
void Action(lp::GameObject* canvas, const std::string& name, float x, const std::string& entry,
            const lp::Ref<GOButtonsEvents>& events, Handler handler, bool secondary = false) {
    storyui::Button(
        name, canvas, {x, 0.08f}, {460, 140}, storyui::Loc(kTable, entry),
        [events, handler] {
            if (events) (events.get()->*handler)();
        },
        secondary ? storyui::kSecondButton : storyui::kButton);
}

}  // namespace

// Puts the logic components on the root and the widgets on a separate canvas, then links the two
// by filling the components' fields. A widget that is created but not assigned to its field stays
// out of the component's reach.
void BuildReincarnationScene_4() {
    lp::GameObject* root = lp::GameObject::Create("ReincarnationScene");
    auto* events = root->AddComponent<GOButtonsEvents>();
    auto* visits = root->AddComponent<RegVizitInEndGame>();
    lp::GameObject* canvas = storyui::Canvas("Canvas");

    auto* picture = root->AddComponent<FirstSceneEndGame>();
    // Both pictures take the same position and size, and FirstSceneEndGame activates exactly one
    // of them by the balance, so they do not cover each other.
    lp::Image* bankrupt = storyui::Image("BankruptImage", canvas, {0.5f, 0.8f}, {320, 320}, kBankrupt);
    storyui::ShowPicture(bankrupt, "ReincarnationScene/bankrupt");
    picture->_bankruptImage = bankrupt->gameObject();
    lp::Image* dead = storyui::Image("DeadImage", canvas, {0.5f, 0.8f}, {320, 320}, kDead);
    storyui::ShowPicture(dead, "ReincarnationScene/dead");
    picture->_deadImage = dead->gameObject();

    auto* data = root->AddComponent<UpdateRenderEndUserData>();
    data->_regVizitEndGame = visits;
    data->_titleText = storyui::LocalizedText("Title", canvas, {0.5f, 0.66f}, {1000, 130}, 64, kTable,
                                              GameOverConst::DEAD_LOC_KEY);
    lp::GameObject* figures = storyui::Rect("Figures", canvas, {0.5f, 0.4f}, {960, 720});
    data->_timeGameUser =
        LocalizedValue(Line(figures, "TimeGameUser", 0.93f, "caption_life_time"), "life_time");
    data->_legacyUser = PlainValue(Line(figures, "LegacyUser", 0.79f, "caption_legacy"));
    data->_maxAssetsUser = PlainValue(Line(figures, "MaxAssetsUser", 0.65f, "caption_max_assets"));
    data->_userEducationCount =
        LocalizedValue(Line(figures, "UserEducationCount", 0.51f, "caption_education"), "education_count");
    // "No" is a key looked up in the table like the other entries, not text shown as it stands.
    data->_userFavoriteProfession =
        LocalizedValue(Line(figures, "UserFavoriteProfession", 0.37f, "caption_profession"), "No");
    data->_userIQPoint = PlainValue(Line(figures, "UserIQPoint", 0.23f, "caption_iq"));
    data->_userTopRecordSurvival = storyui::LocalizedText("UserTopRecordSurvival", figures, {0.5f, 0.06f},
                                                          {960, 110}, 38, kTable, "top_record");

    lp::Ref<GOButtonsEvents> ref(events);
    Action(canvas, "QuitButton", 0.26f, "button_quit", ref, &GOButtonsEvents::CloseSceneGameOver, true);
    // Built without Action because the press has two receivers. The visit is recorded before the
    // scene change is requested, and each Ref is tested on its own, so a lost visit component does
    // not keep the player from moving on to the confirmation.
    storyui::Button("StartOverButton", canvas, {0.74f, 0.08f}, {460, 140},
                    storyui::Loc(kTable, "button_start_over"),
                    [ref, visit = lp::Ref<RegVizitInEndGame>(visits)] {
                        if (visit) visit->scene_gameover_death_button_start_over();
                        if (ref) ref->StartOverFirstEndScene();
                    });
}

// The confirmation step: only the start-over button built here leads to the account wipe. The
// obituary's button of the same name merely opens this scene.
void BuildReincarnationScene_1() {
    lp::GameObject* root = lp::GameObject::Create("ReincarnationScene");
    auto* events = root->AddComponent<GOButtonsEvents>();
    auto* visits = root->AddComponent<RegVizitInEndGame>();
    lp::Ref<RegVizitInEndGame> visitRef(visits);
    // The listener reports the visit to this screen. It is called later, so it holds a Ref and
    // checks it instead of keeping the raw pointer.
    visits->_regVizit->AddListener([visitRef] {
        if (visitRef) visitRef->scene_gameover_death_confirmation_start_over();
    });
    lp::GameObject* canvas = storyui::Canvas("Canvas");
    storyui::LocalizedText("Question", canvas, {0.5f, 0.6f}, {940, 400}, 52, kTable, "confirm_start_over");
    lp::Ref<GOButtonsEvents> ref(events);
    Action(canvas, "BackButton", 0.26f, "button_back", ref, &GOButtonsEvents::MoveReincarnationScene, true);
    Action(canvas, "StartOverButton", 0.74f, "button_start_over", ref, &GOButtonsEvents::StartOver);
}
