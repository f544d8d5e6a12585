#pragma once
// The shop's data: the money one watched advert pays when the game settings give none.

class DataShopProduct {
 public:
    int _defaultAdFreeReward = 1500;

    // The game settings' ad_free_reward when it is not 0, else the default.
    int GetMoneyForWatchAds() const;
};
