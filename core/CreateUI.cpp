/*
 * Clones a template under a parent and places the copy; a null template yields null.
 */
#include "core/CreateUI.h"

#include "platform/scene/Component.h"
#include "platform/scene/Objects.h"

lp::GameObject* CreateUI::CreatingElement(const lp::GameObject* element, float x, float y, float z,
                                          lp::GameObject* parent) {
    if (element == nullptr) return nullptr;
    lp::GameObject* copy = lp::Instantiate(element, parent);
    // Set after the copy is made, so the template's own place and rotation do not carry over.
    copy->transform().SetPosition({x, y, z});
    copy->transform().SetEulerAngles({0, 0, 0});
    return copy;
}
