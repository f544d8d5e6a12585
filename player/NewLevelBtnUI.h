// One item of the level-up sheet: a button that jumps to what the new level opens, with its
// picture and texts.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class NewLevelBtnUI : public lp::Component {
 public:
    lp::Ref<lp::Button> OpenFunctionalBtn;
    lp::Ref<lp::Text> DescriptionText;
    lp::Ref<lp::Text> HelpText;
    lp::Ref<lp::Image> Icon;
};
