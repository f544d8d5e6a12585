// The stored profession experience: pending gains and the totals the server confirmed.
#pragma once

#include "core/PlayerPrefsSafe.h"

#include <vector>

#include "player/SaveExp.h"

class SaveExpStruct {
 public:
    // The pending gains followed by one entry per confirmed total. The career feature keeps
    // both lists; until it does there is nothing to read.
    std::vector<SaveExp> GetRenderData() const { return {}; }

    // Forgets the pending gains and the confirmed totals.
    static void DelData() {
        PlayerPrefsSafe::DeleteKey("SaveExpStruct");
        PlayerPrefsSafe::DeleteKey("save_exp_in_server");
    }
};
