#pragma once
// The bonus sheet's count of diamonds a registration brings (reg_bonus_diamonds).

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

class DiamondCount : public lp::Component {
 public:
    lp::Ref<lp::Text> _count;

    void Awake() override;
};
