// "ChoosingTheAppearanceScene": the carousel of looks between the second dialogue and the
// character choice.

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "story/ChoosingTheAppearance.h"
#include "story/DialogueLayout.h"
#include "story/LoadAppearancesData.h"
#include "story/SelectPerson.h"
#include "story/StoryScenes.h"
#include "story/StoryUi.h"

namespace {

const std::string kTable = "ChoosingTheAppearanceScene";
constexpr lp::Color kPhoto = lp::Color::FromRgb(0x8FA8C8);

// The template of one carousel element: its photo and its round icon.
void PersonTemplate(lp::GameObject* carousel) {
    // The name comes from SelectPerson's own constant, so the two cannot drift apart.
    lp::GameObject* person = storyui::Rect(SelectPerson::TEMPLATE_NAME, carousel, {0.5f, 0.5f}, {820, 1100});
    storyui::MakePopup(person);
    // The pictures take no pointer hits, so touches reach what lies beneath them.
    storyui::Image("Photo", person, {0.5f, 0.58f}, {820, 820}, kPhoto)->SetRaycastTarget(false);
    // The icon sits on the photo's corner like a badge.
    lp::Image* logo = storyui::Image("Logo", person, {0.14f, 0.22f}, {200, 200}, lp::Color::clear());
    logo->SetRaycastTarget(false);
    // A child of the badge and centred in it: 170 inside 200 leaves a rim of 15 on each side.
    storyui::Image("ImageIcon", logo->gameObject(), {0.5f, 0.5f}, {170, 170}, kPhoto)
        ->SetRaycastTarget(false);
    // The template itself stays hidden, so it does not show up as a look of its own.
    person->SetActive(false);
}

}  // namespace

void BuildChoosingTheAppearanceScene() {
    lp::GameObject* root = lp::GameObject::Create("ChoosingTheAppearance");
    auto* scene = root->AddComponent<ChoosingTheAppearance>();
    // The loader sits on the root beside the scene component and must exist before the carousel,
    // which is handed a pointer to it below.
    auto* loader = root->AddComponent<LoadAppearancesData>();

    lp::GameObject* canvas = storyui::Canvas("Canvas", storyui::kBackground, true);
    storyui::Text("Title", canvas, {0.5f, 0.92f}, {1000, 120}, storyui::Loc(kTable, "title"), 60);

    lp::GameObject* carousel = storyui::Rect("SelectPerson", canvas, {0.5f, 0.5f}, {820, 1100});
    auto* select = carousel->AddComponent<SelectPerson>();
    select->_classLoadAppearancesData = loader;
    PersonTemplate(carousel);

    // The arrows hang on the canvas, not on the carousel, so their handlers hold a reference and
    // test it: a press after the component is gone does nothing.
    lp::Ref<SelectPerson> ref(select);
    select->_rigthArrow = storyui::Button("RigthArrow", canvas, {0.955f, 0.5f}, {90, 200}, ">", [ref] {
        if (ref) ref->Next();
    });
    select->_leftArrow = storyui::Button("LeftArrow", canvas, {0.045f, 0.5f}, {90, 200}, "<", [ref] {
        if (ref) ref->Previous();
    });

    lp::Ref<ChoosingTheAppearance> sceneRef(scene);
    scene->_button =
        RevealedButton(canvas, "Button", 0.1f, storyui::Loc(kTable, "button_continue"), [sceneRef] {
            if (sceneRef) sceneRef->OpenNextScene();
        });
}
