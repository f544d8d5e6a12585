/*
 * Assembles pieces of a modal from the storyui and uikit helpers; each function puts its object
 * under the given parent and returns a raw pointer for the caller to go on filling.
 */
#include "story/HomeModalsUi.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace modalsui {

lp::Image* Picture(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 size,
                   const std::string& picture, lp::Vector2 position) {
    lp::Image* image = storyui::Image(name, parent, anchor, size, storyui::kSecondButton, position);
    // Touches pass through the picture to whatever lies under it.
    image->SetRaycastTarget(false);
    storyui::ShowPicture(image, picture);
    return image;
}

lp::GameObject* ModalRoot(const std::string& name, lp::GameObject* parent) {
    lp::GameObject* root = lp::GameObject::Create(name, parent);
    root->AddComponent<lp::RectTransform>()->Stretch();
    uikit::MakeModal(root);
    return root;
}

lp::GameObject* CloseCross(lp::GameObject* card, std::function<void()> onClick) {
    // Anchor {1, 1} is the card's upper right corner; the negative offset pulls the cross inward
    // from it.
    lp::GameObject* cross = storyui::Button("CloseBtn", card, {1.0f, 1.0f}, {100, 100}, "×",
                                            std::move(onClick), storyui::kSecondButton, {-70, -70});
    return cross;
}

}  // namespace modalsui
