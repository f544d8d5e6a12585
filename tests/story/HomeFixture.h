// The home scene on the game harness with every panel shell filled by a test builder (a marker
// row in its list), after the boot's surviving services.
#pragma once

#include <string>
#include <vector>

#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "core/PlayerPrefsSafe.h"
#include "core/SliderPanel.h"
#include "core/SurvivingServices.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "player/ButtonsStatusesDictionary.h"
#include "player/JobDictionary.h"
#include "player/PlayerAssetManagement.h"
#include "story/FooterActivityBlock.h"
#include "tests/story/StoryFixture.h"

namespace storytest {

class HomeTest : public StoryTest {
 protected:
    void SetUp() override {
        StoryTest::SetUp();
        FillShells(std::vector<const std::string*>(std::begin(HomePanelNames::kAll),
                                                   std::end(HomePanelNames::kAll)));
        // A live hero, so the life-end check lifts its cover.
        PlayerPrefsSafe::SetInt("EntryAccount", 1);
        // A player past the first-steps tutorial, unless a test says otherwise.
        PlayerPrefsSafe::SetString("MemoryLastStep", "finish");
        auto& assets = PlayerAssetManagement::Instance();
        assets.IsInitPlayerData = true;
        assets.PlayerMoney = 5000;
        assets.PlayerHealth = 100;
    }

    // Only these shells are filled.
    void FillShells(const std::vector<const std::string*>& names) {
        HomePanelRegistry::Clear();
        for (const std::string* name : names) {
            HomePanelRegistry::Register(*name, [this](const HomePanelContext& context) {
                built.push_back(context.shell.name);
                lp::GameObject::Create("Row", context.shell.list.get());
            });
        }
    }

    void LoadHome() {
        // The routine host and audio that the boot scene leaves running.
        lp::SceneManager::Register("Survivors", [] { BuildSurvivingServices(); });
        game().LoadScene("Survivors");
        game().LoadScene("HomeScene");
        footer = Component<FooterActivityBlock>("FooterActivityBlock");
        ASSERT_NE(footer, nullptr);
        // The life-end check's first look, which lifts its cover.
        game().Run(1.1);
    }
    bool Shown(const std::string& name) { return game().IsActive("HomePanels/" + name); }
    SliderPanel* Sheet(const std::string& name) {
        return Component<SliderPanel>("HomePanels/" + name + "/" + HomePanelShell::kSheetPath);
    }

    std::vector<std::string> built;
    FooterActivityBlock* footer = nullptr;
};

}  // namespace storytest
