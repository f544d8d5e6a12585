// Hides or shows the task panel's content (its buttons), as the tutorial's steps need.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class HideContent : public lp::Component {
 public:
    lp::Ref<lp::GameObject> _taskContent;

    void HideTaskContent();
    void ShowTaskContent();
};
