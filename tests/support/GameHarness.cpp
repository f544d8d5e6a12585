/*
 * Runs the whole game inside a test process. The constructor resets the process-wide state, starts
 * recording the log and builds the engine; PrepareGame then installs services held in memory and
 * registers the scenes, and has to come before a scene is loaded. Game time moves only when a test
 * runs frames. The touch helpers find an object by path, turn its rectangle into a screen point
 * and send pointer events there, so a covered object is not reached. Since services and log are
 * shared by the process, two harnesses must not live at once.
 */
#include "tests/support/GameHarness.h"

#include <algorithm>
#include <cmath>

#include "app/GameComposition.h"
#include "core/Global.h"
#include "core/ServerAddresses.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Assets.h"
#include "platform/services/Localization.h"
#include "platform/services/MemoryFiles.h"
#include "platform/services/MemoryPrefsStore.h"
#include "platform/services/RecordingTransport.h"
#include "platform/services/Services.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTree.h"
#include "server/GameServer.h"
#include "server/InProcessTransport.h"
#include "tests/support/ProcessState.h"

namespace lp {

// What PrepareGame builds; only the recording transport or the server pair is filled, depending on
// the backend. The in-process transport refers to the server, so it is declared after it and
// destroyed before it.
struct GameHarness::GameParts {
    std::shared_ptr<MemoryPrefsStore> prefs;
    std::shared_ptr<RecordingTransport> recording;
    std::unique_ptr<lpserver::GameServer> server;
    std::shared_ptr<lpserver::InProcessTransport> serverTransport;
};

GameHarness::GameHarness() : GameHarness(Options{}) {}

GameHarness::GameHarness(Options options) : options_(options), log_(std::make_shared<LogRecord>()) {
    // Whatever an earlier test left, this one starts as a new program would.
    testing::ResetProcessState();
    Services::Reset();
    Log::SetStderr(options_.echoLog);
    // The listener holds its own share of the record, so it does not depend on the harness being
    // alive. The lock lets lines arrive from other threads while a test reads them.
    logListener_ = Log::AddListener([log = log_](LogType type, const std::string& line) {
        std::lock_guard lock(log->mutex);
        log->lines.emplace_back(type, line);
    });
    engine_ = std::make_unique<Engine>(Engine::Options{options_.screenSize, options_.fixedStep});
    // The features' links as at a program's start, before a test replaces any of them.
    ConnectFeatures();
}

GameHarness::~GameHarness() {
    // The engine goes first, while the services its objects may use are still there. The listener
    // is removed later, so lines logged during the teardown are still recorded.
    engine_.reset();
    // So that a test without a harness after this one meets a fresh process too.
    testing::ResetProcessState();
    Services::Reset();
    Log::RemoveListener(logListener_);
    Log::SetStderr(true);
}

void GameHarness::Run(double seconds) {
    const double step = options_.frameSeconds;
    // Count frames up front, so the sum of the steps lands on `seconds` without drifting.
    auto whole = static_cast<long>(std::floor(seconds / step + 1e-9));
    // With frames of 0.05 s, 0.12 s gives two whole frames here and one of 0.02 s below. The small
    // addition in the count keeps a quotient such as 2.9999999999 from losing a frame.
    for (long i = 0; i < whole; ++i) engine_->Frame(step);
    double rest = seconds - static_cast<double>(whole) * step;
    // The threshold drops a remainder that is only rounding error, which may even be negative.
    if (rest > 1e-9) engine_->Frame(rest);
}

void GameHarness::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Frame(options_.frameSeconds);
}

void GameHarness::LoadScene(const std::string& name) {
    SceneManager::LoadScene(name);
    RunFrames(1);
}

// "Canvas/Title" takes the root named Canvas and looks for Title under it. Several roots may share
// a name: when the rest of the path is not under the first, the search goes on to the next.
GameObject* GameHarness::Find(std::string_view path) const {
    std::size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : engine_->roots()) {
        if (root->name() != rootName) continue;
        if (slash == std::string_view::npos) return root;
        if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool GameHarness::IsActive(std::string_view path) const {
    GameObject* object = Find(path);
    return object && object->activeInHierarchy();
}

// An input field is asked before a plain text, so an object with both gives the field's content. A
// missing object and an empty text both give an empty string; use Find to tell them apart.
std::string GameHarness::TextOf(std::string_view path) const {
    GameObject* object = Find(path);
    if (!object) return {};
    if (auto* field = object->GetComponent<InputField>()) return field->text();
    if (auto* text = object->GetComponent<Text>()) return text->text();
    return {};
}

std::string GameHarness::PlainTextOf(std::string_view path) const {
    GameObject* object = Find(path);
    auto* text = object ? object->GetComponent<Text>() : nullptr;
    return text ? text->plainText() : std::string{};
}

// Leaves the output untouched when it returns false, which happens without an object, a rectangle
// or a canvas above it.
bool GameHarness::ScreenCentre(std::string_view path, Vector2& out) const {
    GameObject* object = Find(path);
    auto* rect = object ? object->GetComponent<RectTransform>() : nullptr;
    if (!rect) return false;
    const Canvas* root = nullptr;
    // The walk does not stop at the first canvas: each one found higher up replaces the last, so
    // the outermost does the conversion to the screen.
    for (GameObject* at = object; at; at = at->parent()) {
        if (auto* canvas = at->GetComponent<Canvas>()) root = canvas;
    }
    if (!root) return false;
    // Without this, the corners could be those from before the latest change to the tree.
    UiTree::Layout();
    Vector2 corners[4];
    rect->GetWorldCorners(corners);
    // The mean of two opposite corners is the centre: (0, 0) and (100, 40) give (50, 20).
    out = root->WorldToScreen((corners[0] + corners[2]) / 2);
    return true;
}

// True when the touch reaches the object or something inside it, such as a button's label. The
// touch is sent even when something else covers the point, so whatever lies on top receives it.
bool GameHarness::Tap(std::string_view path) {
    Vector2 at;
    if (!ScreenCentre(path, at)) {
        Log::Warning("GameHarness::Tap: no object with a rect at \"" + std::string(path) + "\"");
        return false;
    }
    GameObject* target = Find(path);
    GameObject* hit = engine_->input().Raycast(at);
    // Decided before the touch is sent, because the frame that follows may load another scene and
    // destroy both objects.
    bool landed = hit && target && hit->IsChildOf(target);
    TapAt(at);
    return landed;
}

void GameHarness::TapAt(Vector2 screen) {
    engine_->input().PointerDown(screen);
    engine_->input().PointerUp(screen);
    RunFrames(1);
}

void GameHarness::Drag(std::string_view path, Vector2 delta, int steps) {
    Vector2 from;
    if (!ScreenCentre(path, from)) {
        Log::Warning("GameHarness::Drag: no object with a rect at \"" + std::string(path) + "\"");
        return;
    }
    DragAt(from, from + delta, steps);
}

// Takes steps + 2 frames: one after the press, one for each move and one after the release. With
// four steps the pointer stops at 25, 50, 75 and 100 percent of the way.
void GameHarness::DragAt(Vector2 from, Vector2 to, int steps) {
    // Zero or a negative count becomes one, which also keeps the division below from having a zero
    // divisor.
    steps = std::max(1, steps);
    engine_->input().PointerDown(from);
    RunFrames(1);
    for (int i = 1; i <= steps; ++i) {
        engine_->input().PointerMove(
            Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        RunFrames(1);
    }
    engine_->input().PointerUp(to);
    RunFrames(1);
}

// The text is given to the input system and not to a named field, so the tap has to come first to
// put the focus there.
void GameHarness::TypeInto(std::string_view path, const std::string& text) {
    Tap(path);
    engine_->input().TextInput(text);
    engine_->input().Submit();
    RunFrames(1);
}

void GameHarness::PressKey(DeviceKey key) {
    engine_->input().Key(key);
    RunFrames(1);
}

// Returns a copy made under the lock, so the caller can go through it while more lines arrive.
std::vector<std::pair<LogType, std::string>> GameHarness::logLines() const {
    std::lock_guard lock(log_->mutex);
    return log_->lines;
}

// Counts over the whole log since the harness was made, not since the last scene. The type must
// match exactly, the text only in part.
int GameHarness::CountLog(LogType type, std::string_view containing) const {
    auto lines = logLines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& line) {
        return line.first == type && line.second.find(containing) != std::string::npos;
    }));
}

void GameHarness::PrepareGame(GameOptions options) {
    game_ = std::make_unique<GameParts>();
    // The root comes first because the string tables and the server options below take their paths
    // from it.
    Assets::SetRoot(Assets::Locate());

    game_->prefs = std::make_shared<MemoryPrefsStore>();
    Services::SetPrefs(game_->prefs);
    Services::SetFiles(std::make_shared<MemoryFiles>());
    auto localization = std::make_shared<LocalizationService>();
    localization->LoadTables(Assets::Root() / "strings");
    Services::SetLocalization(localization);
    if (options.backend == Backend::Recording) {
        game_->recording = std::make_shared<RecordingTransport>();
        // Gives the transport the game's time, which moves with the frames the test runs and not
        // with the wall clock.
        game_->recording->SetPlayClock([] { return Time::time(); });
        Services::SetHttp(game_->recording);
    } else {
        lpserver::GameServer::Options serverOptions;
        serverOptions.assetsDir = Assets::Root();
        serverOptions.apiVersion = options.serverApiVersion;
        game_->server = std::make_unique<lpserver::GameServer>(serverOptions);
        game_->serverTransport = std::make_shared<lpserver::InProcessTransport>(*game_->server);
        Services::SetHttp(game_->serverTransport);
    }

    // The server addresses a fresh process reads at start.
    ServerAddresses::Load();
    RegisterGameScenes();
}

void GameHarness::StartGame() { LoadScene(Global::MAIN_SCENE); }

// The limit is cut to whole frames: 0.12 s with frames of 0.05 s allows two. No frame runs when
// the scene is already active.
bool GameHarness::RunUntilScene(const std::string& name, double maxSeconds) {
    const auto frames = static_cast<long>(maxSeconds / options_.frameSeconds);
    for (long i = 0; i < frames && SceneManager::ActiveSceneName() != name; ++i) RunFrames(1);
    return SceneManager::ActiveSceneName() == name;
}

// This and the accessors below need PrepareGame to have run.
MemoryPrefsStore& GameHarness::prefs() { return *game_->prefs; }

// Present only with the recording backend; the two accessors below need the other one.
RecordingTransport& GameHarness::transport() { return *game_->recording; }

lpserver::GameServer& GameHarness::server() { return *game_->server; }

lpserver::InProcessTransport& GameHarness::serverTransport() { return *game_->serverTransport; }

}  // namespace lp
