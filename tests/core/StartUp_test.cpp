// Start-up: the server search and its decision, the boot sequence of Main, the offline re-search
// and the log hook, on the real boot scene with the recording transport answering per address.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/FeatureLinks.h"
#include "core/HttpClient.h"
#include "core/InternetMonitoring.h"
#include "core/PlayerPrefsSafe.h"
#include "core/ServerAddresses.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/RecordingTransport.h"
#include "platform/ui/Image.h"
#include "player/PlayerAssetManagement.h"
#include "tests/support/GameHarness.h"

namespace {

using lp::GameHarness;
using lp::LogType;

// Records the calls Main makes into other features, and puts the stand-ins back afterwards.
class RecordedLinks {
 public:
    // The copy of the links is taken in the initializer list, before the body overwrites any
    // entry. The replacements only record and do not forward, so the features behind them do no
    // work while this object lives. Create it before StartGame, or the first boot calls are
    // missed.
    RecordedLinks() : saved_(FeatureLinks::Get()) {
        auto& links = FeatureLinks::Get();
        // Each call becomes one line of text that the tests compare whole: Viziting with
        // "scene_game_loading" and true gives "Viziting scene_game_loading screen", and with false
        // the line ends in "event".
        links.Viziting = [this](const std::string& scene, bool isScene) {
            calls.push_back("Viziting " + scene + (isScene ? " screen" : " event"));
        };
        links.Localization = [this] { calls.push_back("Localization"); };
        links.GetNoGettingDataUser = [this] { calls.push_back("GetNoGettingDataUser"); };
        links.InitGameSettings = [this] { calls.push_back("InitGameSettings"); };
        links.StartInternetMonitoring = [this](lp::GameObject& object, const std::string& watch) {
            calls.push_back("StartInternetMonitoring " + object.name() + " " + watch);
        };
        // The suffix appears only when push is true, so an expected line ending in " push" also
        // proves the flag.
        links.SetClientsideData = [this](const std::string& key, const std::string& value, bool push) {
            calls.push_back("SetClientsideData " + key + " " + value + (push ? " push" : ""));
        };
        links.PlayMusic = [this](const std::string& name) { calls.push_back("PlayMusic " + name); };
    }
    // The installed lambdas capture this object, so they must not outlive it. Restoring the whole
    // set also undoes a link that a test replaced itself after construction.
    ~RecordedLinks() { FeatureLinks::Get() = saved_; }

    // Compares the complete line, arguments and suffix included; a prefix does not match.
    bool Has(const std::string& call) const {
        for (const auto& c : calls) {
            if (c == call) return true;
        }
        return false;
    }

    std::vector<std::string> calls;

 private:
    FeatureLinks saved_;
};

// "2.1", "2.0": status 1 with that version; "empty": status 1 with ""; "blank": with "  ";
// "null": with null; "object": an object where the text belongs; "emptydata": status 1 and data
// {}; "nodata": status 1 and no data; "status0": status 0; "500": HTTP error; "garbage": a body
// that is not JSON; "-": no connection.
lp::HttpResponse AnswerOf(const std::string& kind) {
    if (kind == "-") return {lp::HttpResult::ConnectionError, 0, ""};
    if (kind == "null") return {lp::HttpResult::Success, 200, R"({"status":1,"data":{"api_version":null}})"};
    if (kind == "object")
        return {lp::HttpResult::Success, 200, R"({"status":1,"data":{"api_version":{"major":2}}})"};
    if (kind == "emptydata") return {lp::HttpResult::Success, 200, R"({"status":1,"data":{}})"};
    if (kind == "blank") return {lp::HttpResult::Success, 200, R"({"status":1,"data":{"api_version":"  "}})"};
    if (kind == "500") return {lp::HttpResult::ProtocolError, 500, ""};
    // The transport reports success with code 200, so only reading the body can reject this
    // answer.
    if (kind == "garbage") return {lp::HttpResult::Success, 200, "Service Unavailable"};
    if (kind == "nodata") return {lp::HttpResult::Success, 200, R"({"status":1})"};
    // Carries the matching version 2.1 on purpose, so that nothing but the status can make the
    // attempt fail.
    if (kind == "status0")
        return {lp::HttpResult::Success, 200, R"({"status":0,"data":{"api_version":"2.1"}})"};
    // Any kind not handled above is taken as the version text itself: "2.1" gives
    // {"status":1,"data":{"api_version":"2.1"}}. A misspelled kind therefore becomes another
    // version rather than an error.
    const std::string version = kind == "empty" ? "" : kind;
    return {lp::HttpResult::Success, 200, R"({"status":1,"data":{"api_version":")" + version + R"("}})"};
}

class StartUpTest : public ::testing::Test {
 protected:
    void SetUp() override { NewGame(); }

    // A fresh process: the game prepared on new services, every address unreachable.
    void NewGame() {
        // Without this the new harness would be constructed while the old one still exists, since
        // the assignment destroys the old one only afterwards.
        game.reset();
        game = std::make_unique<GameHarness>();
        game->PrepareGame();
        urls = ServerAddresses::All();
        // The tables below count on five addresses, for example 5 requests for a full pass. A
        // failure here returns from NewGame only, before the responder is set.
        ASSERT_EQ(urls.size(), 5u);
        answers.clear();
        // The responder looks into answers at each request, so a test can call Answer in the
        // middle of a run and the next request sees the change.
        game->transport().SetResponder(
            [this](const lp::RecordingTransport::Sent& sent) -> std::optional<lp::HttpResponse> {
                if (sent.method() != "getAPIVersion") return std::nullopt;
                const auto it = answers.find(sent.url);
                // An address without an entry counts as unreachable, which lets the tests list
                // only the leading addresses.
                return AnswerOf(it == answers.end() ? "-" : it->second);
            });
    }

    // Replaces the whole table rather than adding to it. Kinds go to the addresses in order: {"-",
    // "2.1"} makes the second address match and leaves the last three unreachable. Pass no more
    // than five, as urls is indexed without a check.
    void Answer(const std::vector<std::string>& kinds) {
        answers.clear();
        for (size_t i = 0; i < kinds.size(); ++i) answers[urls[i]] = kinds[i];
    }

    std::unique_ptr<GameHarness> game;
    std::vector<std::string> urls;
    std::map<std::string, std::string> answers;  // url -> kind
};

// Each row runs a whole boot and checks where the search ended. A match on 2.1 stops the search at
// once, so the requests equal the index plus one. Without a match all five addresses are asked;
// then one usable other version is enough for the update scene, and otherwise the game starts
// offline with an empty base URL.
TEST_F(StartUpTest, ServerSearchDecision) {
    struct Row {
        const char* what;
        std::vector<std::string> answers;  // per address, in order; missing ones unreachable
        std::string savedScene;            // "" leaves the key unwritten
        std::string scene;                 // the scene open at the end
        int serverIndex;                   // -1: the base URL is ""
        int requests;
    };
    // A match wins over another version seen earlier: with "2.0", "-", "2.1" the search goes on to
    // the third address, giving index 2 after 3 requests. The update rows expect index 0 even when
    // the third address gave the other version, because the update scene sets the first address
    // again.
    const std::vector<Row> rows = {
        {"match first", {"2.1"}, "", "DialogueWithTheFather_1", 0, 1},
        {"fail then match", {"-", "2.1"}, "", "DialogueWithTheFather_1", 1, 2},
        {"other version then match", {"2.0", "-", "2.1"}, "", "DialogueWithTheFather_1", 2, 3},
        {"all other versions", {"2.0", "2.0", "2.0", "2.0", "2.0"}, "", "UpdateGameScene", 0, 5},
        {"one other version, the rest down", {"-", "-", "2.0"}, "", "UpdateGameScene", 0, 5},
        // An answer that names no version is a failed attempt, never a reason to update.
        {"all empty versions",
         {"empty", "empty", "empty", "empty", "empty"},
         "",
         "DialogueWithTheFather_1",
         -1,
         5},
        {"no version of any kind",
         {"null", "object", "emptydata", "blank", "empty"},
         "",
         "DialogueWithTheFather_1",
         -1,
         5},
        {"no version, then a match", {"object", "2.1"}, "", "DialogueWithTheFather_1", 1, 2},
        {"no version, then another version", {"null", "2.0"}, "", "UpdateGameScene", 0, 5},
        {"none reachable", {}, "", "DialogueWithTheFather_1", -1, 5},
        {"no usable answer",
         {"status0", "nodata", "500", "garbage", "-"},
         "",
         "DialogueWithTheFather_1",
         -1,
         5},
        {"saved MainScene", {"2.1"}, "MainScene", "DialogueWithTheFather_1", 0, 1},
        {"saved HomeScene", {"-", "2.1"}, "HomeScene", "HomeScene", 1, 2},
        {"saved HomeScene offline", {}, "HomeScene", "HomeScene", -1, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        NewGame();
        // Bound after NewGame, which replaces the harness; a reference taken earlier would dangle.
        GameHarness& run = *game;
        // Scoped to the row, so each row starts with an empty call list and the links are restored
        // before the next game is built.
        RecordedLinks links;
        Answer(row.answers);
        // An empty savedScene leaves the key missing instead of storing an empty text, so these
        // rows cover a first start.
        if (!row.savedScene.empty()) PlayerPrefsSafe::SetString("DefaultScene", row.savedScene);
        // A hero who is alive, so that the home scene's life-end check stays put.
        PlayerAssetManagement::Instance().PlayerMoney = 10000;
        PlayerAssetManagement::Instance().PlayerHealth = 100;

        run.StartGame();
        EXPECT_TRUE(run.RunUntilScene(row.scene, 10)) << "at " << lp::SceneManager::ActiveSceneName();
        run.Run(1);  // nothing more happens after the decision
        EXPECT_EQ(lp::SceneManager::ActiveSceneName(), row.scene);
        EXPECT_EQ(HttpClient::ServerPath(), row.serverIndex < 0 ? "" : urls[row.serverIndex]);
        EXPECT_EQ(run.transport().CountFor("getAPIVersion"), row.requests);

        const bool started = row.scene != "UpdateGameScene";
        EXPECT_EQ(PlayerPrefsSafe::GetInt("EntryAccount"), started ? 1 : 0);
        // The scene is saved and pushed only when the game goes to the first dialogue. A start in
        // HomeScene makes no such call, and neither does the update scene.
        EXPECT_EQ(links.Has("SetClientsideData DefaultScene DialogueWithTheFather_1 push"),
                  started && row.scene == "DialogueWithTheFather_1");
        EXPECT_EQ(links.Has("Viziting scene_update_need screen"), !started);
        // The error line marks a search without a match, not a lack of connection: the row where
        // all five addresses answer 2.0 expects it once as well.
        const bool matched = started && row.serverIndex >= 0;
        EXPECT_EQ(run.CountLog(LogType::Error, "There is no connection to all servers!"), matched ? 0 : 1);
    }
}

TEST_F(StartUpTest, TheBackupAddressIsTheFirstOtherVersionAndTheUpdateSceneResetsToTheFirst) {
    Answer({"-", "2.0", "-", "2.0"});
    game->StartGame();
    ASSERT_TRUE(game->RunUntilScene("UpdateGameScene", 10));
    std::vector<std::string> writes;
    for (const auto& [type, line] : game->logLines()) {
        // The rfind at position 0 is a starts-with test, and 19 is the length of the prefix, so
        // only the address is kept. Clearing the path leaves an empty text, which is the "" in the
        // expected list.
        if (line.rfind("ChangesServerPath: ", 0) == 0) writes.push_back(line.substr(19));
    }
    // The five tries, "" after them, the backup, then the first address for the update scene.
    EXPECT_EQ(writes,
              (std::vector<std::string>{urls[0], urls[1], urls[2], urls[3], urls[4], "", urls[1], urls[0]}));
}

TEST_F(StartUpTest, MainRunsItsStepsInOrderAndOpensTheSceneAfterTheLoadingBar) {
    RecordedLinks links;
    Answer({"2.1"});
    game->StartGame();
    // Three frames are enough for the first answer but leave the loading bar running, so the calls
    // recorded so far are those of the boot alone.
    game->RunFrames(3);
    ASSERT_TRUE(game->IsActive("Canvas/Main")) << "the decision comes with the first answer";
    const std::vector<std::string> boot = {"Viziting scene_game_loading screen", "Localization",
                                           "GetNoGettingDataUser", "InitGameSettings",
                                           "StartInternetMonitoring InternetMonitoring WatchInternet"};
    // Comparing the whole list checks the order and also that nothing else was called.
    EXPECT_EQ(links.calls, boot);
    // The line is logged as an error although the search succeeded, which is why the log hook
    // repeats it as the Info line checked next.
    EXPECT_EQ(game->CountLog(LogType::Error, "OpenGame: " + urls[0] + " currentApiVersion: 2.1"), 1);
    EXPECT_EQ(game->CountLog(LogType::Info, "HandleException--OpenGame: " + urls[0]), 1);
    EXPECT_EQ(game->TextOf("Canvas/DataVersionGame"),
              "Client Version: 2.1 Application Version: 1.0.0<br>Build: Server: " + urls[0]);

    auto* bar = game->Find("Canvas/Main/LoadingBar")->GetComponent<lp::Image>();
    // The bar is caught partway, so it must fill gradually. By the second check 1.25 s have passed
    // and MainScene is still open; 0.1 s later the dialogue is. The bar belongs to MainScene and
    // is not read after that change.
    game->Run(0.65);
    EXPECT_GT(bar->fillAmount(), 0.1f);
    EXPECT_LT(bar->fillAmount(), 0.9f);
    game->Run(0.6);
    EXPECT_EQ(lp::SceneManager::ActiveSceneName(), "MainScene");
    game->Run(0.1);
    EXPECT_EQ(lp::SceneManager::ActiveSceneName(), "DialogueWithTheFather_1");
    // Starts from a copy of the boot calls, so the final comparison also proves that none of them
    // was repeated.
    auto after = boot;
    // The first dialogue reports its own visit when it opens, and starts the player: with no
    // uid and no server for "createGuest", the guest retry is armed.
    after.insert(after.end(),
                 {"SetClientsideData DefaultScene DialogueWithTheFather_1 push", "PlayMusic mx_dialogue",
                  "Viziting scene_training_speech_father_beginning_independent_life1 screen",
                  "StartInternetMonitoring InternetMonitoring СreateGuest"});
    EXPECT_EQ(links.calls, after);
    EXPECT_EQ(game->CountLog(LogType::Info, "End Loading"), 1);
}

TEST_F(StartUpTest, AnErrorInTheGuardedBlockSkipsItsRestButTheBootGoesOn) {
    RecordedLinks links;
    // Has to follow the construction of links, which would otherwise overwrite it. The throwing
    // link records nothing, so its own name is missing from the expected calls, as are
    // InitGameSettings and the internet watch that come after it in a normal boot.
    FeatureLinks::Get().GetNoGettingDataUser = [] { throw std::runtime_error("no directory"); };
    Answer({"2.1"});
    game->StartGame();
    ASSERT_TRUE(game->RunUntilScene("DialogueWithTheFather_1", 5));
    EXPECT_EQ(links.calls,
              (std::vector<std::string>{
                  "Viziting scene_game_loading screen", "Localization",
                  "SetClientsideData DefaultScene DialogueWithTheFather_1 push", "PlayMusic mx_dialogue",
                  "Viziting scene_training_speech_father_beginning_independent_life1 screen"}));
    // The caught error is reported with its own message, and only as Info, so the boot can go on
    // to the first dialogue.
    EXPECT_EQ(game->CountLog(LogType::Info, "Ошибка загрузки данных: no directory"), 1);
}

TEST_F(StartUpTest, WithoutAnInternetMonitoringObjectNoWatchStarts) {
    RecordedLinks links;
    Answer({"2.1"});
    game->StartGame();
    // The object can be found only after StartGame, and it is removed before the test runs another
    // frame, so the boot step that starts the watch finds nothing.
    lp::Destroy(game->Find("InternetMonitoring"));
    ASSERT_TRUE(game->RunUntilScene("DialogueWithTheFather_1", 5));
    // Searching for the bare call name covers both watches, WatchInternet and the guest retry.
    for (const auto& call : links.calls) EXPECT_EQ(call.find("StartInternetMonitoring"), std::string::npos);
}

TEST_F(StartUpTest, TheOfflineSearchRepeatsEveryFiveSecondsAndKeepsTheFirstMatch) {
    // No answer at all, or answers that name no version: failed attempts alike.
    const std::vector<std::vector<std::string>> firstPasses = {
        {}, {"object", "null", "emptydata", "blank", "empty"}};
    for (const auto& firstPass : firstPasses) {
        SCOPED_TRACE(firstPass.empty() ? "no answer" : "no version");
        NewGame();
        Answer(firstPass);
        game->StartGame();
        ASSERT_TRUE(game->RunUntilScene("DialogueWithTheFather_1", 5));
        // The repeated search belongs to a game without a server, so an address left over from the
        // first pass would make the rest of the test meaningless.
        ASSERT_EQ(HttpClient::ServerPath(), "");
        const int firstRequests = game->transport().CountFor("getAPIVersion");

        // 5.5 s holds one five-second wait but not two, so exactly one more pass of five requests
        // fits in.
        game->Run(5.5);
        EXPECT_EQ(game->transport().CountFor("getAPIVersion"), firstRequests + 5) << "one more pass";
        EXPECT_EQ(HttpClient::ServerPath(), "");

        // The third address now matches, so the next pass has to get past two failed attempts
        // before it keeps urls[2].
        Answer({firstPass.empty() ? "-" : "null", "-", "2.1"});
        game->Run(5.5);
        EXPECT_EQ(HttpClient::ServerPath(), urls[2]);
        // A search asks the first address first; the connection watch asks only the one chosen.
        const auto toFirst = [&] {
            int count = 0;
            for (const auto& sent : game->transport().SentFor("getAPIVersion")) count += sent.url == urls[0];
            return count;
        };
        const int online = toFirst();
        // Twelve seconds would hold two more passes. The total number of requests cannot be used
        // here because the connection watch keeps asking urls[2], so only requests to the first
        // address reveal a search.
        game->Run(12);
        EXPECT_EQ(toFirst(), online) << "no search while online";
        // Finding a server later only sets the address; the player stays in the open scene.
        EXPECT_EQ(lp::SceneManager::ActiveSceneName(), "DialogueWithTheFather_1");
    }
}

TEST_F(StartUpTest, TheOfflineSearchOpensTheUpdateSceneForAnotherVersion) {
    game->StartGame();
    ASSERT_TRUE(game->RunUntilScene("DialogueWithTheFather_1", 5));
    // The game is already running offline, since no answer was set before StartGame. The next pass
    // gets 2.0 from the first address and nothing from the other four, which is enough to leave
    // the dialogue for the update scene.
    Answer({"2.0"});
    EXPECT_TRUE(game->RunUntilScene("UpdateGameScene", 8));
    EXPECT_EQ(HttpClient::ServerPath(), urls[0]);
    // The connection watch goes on probing the address; only the search must stop.
    lp::Destroy(InternetMonitoring::Instance()->gameObject());
    // Counted after the watch is destroyed, so any request in the next 12 s could only come from
    // the search.
    const int requests = game->transport().CountFor("getAPIVersion");
    game->Run(12);
    EXPECT_EQ(game->transport().CountFor("getAPIVersion"), requests) << "the game stops; nothing retries";
}

TEST_F(StartUpTest, TheLogHookRepeatsEachErrorLineOnce) {
    Answer({"2.1"});
    game->StartGame();
    ASSERT_TRUE(game->RunUntilScene("DialogueWithTheFather_1", 5));
    // A restart builds the boot scene again; its second hook destroys itself.
    game->LoadScene("MainScene");
    ASSERT_TRUE(game->RunUntilScene("DialogueWithTheFather_1", 5));

    lp::Log::Error("disk full");
    lp::Log::Warning("slow");
    lp::Log::Info("fine");
    lp::Log::Exception("thrown");
    lp::Log::Assert(false, "asserted");
    // The totals also take in the errors logged during both boots, such as the OpenGame lines, so
    // every one of them needs exactly one repeat.
    EXPECT_EQ(game->CountLog(LogType::Info, "HandleException--"), game->CountLog(LogType::Error, ""));
    EXPECT_EQ(game->CountLog(LogType::Info, "HandleException--disk full"), 1);
    // Only the Error type is repeated. Warnings, plain lines, exceptions and failed assertions
    // pass without a copy.
    for (const char* other : {"slow", "fine", "thrown", "asserted"}) {
        EXPECT_EQ(game->CountLog(LogType::Info, std::string("HandleException--") + other), 0) << other;
    }
    // The repeat is written as Info, which the hook ignores, so a repeated line does not set off
    // another one.
    EXPECT_EQ(game->CountLog(LogType::Info, "HandleException--HandleException--"), 0);
}

}  // namespace
