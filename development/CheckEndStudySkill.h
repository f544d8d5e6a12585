// The learn-skill quest check, run when the server confirms a skill's completion. The quest
// feature fills it; until then it only logs.
#pragma once

#include <functional>

class CheckEndStudySkill {
 public:
    static inline std::function<void(int lifestyle_id)> Check;

    static void Run(int lifestyle_id);
};
