/*
 * Writes the registration bonus once, on waking; later setting changes are not followed.
 */
#include "player/DiamondCount.h"

#include <string>

#include "core/GameSettings.h"

void DiamondCount::Awake() {
    if (_count) _count->SetText(std::to_string(GameSettings::Instance()->GetValues().reg_bonus_diamonds));
}
