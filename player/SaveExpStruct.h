// The stored profession experience: the pending gains under "SaveExpStruct" and the totals the
// server confirmed under "save_exp_in_server", both Items wrappers.
#pragma once

#include <vector>

#include "player/SaveExp.h"

class SaveExpStruct {
 public:
    static constexpr const char* AcronymJobExp = "SaveExpStruct";
    static constexpr const char* SAVE_EXP_IN_SERVER = "save_exp_in_server";

    void SaveData(const std::vector<SaveExp>& gains) const;
    // The pending gains; empty for a missing, blank, "{}" or unreadable entry.
    std::vector<SaveExp> GetEntryData() const;
    // The pending gains followed by one entry per confirmed total (IsSaveServer set).
    std::vector<SaveExp> GetRenderData() const;
    // The confirmed totals as stored, in order; empty when unreadable.
    static std::vector<ExpServerModel> GetServerTotals();

    // Forgets the pending gains and the confirmed totals.
    static void DelData();
};
