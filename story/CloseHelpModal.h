#pragma once
// The close button of a help modal: fades the modal out and brings back the task panel it covered.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace lp {
class GameObject;
}

class CloseHelpModal : public lp::Component {
 public:
    lp::Ref<lp::GameObject> _taskPanel;

    void CloseModal();
};
