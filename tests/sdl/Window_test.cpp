/*
 * Puts hand-made SDL events into SDL's queue and checks what Window makes of them when PumpEvents
 * runs: which handler is called, with what arguments and in what order. The fixture's handlers
 * each append a short string to one shared list, so a single comparison covers a whole run of
 * input. Other tests follow the window's visibility and its redraw requests through a series of
 * window events, and read a saved screenshot back. Pushed events have no effect on the handlers
 * until PumpEvents is called.
 */
#include "platform/sdl/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using lp::sdl::PointerPhase;
using lp::sdl::Window;

// SDL's dummy video driver: a real window and renderer in memory, no display needed.
class WindowTest : public ::testing::Test {
 protected:
    // Runs before the first fixture is constructed, so the driver is already chosen when the
    // window member opens.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

    WindowTest() {
        // Positions are cut to whole numbers, so the expected strings need no float formatting.
        handlers.pointer = [this](PointerPhase phase, float x, float y) {
            const char* name = phase == PointerPhase::Down   ? "down"
                               : phase == PointerPhase::Move ? "move"
                                                             : "up";
            seen.push_back(std::string(name) + " " + std::to_string(static_cast<int>(x)) + "," +
                           std::to_string(static_cast<int>(y)));
        };
        handlers.back = [this] { seen.push_back("back"); };
        handlers.text = [this](const std::string& utf8) { seen.push_back("text " + utf8); };
        handlers.backspace = [this] { seen.push_back("backspace"); };
        handlers.submit = [this] { seen.push_back("submit"); };
        handlers.quit = [this] { seen.push_back("quit"); };
        handlers.pause = [this](bool paused) { seen.push_back(paused ? "pause" : "resume"); };
    }

    // SDL_Event is a union: motion and button events keep their coordinates in different members,
    // so the type decides which is filled. The button state of a motion event stays zero here, so
    // a drag is recognised only from the button press pushed earlier.
    static void Mouse(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        // SDL copies the event into its queue, so a local one is enough.
        SDL_PushEvent(&event);
    }

    static void Key(SDL_Keycode key, bool repeat = false) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.repeat = repeat;
        SDL_PushEvent(&event);
    }

    static void WindowEvent(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        SDL_PushEvent(&event);
    }

    Window window{{}};
    Window::Handlers handlers;
    std::vector<std::string> seen;
};

TEST_F(WindowTest, OpensPortraitAndHandsOnEvents) {
    EXPECT_EQ(window.pixelWidth(), 540);
    EXPECT_EQ(window.pixelHeight(), 960);
    // Opening the window may queue events of its own; they are drained and forgotten so that the
    // list starts empty.
    window.PumpEvents(handlers);
    seen.clear();

    Mouse(SDL_MOUSEMOTION, 5, 5);  // no button held: not a touch
    // With a height of 960, y 20 from the top becomes 960 - 20 = 940, 40 becomes 920, and 960
    // becomes 0.
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    Mouse(SDL_MOUSEMOTION, 30, 40);
    Mouse(SDL_MOUSEBUTTONUP, 30, 960);
    Key(SDLK_ESCAPE);
    Key(SDLK_ESCAPE, true);  // held down: one back press
    Key(SDLK_BACKSPACE);
    Key(SDLK_RETURN);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The text lives in a fixed array inside the event; snprintf keeps within it and ends it with
    // a zero.
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "ж");
    SDL_PushEvent(&text);
    WindowEvent(SDL_WINDOWEVENT_RESTORED);  // not minimised before: nothing to resume
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    WindowEvent(SDL_WINDOWEVENT_RESTORED);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    window.PumpEvents(handlers);

    // Positions come with y up from the bottom edge, as the UI counts them.
    std::vector<std::string> expected = {"down 10,940", "move 30,920", "up 30,0", "back",   "backspace",
                                         "submit",      "text ж",      "pause",   "resume", "quit"};
    // Comparing the whole list also proves the absences: the hovering motion, the repeated Escape
    // and the first restore must leave no entry.
    EXPECT_EQ(seen, expected);
}

// A frame is drawn only while the window can be seen; whatever loses or resizes its pixels asks
// for the next one drawn.
TEST_F(WindowTest, KnowsWhenItIsSeenAndWhenItMustBeDrawnAnew) {
    int redraws = 0;
    handlers.redraw = [&redraws] { ++redraws; };
    window.PumpEvents(handlers);
    ASSERT_TRUE(window.visible());
    // One window event, with the visibility expected after it and the number of redraws it alone
    // must ask for.
    struct Row {
        Uint8 event;
        bool visible;
        int redraws;
    };
    // The order of the rows matters, since they share one window: RESTORED follows MINIMIZED and
    // SHOWN follows HIDDEN, so each of those two brings back a window that was out of sight.
    const Row rows[] = {
        {SDL_WINDOWEVENT_EXPOSED, true, 1},  {SDL_WINDOWEVENT_SIZE_CHANGED, true, 1},
        {SDL_WINDOWEVENT_MOVED, true, 0},    {SDL_WINDOWEVENT_MINIMIZED, false, 0},
        {SDL_WINDOWEVENT_RESTORED, true, 1}, {SDL_WINDOWEVENT_HIDDEN, false, 0},
        {SDL_WINDOWEVENT_SHOWN, true, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.event));
        redraws = 0;
        WindowEvent(row.event);
        window.PumpEvents(handlers);
        EXPECT_EQ(window.visible(), row.visible);
        EXPECT_EQ(redraws, row.redraws);
    }
}

TEST_F(WindowTest, SavesTheFrameItDrew) {
    // The process id keeps test processes running side by side from writing to the same file.
    auto file = std::filesystem::temp_directory_path() / ("lp-window-" + std::to_string(::getpid()) + ".bmp");
    window.Clear();
    ASSERT_TRUE(window.SaveScreenshot(file.string()));
    SDL_Surface* shot = SDL_LoadBMP(file.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 540);
    EXPECT_EQ(shot->h, 960);
    SDL_FreeSurface(shot);
    std::filesystem::remove(file);
}

}  // namespace
