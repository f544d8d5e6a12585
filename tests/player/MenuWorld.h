/*
 * Builds a menu scene that a test can drive by object path and read back. The constructor first
 * puts its fakes and the string tables into the static lp::Services, then registers the scene and
 * loads it, because the build step and the first frames already run game code. Tests act through
 * Tap, Type and OpenSheet, let time pass with Settle, and look at the result through Shown,
 * IsOpen, ErrorKey and SnackbarText. The fakes stay reachable as shared members, so a test can
 * script them or inspect what they received.
 */
#pragma once
// A scene with the menu and its sheets (and, for the shop tests, the shop panel) on the game
// harness, with the in-memory store, the recording transport, a test device, the real string
// tables and a snackbar.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/AppodealInitialization.h"
#include "core/HttpClient.h"
#include "core/LocalizeStringEvent.h"
#include "core/PlayerPrefsSafe.h"
#include "core/SliderPanel.h"
#include "core/Snackbar.h"
#include "core/UiKit.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Assets.h"
#include "platform/services/Localization.h"
#include "platform/services/MemoryFiles.h"
#include "platform/services/MemoryPrefsStore.h"
#include "platform/services/RecordingTransport.h"
#include "platform/services/ScriptedAdvertSdk.h"
#include "platform/services/Services.h"
#include "platform/services/TestDevice.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/Menu.h"
#include "player/MenuSheets.h"
#include "player/PlayerAssetManagement.h"
#include "tests/player/FakeFooter.h"
#include "tests/support/GameHarness.h"

namespace menutest {

// Ends in a slash because the helpers append the rest of the path directly: Sheet("X") looks up
// "MenuCanvas/X".
inline const std::string kSheets = "MenuCanvas/";

class MenuWorld {
 public:
    // extraBuild runs last in the build step, when header, footer and menu exist; an empty
    // function is skipped. A derived class passes it before its own members are constructed, so it
    // must not use them.
    explicit MenuWorld(std::function<void()> extraBuild = {})
        : game(lp::GameHarness::Options{{1080, 1920}, 1.0 / 60.0, false}) {
        prefs = std::make_shared<lp::MemoryPrefsStore>();
        lp::Services::SetPrefs(prefs);
        lp::Services::SetFiles(std::make_shared<lp::MemoryFiles>());
        http = std::make_shared<lp::RecordingTransport>();
        http->SetPlayClock([] { return lp::Time::time(); });
        lp::Services::SetHttp(http);
        device = std::make_shared<lp::TestDevice>();
        lp::Services::SetDevice(device);
        adverts = std::make_shared<lp::ScriptedAdvertSdk>();
        lp::Services::SetAdverts(adverts);
        // The root has to be set before LoadTables, whose path is built from it.
        lp::Assets::SetRoot(lp::Assets::Locate());
        auto texts = std::make_shared<lp::LocalizationService>();
        texts->LoadTables(lp::Assets::Root() / "strings");
        lp::Services::SetLocalization(texts);
        // Goes through Services::Localization(), so it has to follow SetLocalization.
        SelectLanguage("en");
        HttpClient::SetServerPath("http://game.test/");
        // Scripted before the scene loads, so a visit reported in the first frames already has its
        // answer.
        http->Answer("regVisit", R"({"status":1,"data":{"visit_id":"1"}})");

        lp::SceneManager::Register("MainScene", [] {});
        // The callback captures this and fills pair, footer and menu, so the scene must not be
        // loaded again once this world is gone. pair and footer come first because
        // MenuSheets::Build takes both.
        lp::SceneManager::Register("MenuTest", [this, extraBuild] {
            BuildSnackbar();
            lp::GameObject* header = uikit::Canvas("Header", lp::Color::clear());
            header->Find("Background")->SetActive(false);
            pair = MenuSheets::BuildHeaderButtons(header, 0.1f, 0.95f, 120);
            footer = lp::GameObject::Create("Footer")->AddComponent<FakeFooter>();
            menu = MenuSheets::Build(pair, footer.get());
            if (extraBuild) extraBuild();
        });
        game.LoadScene("MenuTest");
        game.RunFrames(2);
    }
    // Sets the saved choice and the active locale together, so code that reads either one sees the
    // same language.
    static void SelectLanguage(const std::string& code) {
        PlayerPrefsSafe::SetString("Language", code);
        lp::Services::Localization().SelectLocale(code);
    }

    // A sheet's object by name, and whether it is open.
    lp::GameObject* Sheet(const std::string& name) const { return game.Find(kSheets + name); }
    // A sheet that doesn't exist, or has no SliderPanel, also counts as not open, so a false
    // result alone doesn't prove that the sheet is there.
    bool IsOpen(const std::string& name) const {
        auto* sheet = Sheet(name);
        auto* panel = sheet ? sheet->GetComponent<SliderPanel>() : nullptr;
        return panel && panel->IsOpen();
    }
    // Opens a sheet the way its entry does and lets it come to rest.
    void OpenSheet(const std::string& name) {
        // The sheet must exist and have a SliderPanel, as neither is checked; the burger button is
        // optional.
        Sheet(name)->GetComponent<SliderPanel>()->OpenPanel();
        lp::GameObject* burger = game.Find(kSheets + name + "/Body/BtnBurger");
        if (burger) burger->SetActive(true);
        game.Run(0.6);
    }
    bool Tap(const std::string& pathInSheets) { return game.Tap(kSheets + pathInSheets); }
    void Type(const std::string& pathInSheets, const std::string& text) {
        // SetText replaces the whole content in one step, and the path must lead to an InputField.
        auto* field = game.Find(kSheets + pathInSheets)->GetComponent<lp::InputField>();
        field->SetText(text);
    }
    bool Shown(const std::string& pathInSheets) const { return game.IsActive(kSheets + pathInSheets); }
    // The entry a localized error text points at.
    std::string ErrorKey(const std::string& blockPath) const {
        auto* text = game.Find(kSheets + blockPath + "/Text");
        auto* localized = text ? text->GetComponent<LocalizeStringEvent>() : nullptr;
        // A block without a Text child, or a text that isn't localized, gives an empty key rather
        // than a crash.
        return localized ? localized->key() : "";
    }
    std::string SnackbarText() const { return game.TextOf("SnackbarCanvas/Snackbar/MessageText"); }
    // Runs frames until the method's answer reached the game.
    void Settle(double seconds = 0.2) { game.Run(seconds); }

    // Declared first, so it is destroyed last, after the fakes' pointers and the footer reference.
    lp::GameHarness game;
    std::shared_ptr<lp::MemoryPrefsStore> prefs;
    std::shared_ptr<lp::RecordingTransport> http;
    std::shared_ptr<lp::TestDevice> device;
    std::shared_ptr<lp::ScriptedAdvertSdk> adverts;
    MenuSheets::ButtonPair pair;
    Menu* menu = nullptr;
    lp::Ref<FakeFooter> footer;

 private:
    static void BuildSnackbar() {
        lp::GameObject* canvas = uikit::Canvas("SnackbarCanvas", lp::Color::clear());
        canvas->Find("Background")->SetActive(false);
        auto* snackbar = canvas->AddComponent<Snackbar>();
        // The object names here form the path that SnackbarText reads, so rename them together.
        lp::GameObject* bar = uikit::Rect("Snackbar", canvas, {0.5f, 0.1f}, {900, 120});
        snackbar->_messageText = uikit::Text("MessageText", bar, {0.5f, 0.5f}, {900, 120}, "", 36);
    }
};

}  // namespace menutest
