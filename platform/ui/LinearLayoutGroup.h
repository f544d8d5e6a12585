#pragma once
// Children side by side (HorizontalLayoutGroup) or one under another (VerticalLayoutGroup).

#include "platform/ui/LayoutGroup.h"

namespace lp {

class LinearLayoutGroup : public LayoutGroup {
 public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;

    void LayoutNow() override;
    Vector2 PreferredSize() const override;

 protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
    bool vertical_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace lp
