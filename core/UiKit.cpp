/*
 * Builds interface objects in layers: a placed rect comes first, a graphic is added to it, and the
 * buttons, inputs, pictures and localized texts are composed from those. Helpers return whichever
 * piece the caller is likely to go on configuring, be it the object or one of its components.
 * Popups take a second pass over an existing object, which gains a hidden canvas group and its
 * animation, and for a modal also a touch-catching sibling just behind it. No state is kept
 * between calls, so each call adds new objects or components.
 */
#include "core/UiKit.h"

#include "core/LocalizeStringEvent.h"
#include "core/OpenPopupAnimation.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Text.h"

namespace {

// Takes the touches of its rect itself, so that none reaches a button, list or sheet behind it
// (the dispatch would otherwise look further up the tree for a drag handler).
class TouchBlocker : public lp::Component,
                     public lp::IPointerDownHandler,
                     public lp::IPointerClickHandler,
                     public lp::IInitializePotentialDragHandler,
                     public lp::IBeginDragHandler,
                     public lp::IDragHandler,
                     public lp::IEndDragHandler {
 public:
    // Empty bodies are enough: the presence of a handler is what ends the dispatch's search at
    // this object. Removing one of the interfaces would let that gesture travel on up the tree.
    void OnPointerDown(const lp::PointerEventData&) override {}
    void OnPointerClick(const lp::PointerEventData&) override {}
    void OnInitializePotentialDrag(const lp::PointerEventData&) override {}
    void OnBeginDrag(const lp::PointerEventData&) override {}
    void OnDrag(const lp::PointerEventData&) override {}
    void OnEndDrag(const lp::PointerEventData&) override {}
};

// Larger than the phone's screen from wherever a popup sits on it.
constexpr lp::Vector2 kBlockerSize{4000, 6000};

}  // namespace

namespace uikit {

lp::GameObject* Canvas(const std::string& name, lp::Color background, bool camera) {
    lp::GameObject* canvas = lp::GameObject::Create(name);
    canvas->AddComponent<lp::RectTransform>();
    auto* component = canvas->AddComponent<lp::Canvas>();
    // The space is chosen before the fit below, so that the fit works on the final kind of canvas.
    if (camera) component->SetSpace(lp::CanvasSpace::Camera);
    // Fitted now, so that world positions set while building mean what they will on screen.
    component->FitToScreen();
    // Created before any control, so it is the canvas's first child and whatever is added later
    // comes in front of it.
    lp::GameObject* back = lp::GameObject::Create("Background", canvas);
    back->AddComponent<lp::RectTransform>()->Stretch();
    back->AddComponent<lp::Image>()->SetColor(background);
    return canvas;
}

lp::GameObject* Rect(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 size,
                     lp::Vector2 position) {
    lp::GameObject* object = lp::GameObject::Create(name, parent);
    object->AddComponent<lp::RectTransform>()->Place(anchor, size, position);
    return object;
}

lp::Image* Image(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 size,
                 lp::Color color, lp::Vector2 position) {
    auto* image = Rect(name, parent, anchor, size, position)->AddComponent<lp::Image>();
    image->SetColor(color);
    return image;
}

lp::Text* Text(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 size,
               const std::string& text, float fontSize, lp::Color color, lp::Vector2 position) {
    auto* label = Rect(name, parent, anchor, size, position)->AddComponent<lp::Text>(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    return label;
}

lp::Image* Picture(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 size,
                   lp::Vector2 position) {
    lp::Image* image = Image(name, parent, anchor, size, lp::Color::white(), position);
    image->SetRaycastTarget(false);
    return image;
}

lp::Text* Label(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 size,
                float fontSize, lp::Vector2 position, lp::TextAlign align) {
    lp::Text* text = Text(name, parent, anchor, size, "", fontSize, kLightText, position);
    text->SetAlignment(align);
    return text;
}

lp::GameObject* Button(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 size,
                       const std::string& label, std::function<void()> onClick, lp::Color color,
                       lp::Vector2 position) {
    // Inside this namespace Image and Text name the helper functions above; the component types
    // need their lp:: prefix.
    lp::GameObject* button = Image(name, parent, anchor, size, color, position)->gameObject();
    button->AddComponent<lp::Button>()->onClick.AddListener(std::move(onClick));
    // The label spans the whole button but is no raycast target, so a tap on the words still lands
    // on the box that carries the listener.
    Text("Label", button, {0.5f, 0.5f}, size, label, 44);
    return button;
}

LocalizeStringEvent* LocalizedText(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor,
                                   lp::Vector2 size, const std::string& table, const std::string& key,
                                   float fontSize, lp::Color color, lp::Vector2 position) {
    lp::Text* text = Text(name, parent, anchor, size, "", fontSize, color, position);
    // Added to the object that already holds the Text, which starts empty and gets its words from
    // the table entry. InputBox relies on this sharing when it fetches the Text back from the
    // returned component.
    auto* localized = text->gameObject()->AddComponent<LocalizeStringEvent>();
    localized->SetEntry(table, key);
    return localized;
}

lp::GameObject* LocalizedButton(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor,
                                lp::Vector2 size, const std::string& table, const std::string& key,
                                std::function<void()> onClick, lp::Color color, lp::Vector2 position) {
    lp::GameObject* button = Image(name, parent, anchor, size, color, position)->gameObject();
    button->AddComponent<lp::Button>()->onClick.AddListener(std::move(onClick));
    LocalizedText("Label", button, {0.5f, 0.5f}, size, table, key, 44);
    return button;
}

lp::InputField* InputBox(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor,
                         lp::Vector2 size, const std::string& table, const std::string& placeholderKey,
                         bool password) {
    lp::GameObject* box = Image(name, parent, anchor, size, kFieldBack)->gameObject();
    auto* field = box->AddComponent<lp::InputField>();
    if (password) field->SetContentType(lp::InputContent::Password);
    // Narrower than the box by 40, which leaves 20 free on either side once centred: a box 600
    // wide gets texts 560 wide. The box must therefore be wider than 40.
    const lp::Vector2 inner{size.x - 40, size.y};
    field->textComponent = Text("Text", box, {0.5f, 0.5f}, inner, "", 40, kDarkText);
    field->textComponent->SetAlignment(lp::TextAlign::MiddleLeft);
    // Shares the rect, font size and left alignment of the typed text, so the hint stands exactly
    // where the typing will begin.
    LocalizeStringEvent* hint =
        LocalizedText("Placeholder", box, {0.5f, 0.5f}, inner, table, placeholderKey, 40, kMutedText);
    field->placeholder = hint->GetComponent<lp::Text>();
    field->placeholder->SetAlignment(lp::TextAlign::MiddleLeft);
    return field;
}

void MakePopup(lp::GameObject* object) {
    auto* group = object->AddComponent<lp::CanvasGroup>();
    // Zero alpha only makes the popup invisible; the two flags after it keep its unseen controls
    // from reacting and from catching touches meant for what lies behind.
    group->SetAlpha(0);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    object->AddComponent<OpenPopupAnimation>()->_canvasGroup = group;
}

void MakeModal(lp::GameObject* object) {
    MakePopup(object);
    lp::GameObject* parent = object->parent();
    // The blocker has to be a sibling of the popup, so an object without a parent stays a plain
    // popup with no blocker.
    if (parent == nullptr) return;
    lp::Image* blocker =
        Image(object->name() + "Blocker", parent, {0.5f, 0.5f}, kBlockerSize, lp::Color{0, 0, 0, 0});
    blocker->gameObject()->AddComponent<TouchBlocker>();
    // The blocker was appended after the popup and would cover it. Taking over the popup's index
    // moves the popup one place on: with the popup at 2 and the blocker created at 3, the blocker
    // ends at 2 and the popup at 3, directly in front of it.
    blocker->gameObject()->SetSiblingIndex(object->siblingIndex());
    // Left active, it would swallow the touches of the whole screen while the popup is closed. The
    // animation receives it below and can switch it along with the popup.
    blocker->gameObject()->SetActive(false);
    object->GetComponent<OpenPopupAnimation>()->_modalBlocker = blocker->gameObject();
}

lp::GameObject* TapArea(const std::string& name, lp::GameObject* parent, std::function<void()> onClick) {
    lp::GameObject* area = lp::GameObject::Create(name, parent);
    area->AddComponent<lp::RectTransform>()->Stretch();
    // Invisible, yet still there for touches to land on: unlike in Picture, the raycast target is
    // not turned off here.
    area->AddComponent<lp::Image>()->SetColor(lp::Color::clear());
    area->AddComponent<lp::Button>()->onClick.AddListener(std::move(onClick));
    return area;
}

lp::Image* GuidanceArrow(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor,
                         lp::Vector2 size, lp::Vector2 position) {
    // Built on Picture, so even while the arrow is shown a tap passes through it to the control it
    // points at.
    lp::Image* arrow = Picture(name, parent, anchor, size, position);
    arrow->SetSprite("HomeScene/Guidance/index_arrow");
    arrow->gameObject()->SetActive(false);
    return arrow;
}

// A null image counts as a failure just like a missing sprite, and false tells the caller that
// nothing was changed. On success only the alpha survives: a placeholder coloured {0.2, 0.3, 0.4,
// 0.5} ends as {1, 1, 1, 0.5}, so a half-faded image stays half faded.
bool ShowPicture(lp::Image* image, const std::string& path) {
    if (image == nullptr || !lp::Resources::SpriteExists(path)) return false;
    image->SetSprite(path);
    // The flat colour stood in for the picture; a picture is drawn untinted.
    image->SetColor(lp::Color{1, 1, 1, image->color().a});
    return true;
}

}  // namespace uikit
