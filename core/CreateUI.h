#pragma once
// Builds a card from a template: a copy at a world position, with no rotation, under a parent.

namespace lp {
class GameObject;
}

class CreateUI {
 public:
    static lp::GameObject* CreatingElement(const lp::GameObject* element, float x, float y, float z,
                                           lp::GameObject* parent);
};
