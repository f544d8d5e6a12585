// lifepath: the game, in a phone-shaped window or headless.
#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/GameComposition.h"
#ifdef LIFEPATH_DEV_MODE
#include "devtools/DeveloperTools.h"
#endif
#include "core/Global.h"
#include "core/ServerAddresses.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/UiRenderer.h"
#include "platform/sdl/Window.h"
#include "platform/sdl/WindowLoop.h"
#include "platform/services/Assets.h"
#include "platform/services/CurlHttpTransport.h"
#include "platform/services/DataFolder.h"
#include "platform/services/DesktopAdvertSdk.h"
#include "platform/services/DesktopDevice.h"
#include "platform/services/DesktopPushSdk.h"
#include "platform/services/DiskFiles.h"
#include "platform/services/IClock.h"
#include "platform/services/IRandom.h"
#include "platform/services/Localization.h"
#include "platform/services/Log.h"
#include "platform/services/NullAudio.h"
#include "platform/services/Services.h"
#include "platform/services/SqlitePrefsStore.h"
#include "platform/time/Time.h"

namespace {

// A development build keeps its store in the clear, so it never shares the folder of the game.
#ifdef LIFEPATH_DEV_MODE
#define LIFEPATH_DATA_NAME "lifepath-dev"
#else
#define LIFEPATH_DATA_NAME "lifepath"
#endif
// The name is a macro as well as a constant because kUsage joins it to its neighbouring literals
// at compile time, which a constant could not do.
constexpr const char* kDataName = LIFEPATH_DATA_NAME;

constexpr const char* kUsage =
    "usage: lifepath [options]\n"
    "  --headless          no window and no sound (for servers and tests)\n"
    "  --data DIR          where the game keeps its store, files and log\n"
    "                      (default: $XDG_DATA_HOME/" LIFEPATH_DATA_NAME
    " or ~/.local/share/" LIFEPATH_DATA_NAME
    ")\n"
    "  --assets DIR        the game's data (default: the assets folder next to this program)\n"
    "  --server URL        the game server to use, in place of the configured addresses\n"
    "  --run-for SECONDS   quit after that much play time (smoke tests)\n"
    "  --fast              headless only: frames of 1/60 s as fast as the machine runs; a frame\n"
    "                      waits for the server's answers in flight, so play is the same as in\n"
    "                      real time, only faster\n"
    "  --screenshot FILE   with a window: save the last frame on quitting (FILE.png: PNG, else BMP)\n"
    "  --help              this text\n";

// The fixed step of a --fast frame, and the pace that the real-time headless loop sleeps to.
constexpr double kFrameSeconds = 1.0 / 60.0;
// Longer than any request may take (its own time-out ends it), so a fast frame never waits for ever.
constexpr auto kLongestRequest =
    std::chrono::milliseconds(static_cast<long>(lp::IHttpTransport::kTimeoutSeconds * 1000) + 1000);
// Used both for the window and for the engine's own screen size, so a headless run has the same
// 540 by 960 screen as a window.
constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;

// What Parse read from the command line. An empty optional means the option was not given, and the
// code that uses it picks the fallback.
struct Options {
    bool headless = false;
    bool fast = false;
    std::optional<std::filesystem::path> data;
    std::optional<std::filesystem::path> assets;
    std::optional<std::string> server;
    std::optional<double> runFor;
    std::optional<std::string> screenshot;
};

// Accepts only a whole, finite, non-negative number: "1.5" gives 1.5, while "10s" is refused
// because parsing stops before the "s". The finite check is needed because from_chars also reads
// "inf" and "nan".
std::optional<double> ParseSeconds(const std::string& text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0) {
        return std::nullopt;
    }
    return value;
}

// Exit code 0 for --help, 2 for a bad command line, -1 to go on.
int Parse(int argc, char** argv, Options& options) {
    // Prints the problem with the usage text and hands back exit code 2, so each caller can report
    // and leave in one statement.
    auto bad = [](const std::string& problem) {
        std::cerr << "lifepath: " << problem << "\n" << kUsage;
        return 2;
    };
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--headless") {
            options.headless = true;
            continue;
        }
        if (arg == "--fast") {
            options.fast = true;
            continue;
        }
        // Everything past this test takes a value. An unknown option is refused before the value
        // check, so one at the end of the line is called unknown and not short of a value.
        if (arg != "--data" && arg != "--assets" && arg != "--server" && arg != "--run-for" &&
            arg != "--screenshot") {
            return bad("unknown option " + arg);
        }
        if (i + 1 >= argc) return bad(arg + " needs a value");
        // Takes the next argument whatever it looks like, and moves i on so the loop does not read
        // it again as an option.
        std::string value = argv[++i];
        if (arg == "--data") {
            options.data = value;
        } else if (arg == "--assets") {
            options.assets = value;
        } else if (arg == "--server") {
            options.server = value;
        } else if (arg == "--screenshot") {
            options.screenshot = value;
        } else {
            // Only --run-for can reach this branch. A new option with a value needs its name in
            // the test above and a branch of its own here, or its value would be parsed as
            // seconds.
            options.runFor = ParseSeconds(value);
            if (!options.runFor) return bad("--run-for needs a number of seconds, not " + value);
        }
    }
    // Checked after the loop so that the options may come in any order: "--fast --headless" is as
    // good as "--headless --fast".
    if (options.fast && !options.headless) return bad("--fast needs --headless");
    if (options.screenshot && options.headless) return bad("--screenshot needs a window");
    return -1;
}

// Installs the services that the rest of the game reaches through lp::Services. The assets root
// must be set before this runs, because the audio clips and the string tables are loaded from it
// here.
void SetUpServices(const Options& options, const std::filesystem::path& data) {
    using namespace lp;
    Services::SetPrefs(std::make_shared<SqlitePrefsStore>(data / "prefs.sqlite"));
    Services::SetFiles(std::make_shared<DiskFiles>(data));
    Services::SetHttp(std::make_shared<CurlHttpTransport>());
    Services::SetClock(std::make_shared<SystemClock>());
    Services::SetRandom(std::make_shared<SeededRandom>());
    Services::SetDevice(std::make_shared<DesktopDevice>(data, options.headless));

    std::shared_ptr<IAudio> audio;
    if (options.headless) {
        audio = std::make_shared<NullAudio>();
    } else {
        audio = std::make_shared<sdl::SdlAudio>();
    }
    audio->LoadClips(Assets::Root() / "audio");
    Services::SetAudio(audio);

    Services::SetAdverts(std::make_shared<DesktopAdvertSdk>());
    // Reads the device's id, so the device service must already be set.
    Services::SetPush(std::make_shared<DesktopPushSdk>(Services::Device().UniqueId()));

    auto localization = std::make_shared<LocalizationService>();
    localization->LoadTables(Assets::Root() / "strings");
    Services::SetLocalization(localization);
}

// How the loop learns that the game is over: the game asked to quit, or the play time ran out
// (the window's loop also ends when the player closes the window).
struct Stop {
    // A reference, so a Stop must not outlive the options; main's own object outlives both loops.
    const Options& options;

    // Asked between frames. Without --run-for only a quit request counts; with it, the run ends at
    // the first check where the unscaled time has reached the limit, so the last frame may
    // overshoot it a little.
    bool Now() const {
        if (lp::Services::Device().QuitRequested()) return true;
        return options.runFor && lp::Time::unscaledTime() >= *options.runFor;
    }
};

// Runs frames until Stop says so, in one of two ways: fixed steps without sleeping for --fast, or
// real elapsed time paced to about 60 frames a second.
int RunHeadless(lp::Engine& engine, const Options& options) {
    Stop stop{options};
    // Cut to whole microseconds: 1/60 s becomes 16666.
    const auto frame = std::chrono::microseconds(static_cast<long>(kFrameSeconds * 1e6));
    auto last = std::chrono::steady_clock::now();
    while (!stop.Now()) {
        if (options.fast) {
            // A frame does not begin while a request is in flight: on a device an answer comes
            // within a frame, so the network must cost no play time here either.
            lp::Services::Http().WaitUntilIdle(std::chrono::steady_clock::now() + kLongestRequest);
            engine.Frame(kFrameSeconds);
            continue;
        }
        // The wake-up time counts from the start of the previous frame, so a frame's own work is
        // part of its share: after 5 ms of work the sleep is about 11.7 ms. After a frame longer
        // than the share there is no sleep at all.
        std::this_thread::sleep_until(last + frame);
        auto now = std::chrono::steady_clock::now();
        // Hands over the time that really passed, not the nominal step, so a late frame is made up
        // by a longer step and not by extra frames.
        engine.Frame(std::chrono::duration<double>(now - last).count());
        last = now;
    }
    return 0;
}

// Opens the window and runs the game in it. A window that cannot be opened is logged and gives 1,
// which main returns as the exit code after its usual clean-up.
int RunWindow(lp::Engine& engine, const Options& options) {
    std::unique_ptr<lp::sdl::Window> window;
    try {
        window = std::make_unique<lp::sdl::Window>(
            lp::sdl::Window::Options{kWindowWidth, kWindowHeight, "lifepath"});
    } catch (const std::exception& e) {
        lp::Log::Error(std::string("Cannot open the window (") + e.what() +
                       "); run with --headless where there is no display");
        return 1;
    }
    // Declared after the window whose renderer it draws with, so it is destroyed before the
    // window.
    lp::sdl::UiRenderer renderer(window->renderer(), lp::Assets::Root().string());
    Stop stop{options};
    lp::sdl::RunWindowLoop(
        engine, *window, renderer, [&stop] { return stop.Now(); }, options.screenshot.value_or(""));
    return 0;
}

}  // namespace

// The order of the steps matters: assets root and log first, then the services that load from that
// root, then the addresses, the engine, the features and scenes, and last the boot scene.
int main(int argc, char** argv) {
    Options options;
    // Parse gives 0 or 2 to leave at once, before any folder or service is touched, and -1 to go
    // on.
    if (int code = Parse(argc, argv, options); code >= 0) return code;

    lp::Assets::SetRoot(options.assets ? *options.assets : lp::Assets::Locate());
    const std::filesystem::path data = lp::DataFolder::Resolve(options.data, kDataName);
    lp::Log::SetFile(data / "lifepath.log");

    SetUpServices(options, data);
    ServerAddresses::Load();
    // Comes after the load so that --server wins over the configured addresses.
    if (options.server) Global::UseServer(*options.server);

    int code = 0;
    {
        // The inner block ends the engine's life before the services are reset below, so whatever
        // the engine tears down can still reach them.
        lp::Engine engine(
            lp::Engine::Options{{static_cast<float>(kWindowWidth), static_cast<float>(kWindowHeight)}});
        // Must come before the load below: it registers the scenes and links the features that the
        // boot uses.
        ComposeGame();
#ifdef LIFEPATH_DEV_MODE
        DeveloperTools::Register();
#endif
        lp::SceneManager::LoadScene("MainScene");
        code = options.headless ? RunHeadless(engine, options) : RunWindow(engine, options);
    }
    // The services end here, not in the static teardown after main, where SDL and SQLite may be gone.
    lp::Services::Reset();
    // Detached only after the services have ended, so what they log while closing still reaches
    // the file.
    lp::Log::SetFile({});
    return code;
}
