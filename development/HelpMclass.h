#pragma once
// The master-class panel's guidance: the quests, level-up and progress panels set the target (an
// mclass_level_id); each opening of the panel (not the guided copy) runs CheckFindMClass, which
// scrolls to the target's row and points at its study button. The target lasts while the panel
// stays shown.

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"

class MoveContentPoint;

class HelpMclass : public lp::Component {
 public:
    static constexpr const char* IndexArrowImageBlock = "IndexArrowImageBlock";
    static constexpr double kFirstWait = 1.0;
    static constexpr double kScrollWait = 0.5;

    int _findMClass = 0;
    lp::Ref<lp::GameObject> _parentMclassTemplate;  // the rows' parent
    lp::Ref<MoveContentPoint> _moveContentPoint;

    void ChangesFindMClass(int findMClass_level_id) { _findMClass = findMClass_level_id; }
    void ZeroingOutFindId() { _findMClass = 0; }
    // Starts the guidance on the routine host when a target is set.
    void CheckFindMClass();

    void OnDisable() override { ZeroingOutFindId(); }

 private:
    lp::Routine FindSkill(int findMClass);
};
