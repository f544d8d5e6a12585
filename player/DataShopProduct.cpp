/*
 * Picks the advert reward on each call; a setting of 0 counts as unset.
 */
#include "player/DataShopProduct.h"

#include "core/GameSettings.h"

int DataShopProduct::GetMoneyForWatchAds() const {
    const int fromSettings = GameSettings::Instance()->GetValues().ad_free_reward;
    return fromSettings != 0 ? fromSettings : _defaultAdFreeReward;
}
