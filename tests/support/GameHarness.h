#pragma once
// Runs scenes headless on a manual clock for tests: advance play time, tap and drag objects by
// path through the real hit-test and dispatch, read texts and active flags by path, and see what
// was logged. Each harness owns the engine and resets the services it starts and ends with, so
// tests stay apart (tests/support/ProcessState). Later layers extend Options (store, transport, game server)
// and this class.

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Vector2.h"
#include "platform/services/Log.h"
#include "platform/ui/EventSystem.h"

namespace lpserver {
class GameServer;
class InProcessTransport;
}  // namespace lpserver

namespace lp {

class MemoryPrefsStore;
class RecordingTransport;

class GameHarness {
 public:
    struct Options {
        Vector2 screenSize{1080, 1920};
        double frameSeconds = 1.0 / 60.0;
        // Log lines still go to stderr (the harness records them either way).
        bool echoLog = true;
        // The engine's fixed step (Engine::Options::fixedStep).
        double fixedStep = Engine::Options{}.fixedStep;
    };
    // Frames of `frameSeconds` whose log lines are recorded but not echoed, as most whole-game
    // tests play.
    static Options Quiet(double frameSeconds) {
        Options options;
        options.frameSeconds = frameSeconds;
        options.echoLog = false;
        return options;
    }

    GameHarness();
    explicit GameHarness(Options options);
    virtual ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    Engine& engine() { return *engine_; }
    const Options& options() const { return options_; }

    // Play time: whole frames of frameSeconds (the last one shorter to land on `seconds`).
    void Run(double seconds);
    void RunFrames(int frames);
    void Frame(double seconds) { engine_->Frame(seconds); }
    // Registers nothing: loads a registered scene and runs the frame that builds it.
    void LoadScene(const std::string& name);

    // An object by path "Root/Child/..." from a loaded root (inactive ones included), or null.
    GameObject* Find(std::string_view path) const;
    bool Exists(std::string_view path) const { return Find(path) != nullptr; }
    bool IsActive(std::string_view path) const;
    // The text of the Text (or InputField) at the path; "" when there is none.
    std::string TextOf(std::string_view path) const;
    std::string PlainTextOf(std::string_view path) const;

    // Where an object's rect centre is on screen (pixels, y up); false when it has no rect.
    bool ScreenCentre(std::string_view path, Vector2& out) const;

    // A press and release at the object's centre, then one frame. Returns whether the object (or
    // something inside it) was the frontmost hit there; the tap is sent either way.
    bool Tap(std::string_view path);
    void TapAt(Vector2 screen);
    // Press at the object's centre, move by `delta` in `steps` frames, release.
    void Drag(std::string_view path, Vector2 delta, int steps = 10);
    void DragAt(Vector2 from, Vector2 to, int steps = 10);
    // Taps the input field at the path and types the text, then ends the edit.
    void TypeInto(std::string_view path, const std::string& text);
    void PressKey(DeviceKey key);

    // Log lines since the harness started (any thread may log).
    std::vector<std::pair<LogType, std::string>> logLines() const;
    int CountLog(LogType type, std::string_view containing = {}) const;

    // ---- The real game ----
    // The game on an in-memory store and files, talking to the recording transport (answers
    // scripted per "method" or per address) or to the stand-in server in this process.
    enum class Backend { Recording, InProcessServer };
    struct GameOptions {
        Backend backend = Backend::Recording;
        // What the in-process server answers to "getAPIVersion".
        std::string serverApiVersion = "2.1";
    };
    // Sets up the services and the game's process-wide state as at program start (the server
    // addresses from the assets) and registers the game's scenes; nothing runs yet, so a test can
    // seed the store or script answers first.
    void PrepareGame(GameOptions options);
    void PrepareGame() { PrepareGame(GameOptions{}); }
    // Loads the boot scene "MainScene" and runs the frame that builds it.
    void StartGame();
    void BootGame(GameOptions options) {
        PrepareGame(options);
        StartGame();
    }
    void BootGame() { BootGame(GameOptions{}); }
    // Runs frames until the scene of that name is active; false if maxSeconds of play pass first.
    bool RunUntilScene(const std::string& name, double maxSeconds = 30);

    MemoryPrefsStore& prefs();
    // The recording backend's transport.
    RecordingTransport& transport();
    // The in-process backend's server and its transport.
    lpserver::GameServer& server();
    lpserver::InProcessTransport& serverTransport();

 private:
    struct GameParts;
    std::unique_ptr<GameParts> game_;

    struct LogRecord {
        std::mutex mutex;
        std::vector<std::pair<LogType, std::string>> lines;
    };

    Options options_;
    std::shared_ptr<LogRecord> log_;
    int logListener_ = 0;
    std::unique_ptr<Engine> engine_;
};

}  // namespace lp
