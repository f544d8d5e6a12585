#include "story/HomeModalsUi.h"

#include "core/LocalizeStringEvent.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace modalsui {

LocalizeStringEvent* LocText(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor,
                             lp::Vector2 size, float fontSize, const std::string& table,
                             const std::string& key, lp::Color color, lp::Vector2 position) {
    lp::Text* text = storyui::Text(name, parent, anchor, size, "", fontSize, color, position);
    auto* localized = text->gameObject()->AddComponent<LocalizeStringEvent>();
    if (!key.empty()) localized->SetEntry(table, key);
    return localized;
}

lp::GameObject* LocButton(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor,
                          lp::Vector2 size, const std::string& table, const std::string& key,
                          std::function<void()> onClick, lp::Color color) {
    lp::GameObject* button = storyui::Image(name, parent, anchor, size, color)->gameObject();
    auto* control = button->AddComponent<lp::Button>();
    if (onClick) control->onClick.AddListener(std::move(onClick));
    LocText("Label", button, {0.5f, 0.5f}, size, 40, table, key);
    return button;
}

lp::Image* Picture(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 size,
                   const std::string& picture, lp::Vector2 position) {
    lp::Image* image = storyui::Image(name, parent, anchor, size, storyui::kSecondButton, position);
    image->SetRaycastTarget(false);
    storyui::ShowPicture(image, picture);
    return image;
}

lp::GameObject* ModalRoot(const std::string& name, lp::GameObject* parent) {
    lp::GameObject* root = lp::GameObject::Create(name, parent);
    root->AddComponent<lp::RectTransform>()->Stretch();
    storyui::MakePopup(root);
    lp::GameObject* dim = lp::GameObject::Create("Dim", root);
    dim->AddComponent<lp::RectTransform>()->Stretch();
    dim->AddComponent<lp::Image>()->SetColor(kDim);
    return root;
}

lp::GameObject* CloseCross(lp::GameObject* card, std::function<void()> onClick) {
    lp::GameObject* cross = storyui::Button("CloseBtn", card, {1.0f, 1.0f}, {100, 100}, "×",
                                            std::move(onClick), storyui::kSecondButton, {-70, -70});
    return cross;
}

}  // namespace modalsui
