#include "player/PlayerRegistration.h"

#include <string>

#include "core/FeatureLinks.h"
#include "platform/time/Spawn.h"
#include "player/Player.h"
#include "player/PlayerAssetManagement.h"

void RegisterPlayer() {
    FeatureLinks& links = FeatureLinks::Get();
    links.SetClientsideData = [](const std::string& key, const std::string& value, bool isSaveServerFile) {
        PlayerAssetManagement::Instance().SetClientsideData(key, value, isSaveServerFile);
    };
    links.CreateGuest = [] { lp::Spawn(Player::Instance().CreateGuest()); };
}
