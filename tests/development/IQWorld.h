#pragma once
// The IQ sheet alone on the game harness: built by its home-panel builder into a shell, with the
// in-memory store, the recording transport, a manual device clock, seeded draws, the scripted
// advert SDK and stand-ins for the home scene's diamond popups.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/AppodealInitialization.h"
#include "core/GameSettings.h"
#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "core/HttpClient.h"
#include "core/PlayerPrefsSafe.h"
#include "core/ResourcePopupLinks.h"
#include "core/SliderPanel.h"
#include "core/StartCoroutinesConst.h"
#include "core/UiKit.h"
#include "development/IQController.h"
#include "development/IQModals.h"
#include "development/IQPanelAddPlayerReward.h"
#include "development/IQPanels.h"
#include "development/IQTestDirectory.h"
#include "development/IQTestPanel.h"
#include "development/RunningIqTest.h"
#include "development/SavingIQTest.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Assets.h"
#include "platform/services/IClock.h"
#include "platform/services/IRandom.h"
#include "platform/services/Localization.h"
#include "platform/services/MemoryFiles.h"
#include "platform/services/MemoryPrefsStore.h"
#include "platform/services/RecordingTransport.h"
#include "platform/services/ScriptedAdvertSdk.h"
#include "platform/services/Services.h"
#include "platform/time/Time.h"
#include "player/PlayerAssetManagement.h"
#include "tests/support/GameHarness.h"

namespace iqtest {

inline const std::string kSheet =
    "HomePanels/IQTestPanel/Panel/Wrapper/Content/ScrollBlock/Mask/Content/IQTest/";

// A pool of questions given as (id, seconds, points, have_hint), each with answers of which the
// first is right, one hint per hinted question.
struct PoolQuestion {
    int id;
    double seconds;
    double points;
    int answers = 3;
    bool hint = false;
};

// Writes three JSON arrays tied together by the question id: answers name it in IqQuestionId, and
// a hint finds its question through KeyImage, which equals the question's image_name. A row with
// id 4 and 3 answers gives image q4 and answers a4_1 (right), a4_2 and a4_3 (wrong). A failed
// ASSERT returns from this function only, not from the calling test.
inline void LoadPool(const std::vector<PoolQuestion>& questions) {
    std::string q = "[", a = "[", h = "[";
    for (const auto& row : questions) {
        const std::string id = std::to_string(row.id);
        // The string starts as "[", so a length above 1 means a row is already there and needs a
        // comma before the next one.
        if (q.size() > 1) q += ",";
        q += R"({"id":)" + id + R"(,"text_en":"Q)" + id + R"(","text_ru":"В)" + id + R"(","text_pt":"P)" +
             id + R"(","solution_seconds_max":)" + std::to_string(row.seconds) + R"(,"image_name":"q)" + id +
             R"(","points":)" + std::to_string(row.points) + R"(,"have_hint":)" + (row.hint ? "1" : "0") +
             "}";
        for (int i = 1; i <= row.answers; ++i) {
            if (a.size() > 1) a += ",";
            a += R"({"IqQuestionId":)" + id + R"(,"ImageName":"a)" + id + "_" + std::to_string(i) +
                 R"(","Answer":)" + (i == 1 ? "1" : "0") + "}";
        }
        if (row.hint) {
            if (h.size() > 1) h += ",";
            h += R"({"KeyImage":"q)" + id + R"(","hintEn":"Hint of question )" + id +
                 R"(","hintRu":"Подсказка","hintPt":"Dica"})";
        }
    }
    // The closing bracket is added only here, so an empty list of questions is passed on as "[]"
    // in all three calls.
    ASSERT_TRUE(LoadIQData::GetQuestionData(q + "]"));
    ASSERT_TRUE(LoadIQData::GetAnswerBtnData(a + "]"));
    ASSERT_TRUE(LoadIQData::GetIQHintsData(h + "]"));
}

class IQWorld {
 public:
    // The frame step of 1/50 s must agree with the factor 50 and the 0.02 s in Pass, or device
    // time and play time drift apart.
    IQWorld() : game(lp::GameHarness::Options{{1080, 1920}, 1.0 / 50.0, false}) {
        prefs = std::make_shared<lp::MemoryPrefsStore>();
        lp::Services::SetPrefs(prefs);
        lp::Services::SetFiles(std::make_shared<lp::MemoryFiles>());
        http = std::make_shared<lp::RecordingTransport>();
        // The transport is given play time, so advancing the manual device clock alone does not
        // move it.
        http->SetPlayClock([] { return lp::Time::time(); });
        lp::Services::SetHttp(http);
        clock = std::make_shared<lp::ManualClock>();
        lp::Services::SetClock(clock);
        // A fixed seed makes the draws repeat from run to run.
        lp::Services::SetRandom(std::make_shared<lp::SeededRandom>(7));
        adverts = std::make_shared<lp::ScriptedAdvertSdk>();
        lp::Services::SetAdverts(adverts);
        lp::Assets::SetRoot(lp::Assets::Locate());
        auto texts = std::make_shared<lp::LocalizationService>();
        texts->LoadTables(lp::Assets::Root() / "strings");
        lp::Services::SetLocalization(texts);
        PlayerPrefsSafe::SetString("Language", "en");
        texts->SelectLocale("en");
        HttpClient::SetServerPath("http://game.test/");
        // Registered before the scene loads, so a request sent during its first frames already
        // finds an answer.
        http->Answer("regVisit", R"({"status":1,"data":{"visit_id":"1"}})");
        http->Answer("setUser", R"({"status":1})");
        GameSettingsModel::ServerSettings settings;
        settings.iq_hint_basic_cost = 10;
        settings.iq_attempt_cost = 10;
        GameSettings::Instance()->UpdateDataInFile(settings);

        ResourcePopupLinks& popups = ResourcePopupLinks::Get();
        popups.OpenNotEnoughDiamondsPopupWindow = [this] { ++missingDiamonds; };
        // With 9 diamonds and a price of 10 this counts a shortage, returns false and leaves any
        // earlier confirmAction in place. With exactly 10 it keeps the action and returns true.
        // Nothing is charged here; the test plays the player's consent by calling confirmAction.
        popups.OpenOffDiamondsConfirmModal = [this](std::function<void()> action, int price) {
            if (PlayerAssetManagement::Instance().PlayerDiamonds < price) {
                ++missingDiamonds;
                return false;
            }
            confirmAction = std::move(action);
            confirmPrice = price;
            return true;
        };
        // The callback is only kept, so a test decides when the player backs out.
        popups.CLosePanelToIqModal = [this](std::function<void()> onBackOut) {
            backOut = std::move(onBackOut);
        };

        lp::SceneManager::Register("MainScene", [] {});
        // The shell has to be made before the context, since BuildIQTestPanel builds into the
        // shell it receives there.
        lp::SceneManager::Register("IQSheet", [this] {
            lp::GameObject::Create("StartCoroutinesConst")->AddComponent<StartCoroutinesConst>();
            lp::GameObject::Create("AppodealInitialization")->AddComponent<AppodealInitialization>();
            lp::GameObject* canvas = uikit::Canvas("HomePanels", uikit::kBackground, true);
            shell = MakeHomePanelShell(canvas, HomePanelNames::IQTestPanel);
            HomePanelContext context;
            context.shell = shell;
            context.home.homePanels = canvas;
            BuildIQTestPanel(context);
        });
        game.LoadScene("IQSheet");
        game.RunFrames(2);
    }

    // Shows the sheet the way the footer does and lets it come to rest.
    void Open() {
        shell.panel->SetActive(true);
        shell.sheet->OpenPanel();
        game.Run(0.6);
    }
    // Switches the panel off directly, without asking the sheet to slide shut.
    void Close() {
        shell.panel->SetActive(false);
        game.RunFrames(1);
    }
    // Device time and play time together.
    void Pass(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame: 0.3 s gives 15 steps, and less
        // than 0.01 s gives none.
        const int steps = static_cast<int>(seconds * 50 + 0.5);
        for (int i = 0; i < steps; ++i) {
            // The device clock moves before the frame, so the frame's code already sees the new
            // time. Small steps also let per-frame checks meet each moment instead of one jump.
            clock->Advance(0.02);
            game.RunFrames(1);
        }
    }

    // Gives null when nothing stands at the path, so a test should assert the pointer before using
    // it.
    template <class T>
    T* Part(const std::string& path) const {
        lp::GameObject* object = game.Find(kSheet + path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // The controller sits on the shell's panel itself, not below kSheet, so Part cannot reach it.
    IQController* Controller() const { return shell.panel->GetComponent<IQController>(); }
    RunningIqTest* Running() const { return Part<RunningIqTest>("Running"); }
    IQModals* Modals() const { return Part<IQModals>("IQModals"); }
    bool Shown(const std::string& path) const { return game.IsActive(kSheet + path); }
    std::string Text(const std::string& path) const { return game.TextOf(kSheet + path); }
    static PlayerAssetManagement& Assets() { return PlayerAssetManagement::Instance(); }
    // A reference to the static state, not a snapshot: what it shows changes whenever SaveD does.
    static const std::optional<UserIQTestRunningData>& Saved() { return SavingIQTest::SaveD; }

    // Declared first, so it is built before the other members and destroyed after them.
    lp::GameHarness game;
    std::shared_ptr<lp::MemoryPrefsStore> prefs;
    std::shared_ptr<lp::RecordingTransport> http;
    std::shared_ptr<lp::ManualClock> clock;
    std::shared_ptr<lp::ScriptedAdvertSdk> adverts;
    HomePanelShell shell;
    // Counts both ways of running short: the plain popup and a confirmation whose price is too
    // high.
    int missingDiamonds = 0;
    // Empty until a confirmation is accepted; calling it before that throws
    // std::bad_function_call.
    std::function<void()> confirmAction;
    int confirmPrice = 0;
    std::function<void()> backOut;
};

}  // namespace iqtest
