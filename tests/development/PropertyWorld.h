#pragma once
// The property sheet alone on the game harness: built by its home-panel builder into a shell next
// to a home canvas for its pictures, with the in-memory store and files, the recording transport,
// a small catalogue of its own, lifestyles that need property types, and stand-ins for the home
// scene's money and diamond popups.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameSettings.h"
#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "core/HttpClient.h"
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

// Lifestyles of the fixture: 6 (category 2) needs type 1, 20 (category 2 here) needs type 5,
// 23 (category 6) needs type 8.
constexpr int kCarLife = 6;
constexpr int kFlyLife = 20;
constexpr int kFlatLife = 23;

inline PropertyModel::Data Item(int id, int type, int lifestyle, int level, int money, double diamonds = 0) {
    PropertyModel::Data row;
    row.property_id = id;
    row.property_acronym = "item_" + std::to_string(id);
    row.property_name_en = "Item " + std::to_string(id);
    row.property_name_ru = "Вещь " + std::to_string(id);
    row.property_name_pt = "Bem " + std::to_string(id);
    row.property_type_id = type;
    row.property_division_id = type <= 6 ? 1 : 2;
    row.property_division_acronym = type <= 6 ? "chattels" : "realty";
    row.lifestyle_id = lifestyle;
    row.lifestyle_category_id = lifestyle == kFlatLife ? 6 : 2;
    row.opens_character_level = level;
    row.price_money = money;
    row.price_diamonds = diamonds;
    row.property_icon_name = "icon_" + std::to_string(id);
    row.bonus_free_time = 0.5f;
    row.bonus_money = -10;
    row.bonus_health = 0;
    return row;
}

// The fixture catalogue: cars 1 (level 2), 2 (level 1), 3 (diamonds), plane 4; flats 11, 12.
inline std::vector<PropertyModel::Data> Catalogue() {
    return {Item(1, 1, kCarLife, 2, 1000), Item(2, 1, kCarLife, 1, 500),    Item(3, 1, kCarLife, 9, 0, 150),
            Item(4, 5, kFlyLife, 3, 5000), Item(11, 8, kFlatLife, 1, 2000), Item(12, 8, kFlatLife, 20, 9000)};
}

inline std::string CatalogueAnswer(const std::vector<PropertyModel::Data>& rows) {
    PropertyModel answer;
    answer.status = 1;
    answer.data = rows;
    return lp::RecordToText(answer);
}

inline void SetLifestyle(int id, int category, int neededType) {
    ResponseLifestylesModel::Data row;
    row.lifestyle_id = id;
    row.lifestyle_category_id = category;
    row.needed_ptype_id = neededType;
    row.property_is_needed = neededType != 0 ? 1 : 0;
    LifeStylesDictionary::Instance().AllLifestylesDictionary.Set(id, row);
}

// A training of the lifestyle, finished or not, active or not.
inline void SetTraining(int lifestyleId, bool finished, bool active) {
    SkillTraningModel::Data training;
    training.lifestyle_id = lifestyleId;
    const auto* lifestyle = LifeStylesDictionary::Instance().AllLifestylesDictionary.Find(lifestyleId);
    training.lifestyle_category_id = lifestyle ? lifestyle->lifestyle_category_id : 0;
    training.training_begin = "2024-12-26 07:00:00";
    training.training_end = finished ? "2024-12-26 08:00:00" : "";
    training.active = active ? 1 : 0;
    LifeStylesDictionary::Instance().TrainingUserSkill.Set(lifestyleId, training);
}

inline void Own(int id, int active) {
    UserPropertyModel::Data item;
    item.property_id = id;
    const auto* row = PropertyDirectory::Instance().PropertyData.Find(id);
    item.property_type_id = row ? row->property_type_id : 0;
    item.active = active;
    PropertyDirectory::Instance().UserProperty.Set(id, item);
}

inline void ResetProcessState() {
    PropertyDirectory::Instance().PropertyData.Clear();
    PropertyDirectory::Instance().UserProperty.Clear();
    LifeStylesDictionary::Instance().AllLifestylesDictionary.Clear();
    LifeStylesDictionary::Instance().TrainingUserSkill.Clear();
    LoadProperty::IsLoadProperty = false;
    LoadUserProperty::IsLoadingData = false;
}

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
        lp::Assets::SetRoot(lp::Assets::Locate());
        auto texts = std::make_shared<lp::LocalizationService>();
        texts->LoadTables(lp::Assets::Root() / "strings");
        lp::Services::SetLocalization(texts);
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
        ResetProcessState();
        PlayerAssetManagement::Instance().ClearMemory();
        PlayerAssetManagement::Instance().PlayerLevel = 5;
        PlayerAssetManagement::Instance().PlayerMoney = 10000;
        PlayerAssetManagement::Instance().PlayerDiamonds = 500;
        GameSettingsModel::ServerSettings settings;
        settings.property_selling_coefficient = 0.5f;
        GameSettings::Instance()->UpdateDataInFile(settings);
        SetLifestyle(kCarLife, 2, 1);
        SetLifestyle(kFlyLife, 2, 5);
        SetLifestyle(kFlatLife, 6, 8);

        savedPopups = ResourcePopupLinks::Get();
        ResourcePopupLinks& popups = ResourcePopupLinks::Get();
        popups.OpenNotEnoughMoneyPopupWindow = [this] { ++missingMoney; };
        popups.OpenOffDiamondsConfirmModal = [this](std::function<void()> action, int price) {
            confirmAction = std::move(action);
            confirmPrice = price;
            return true;
        };

        lp::SceneManager::Register("MainScene", [] {});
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

    ~PropertyWorld() {
        ResourcePopupLinks::Get() = savedPopups;
        HttpClient::ResetServerPath();
        Server::Instance().IsConnectToServer = false;
        ResetProcessState();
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
    std::string Card(int id) const {
        return kList + (id <= 6 ? "Transport/" : "Realty/") + "Property_" + std::to_string(id);
    }
    bool Shown(const std::string& path) const { return game.IsActive(path); }
    std::string SnackbarText() const { return game.TextOf("SnackbarCanvas/MessageText"); }

    lp::GameHarness game;
    std::shared_ptr<lp::MemoryPrefsStore> prefs;
    std::shared_ptr<lp::MemoryFiles> files;
    std::shared_ptr<lp::RecordingTransport> http;
    HomePanelShell shell;
    int missingMoney = 0;
    std::function<void()> confirmAction;
    int confirmPrice = 0;

 private:
    ResourcePopupLinks savedPopups;
};

}  // namespace proptest
