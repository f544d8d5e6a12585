// Per-minute changes of money, health, free time and job experience: what each economy source
// returns, and, with isSaveData set, the totals cache stored under PlayerConst::PLAYER_ASSET_CALCULATION.
#pragma once

#include "platform/services/JsonRecord.h"

struct PlayerActive {
    float Health = 0.0f;
    double Money = 0.0;
    // Hours of the day per minute of play; negative = hours used.
    double FreeTime = 0.0;
    double AddExpVacancy = 0.0;
    // The summed money of the sources whose money change is 0 or negative.
    double ExpensesPlayer = 0.0;
    bool isSaveData = false;

    LP_JSON_RECORD(PlayerActive, Health, Money, FreeTime, AddExpVacancy, ExpensesPlayer, isSaveData)
};
