#include "player/PlayerRegistration.h"

#include <string>

#include "core/FeatureLinks.h"
#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Spawn.h"
#include "player/MenuSheets.h"
#include "player/Player.h"
#include "player/PlayerAssetManagement.h"
#include "player/ShopPanel.h"

void RegisterPlayer() {
    FeatureLinks& links = FeatureLinks::Get();
    links.SetClientsideData = [](const std::string& key, const std::string& value, bool isSaveServerFile) {
        PlayerAssetManagement::Instance().SetClientsideData(key, value, isSaveServerFile);
    };
    links.CreateGuest = [] { lp::Spawn(Player::Instance().CreateGuest()); };

    HomePanelRegistry::Register(HomePanelNames::ShopPanel, [](const HomePanelContext& context) {
        lp::GameObject* body = context.shell.body.get();
        if (body == nullptr) return;
        // The sheet's own area, below its handle.
        lp::GameObject* area = body->Find("Content");
        ShopPanel::Build(area ? area : body);
    });
    HomePanelRegistry::Register(HomePanelNames::Menu, MenuSheets::BuildForHome);
}
