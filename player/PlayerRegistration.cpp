/*
 * Connects the player layer to core, which knows it only through FeatureLinks and
 * HomePanelRegistry. RegisterPlayer stores callbacks and builds no panel itself; a builder does
 * its work when it is called with a HomePanelContext, taking its shell and neighbouring panels
 * from there.
 */
#include "player/PlayerRegistration.h"

#include <string>

#include "core/FeatureLinks.h"
#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Spawn.h"
#include "player/BudgetPanel.h"
#include "player/MenuSheets.h"
#include "player/NewLevelPanelBuilder.h"
#include "player/OpenNewLevelPanel.h"
#include "player/Player.h"
#include "player/PlayerAssetManagement.h"
#include "player/ShopPanel.h"

namespace {

// The level-up sheet in its shell, with the other panels it closes and the footer.
void BuildLevelUpSheet(const HomePanelContext& context) {
    // Without both the panel and its list there is nothing to build into, so the sheet is skipped.
    lp::GameObject* panelObject = context.shell.panel.get();
    lp::GameObject* list = context.shell.list.get();
    if (panelObject == nullptr || list == nullptr) return;
    OpenNewLevelPanel* panel = BuildNewLevelPanel(*panelObject, *list);
    const HomeSceneParts& home = context.home;
    // The profile and the tasks are handed over as their sheets, the skills and master classes as
    // their whole panels.
    panel->_profilePlayer = home.Shell(HomePanelNames::ProfilePlayerPanel).sheet;
    panel->_taskDisable = home.Shell(HomePanelNames::TaskPanel).sheet;
    panel->_skillPanel = home.Shell(HomePanelNames::SkillPanel).panel;
    panel->_masterClassPanel = home.Shell(HomePanelNames::MasterClassPanel).panel;
    panel->_footerActivityBlock = home.footer;
    panel->_openNewLevelPanel = home.buttonEvents;
}

}  // namespace

void RegisterPlayer() {
    FeatureLinks& links = FeatureLinks::Get();
    // The singleton is looked up at each call, not captured at registration.
    links.SetClientsideData = [](const std::string& key, const std::string& value, bool isSaveServerFile) {
        PlayerAssetManagement::Instance().SetClientsideData(key, value, isSaveServerFile);
    };
    // CreateGuest is a task, so it is spawned to run by itself; the caller gets no result and does
    // not wait.
    links.CreateGuest = [] { lp::Spawn(Player::Instance().CreateGuest()); };
    HomePanelRegistry::Register(HomePanelNames::NewLevelPanel, BuildLevelUpSheet);

    HomePanelRegistry::Register(HomePanelNames::ShopPanel, [](const HomePanelContext& context) {
        lp::GameObject* body = context.shell.body.get();
        if (body == nullptr) return;
        // The sheet's own area, below its handle.
        lp::GameObject* area = body->Find("Content");
        // A shell without a "Content" child gets the shop built straight into its body.
        ShopPanel::Build(area ? area : body);
    });
    HomePanelRegistry::Register(HomePanelNames::Menu, MenuSheets::BuildForHome);
    HomePanelRegistry::Register(HomePanelNames::BudgetPanel, BuildBudgetPanel);
}
