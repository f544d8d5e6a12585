#pragma once
// The master-class panel's guidance target (an mclass_level_id); the master-class feature reads it.

#include "platform/scene/Component.h"

class HelpMclass : public lp::Component {
 public:
    int _findMClass = 0;

    void ChangesFindMClass(int findMClass_level_id) { _findMClass = findMClass_level_id; }
};
