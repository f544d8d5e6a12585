#pragma once
// The master-class panel's guidance target (an mclass_level_id) that the quests, level-up and
// progress panels set; when the panel opens, the target's card shows its guidance arrow once.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

class HelpMclass : public lp::Component {
 public:
    int _findMClass = 0;

    void ChangesFindMClass(int findMClass_level_id) { _findMClass = findMClass_level_id; }

    // Shows the arrow of the target's card in the panel's list, then forgets the target.
    void CheckFindMClass(lp::GameObject* content) {
        if (_findMClass == 0 || content == nullptr) return;
        if (lp::GameObject* arrow =
                content->Find("MasterClass_" + std::to_string(_findMClass) + "/IndexArrowImageBlock"))
            arrow->SetActive(true);
        _findMClass = 0;
    }
};
