#pragma once
// What every benchmark's world starts from, as a new program of the game has it: the process put
// back as the tests put it back, when the world is made and when it ends (around what a world
// declares after it: an engine, say), the log kept off stderr, the game's features connected, the
// game's own assets and string tables, the store and the files in memory, and no server to
// answer. A world adds its own fixture data, and its own store, clock or transport where it
// measures with one; it undoes none of it by hand.

#include <memory>
#include <string>

#include "app/GameComposition.h"
#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "core/HttpClient.h"
#include "core/Language.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Assets.h"
#include "platform/services/Culture.h"
#include "platform/services/Localization.h"
#include "platform/services/Log.h"
#include "platform/services/MemoryFiles.h"
#include "platform/services/MemoryPrefsStore.h"
#include "platform/services/OfflineTransport.h"
#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/ProcessState.h"

namespace lpbench {

class BenchWorld {
 public:
    BenchWorld() {
        lp::Log::SetStderr(false);
        ConnectFeatures();
        lp::Assets::SetRoot(lp::Assets::Locate());
        lp::Services::SetPrefs(std::make_shared<lp::MemoryPrefsStore>());
        lp::Services::SetFiles(std::make_shared<lp::MemoryFiles>());
        lp::Services::SetHttp(std::make_shared<lp::OfflineTransport>());
        HttpClient::SetServerPath("");
        auto localization = std::make_shared<lp::LocalizationService>();
        localization->LoadTables(lp::Assets::Root() / "strings");
        lp::Services::SetLocalization(localization);
    }
    BenchWorld(const BenchWorld&) = delete;
    BenchWorld& operator=(const BenchWorld&) = delete;

    // The player's language and the number formats in English, for the sheets measured in it.
    static void InEnglish() {
        lp::Culture::SetCurrent(lp::Culture::EnUS());
        PlayerPrefsSafe::SetString(Language::LocAcronym, "en");
    }

    // The canvas the home scene's panel shells sit on, drawn by the camera.
    static lp::GameObject* HomePanelsCanvas() {
        lp::GameObject* canvas = lp::GameObject::Create("HomePanels");
        canvas->AddComponent<lp::RectTransform>();
        canvas->AddComponent<lp::Canvas>()->SetSpace(lp::CanvasSpace::Camera);
        return canvas;
    }

    // A panel's empty shell on a canvas of its own, as the home scene hands it to the panel's
    // builder.
    static HomePanelContext ShellOnHomePanels(const std::string& panel) {
        lp::GameObject* canvas = HomePanelsCanvas();
        HomePanelContext context;
        context.shell = MakeHomePanelShell(canvas, panel);
        context.home.homePanels = canvas;
        return context;
    }

 private:
    lp::testing::ProcessStateScope processState_;
};

}  // namespace lpbench
