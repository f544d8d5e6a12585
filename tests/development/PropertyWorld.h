/*
 * Everything a test needs is put in place by constructing one PropertyWorld: its constructor
 * installs the services, scripts default answers by request name, sets the player's starting
 * values and registers the scene, and Build then loads that scene. The code under test and the
 * helpers share global directories, so what Own or SetTraining writes is what the sheet reads. The
 * order matters: the world first, then any replaced answers, then Build, then Open. Card paths and
 * fixture rows both come from the shipped catalogue file, which keeps them in step.
 */
#pragma once
// The property sheet alone on the game harness: built by its home-panel builder into a shell next
// to a home canvas for its pictures, with the in-memory store and files, the recording transport,
// a few rows of the shipped property catalogue, the shipped lifestyles, and stand-ins for the home
// scene's money and diamond popups.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameSettings.h"
#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "core/HttpClient.h"
#include "core/JsonHelper.h"
#include "core/PlayerPrefsSafe.h"
#include "core/ResourcePopupLinks.h"
#include "core/Server.h"
#include "core/SliderPanel.h"
#include "core/Snackbar.h"
#include "core/StartCoroutinesConst.h"
#include "core/UiKit.h"
#include "core/models/PropertyModel.h"
#include "development/LoadProperty.h"
#include "development/LoadUserProperty.h"
#include "development/PropertyActivation.h"
#include "development/PropertyPanel.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Assets.h"
#include "platform/services/JsonRecord.h"
#include "platform/services/Localization.h"
#include "platform/services/MemoryFiles.h"
#include "platform/services/MemoryPrefsStore.h"
#include "platform/services/RecordingTransport.h"
#include "platform/services/Services.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/LifeStylesDictionary.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "player/PropertyDirectory.h"
#include "tests/support/GameHarness.h"

namespace proptest {

inline const std::string kList = "HomePanels/PropertyPanel/Panel/Wrapper/Content/ScrollBlock/Mask/Content/";
inline const std::string kPictures = "HomeCanvas/PropertyPictures/";

// Lifestyles that need property in the shipped catalogues: the car (category 2) needs type 1, the
// air taxi (category 2) type 6, the own flat (category 6) type 8.
constexpr int kCarLife = 6;
constexpr int kFlyLife = 8;
constexpr int kFlatLife = 23;

// Reads through the compile-time assets directory rather than lp::Assets, so it works before a
// world has set the asset root. A file that cannot be opened gives an empty string.
inline std::string ShippedText(const std::string& name) {
    std::ifstream in(std::string(LIFEPATH_ASSETS_DIR) + "/data/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped catalogue's row of the item.
inline PropertyModel::Data Item(int id) {
    // The file is parsed again on each call, so the row is a separate copy that a test can change
    // freely. An unknown id records a failure without stopping the test and gives a default row.
    for (const auto& row : JsonHelper::FromJson<PropertyModel::Data>(ShippedText("Property.json")))
        if (row.property_id == id) return row;
    ADD_FAILURE() << "no property " << id << " in the shipped catalogue";
    return {};
}

// The fixture catalogue, shipped rows: cars 1 (level 2, 3000), 2 (level 5, 9000) and 4 (level 10,
// 150 diamonds), the helicopter 8 (level 12, 250000); flats 11 (level 1, 8000) and 17 (level 18).
inline std::vector<PropertyModel::Data> Catalogue() {
    std::vector<PropertyModel::Data> rows;
    for (int id : {1, 2, 4, 8, 11, 17}) rows.push_back(Item(id));
    return rows;
}

inline std::string CatalogueAnswer(const std::vector<PropertyModel::Data>& rows) {
    PropertyModel answer;
    answer.status = 1;
    answer.data = rows;
    return lp::RecordToText(answer);
}

inline void SetShippedLifestyles() {
    for (const auto& row : JsonHelper::FromJson<ResponseLifestylesModel::Data>(
             JsonHelper::FixJson(ShippedText("Lifestyles.json"))))
        LifeStylesDictionary::Instance().AllLifestylesDictionary.Set(row.lifestyle_id, row);
}

// A training of the lifestyle, finished or not, active or not.
inline void SetTraining(int lifestyleId, bool finished, bool active) {
    // The category is looked up, so the lifestyles have to be in the dictionary first; an unknown
    // id gets category 0. The finished argument decides the end time only, and active the 0 or 1
    // flag, so the two can be combined freely.
    SkillTraningModel::Data training;
    training.lifestyle_id = lifestyleId;
    const auto* lifestyle = LifeStylesDictionary::Instance().AllLifestylesDictionary.Find(lifestyleId);
    training.lifestyle_category_id = lifestyle ? lifestyle->lifestyle_category_id : 0;
    training.training_begin = "2024-12-26 07:00:00";
    training.training_end = finished ? "2024-12-26 08:00:00" : "";
    training.active = active ? 1 : 0;
    LifeStylesDictionary::Instance().TrainingUserSkill.Set(lifestyleId, training);
}

// Writes straight into the directory: nothing is sent or saved, and other items of the same type
// stay active. The type id comes from the loaded catalogue, so with no row for the item it is 0.
inline void Own(int id, int active) {
    UserPropertyModel::Data item;
    item.property_id = id;
    const auto* row = PropertyDirectory::Instance().PropertyData.Find(id);
    item.property_type_id = row ? row->property_type_id : 0;
    item.active = active;
    PropertyDirectory::Instance().UserProperty.Set(id, item);
}

// The harness is declared first, so it exists before the services are installed and is destroyed
// after the other members. The popup links and the scene builder capture this, so a world has to
// stay where it was constructed and be used one at a time.
class PropertyWorld {
 public:
    // With `build` the sheet's scene is loaded at once; otherwise a test scripts answers first and
    // calls Build.
    explicit PropertyWorld(bool build = true)
        : game(lp::GameHarness::Options{{1080, 1920}, 1.0 / 50.0, false}) {
        prefs = std::make_shared<lp::MemoryPrefsStore>();
        lp::Services::SetPrefs(prefs);
        files = std::make_shared<lp::MemoryFiles>();
        lp::Services::SetFiles(files);
        http = std::make_shared<lp::RecordingTransport>();
        http->SetPlayClock([] { return lp::Time::time(); });
        lp::Services::SetHttp(http);
        // The root has to be set before the string tables are loaded from it.
        lp::Assets::SetRoot(lp::Assets::Locate());
        auto texts = std::make_shared<lp::LocalizationService>();
        texts->LoadTables(lp::Assets::Root() / "strings");
        lp::Services::SetLocalization(texts);
        // The stored language and the selected locale are both set after the preferences store is
        // installed, so expected texts such as "City car" are the English ones.
        PlayerPrefsSafe::SetString("Language", "en");
        texts->SelectLocale("en");
        HttpClient::SetServerPath("http://game.test/");
        PlayerPrefsSafe::SetString(PlayerConst::PLAYER_UID, "uid-1");
        http->Answer("regVisit", R"({"status":1,"data":{"visit_id":"1"}})");
        http->Answer("setUser", R"({"status":1})");
        http->Answer("getProperty", CatalogueAnswer(Catalogue()));
        http->Answer("getUserProperty", R"({"status":1,"data":[]})");
        http->Answer("getUserServerSideOperations", R"({"status":1,"data":[]})");
        http->Answer("setUserPropertyActive", R"({"status":1})");
        Server::Instance().IsConnectToServer = true;
        // Level 5 opens items 1, 2 and 11 and locks 4, 8 and 17. 300000 money and 500 diamonds
        // cover the dearest prices used here, 250000 and 150.
        PlayerAssetManagement::Instance().PlayerLevel = 5;
        PlayerAssetManagement::Instance().PlayerMoney = 300000;
        PlayerAssetManagement::Instance().PlayerDiamonds = 500;
        GameSettingsModel::ServerSettings settings;
        settings.property_selling_coefficient = 0.5f;
        GameSettings::Instance()->UpdateDataInFile(settings);
        SetShippedLifestyles();

        ResourcePopupLinks& popups = ResourcePopupLinks::Get();
        popups.OpenNotEnoughMoneyPopupWindow = [this] { ++missingMoney; };
        popups.OpenOffDiamondsConfirmModal = [this](std::function<void()> action, int price) {
            confirmAction = std::move(action);
            confirmPrice = price;
            return true;
        };

        lp::SceneManager::Register("MainScene", [] {});
        // Registering only stores the builder; its body runs when Build loads the scene, so
        // answers scripted before Build are the ones the scene meets.
        lp::SceneManager::Register("PropertySheet", [this] {
            lp::GameObject::Create("StartCoroutinesConst")->AddComponent<StartCoroutinesConst>();
            lp::GameObject* bar = lp::GameObject::Create("SnackbarCanvas");
            auto* snackbar = bar->AddComponent<Snackbar>();
            lp::GameObject* text = lp::GameObject::Create("MessageText", bar);
            text->AddComponent<lp::RectTransform>();
            snackbar->_messageText = text->AddComponent<lp::Text>();
            lp::GameObject* home = uikit::Canvas("HomeCanvas");
            lp::GameObject* canvas = uikit::Canvas("HomePanels", uikit::kBackground, true);
            shell = MakeHomePanelShell(canvas, HomePanelNames::PropertyPanel);
            HomePanelContext context;
            context.shell = shell;
            context.home.homePanels = canvas;
            context.home.homeCanvas = home;
            BuildPropertyPanel(context);
        });
        if (build) Build();
    }

    void Build() {
        game.LoadScene("PropertySheet");
        game.RunFrames(3);
    }

    // Shows the sheet the way the footer does and lets it come to rest.
    void Open() {
        shell.panel->SetActive(true);
        shell.sheet->OpenPanel();
        game.Run(0.6);
    }

    OpenPropertyPanel* Panel() const { return shell.panel->GetComponent<OpenPropertyPanel>(); }
    // The tab comes from the shipped row, not from the loaded catalogue, so a path can be made
    // while that is still held back: 8 gives Transport/Property_8, 11 gives Realty/Property_11.
    std::string Card(int id) const {
        return kList + (Item(id).property_division_id == 1 ? "Transport/" : "Realty/") + "Property_" +
               std::to_string(id);
    }
    bool Shown(const std::string& path) const { return game.IsActive(path); }
    std::string SnackbarText() const { return game.TextOf("SnackbarCanvas/MessageText"); }

    lp::GameHarness game;
    std::shared_ptr<lp::MemoryPrefsStore> prefs;
    std::shared_ptr<lp::MemoryFiles> files;
    std::shared_ptr<lp::RecordingTransport> http;
    HomePanelShell shell;
    int missingMoney = 0;
    // Empty until the diamond modal is asked for, so its mere presence shows that the confirmation
    // was reached.
    std::function<void()> confirmAction;
    int confirmPrice = 0;
};

}  // namespace proptest
