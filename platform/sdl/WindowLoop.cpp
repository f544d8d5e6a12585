/*
 * Runs the program's main loop: window events go through a set of handlers into the engine's
 * input, then the engine advances by the measured time, then the UI is drawn if it has to be. The
 * handlers capture the engine, the renderer and a local flag by reference, so they are valid only
 * during this call. Leaving the loop is decided at one place, after a complete frame.
 */
#include "platform/sdl/WindowLoop.h"

#include <chrono>

#include "platform/scene/Engine.h"
#include "platform/sdl/UiRenderer.h"
#include "platform/sdl/Window.h"
#include "platform/ui/EventSystem.h"

namespace lp::sdl {

WindowLoopCounts RunWindowLoop(Engine& engine, Window& window, UiRenderer& renderer,
                               const std::function<bool()>& stop, const std::string& screenshot) {
    bool closed = false;
    EventSystem& input = engine.input();
    Window::Handlers handlers;
    handlers.pointer = [&input](PointerPhase phase, float x, float y) {
        const Vector2 at{x, y};
        switch (phase) {
            case PointerPhase::Down:
                input.PointerDown(at);
                break;
            case PointerPhase::Move:
                input.PointerMove(at);
                break;
            case PointerPhase::Up:
                input.PointerUp(at);
                break;
        }
    };
    handlers.back = [&input] { input.Key(DeviceKey::Back); };
    handlers.text = [&input](const std::string& utf8) { input.TextInput(utf8); };
    handlers.backspace = [&input] { input.Backspace(); };
    handlers.submit = [&input] { input.Submit(); };
    // Closing only raises a flag, so the engine still runs the frame in progress before the loop
    // ends.
    handlers.quit = [&closed] { closed = true; };
    handlers.pause = [&engine](bool paused) { engine.applicationPause.Invoke(paused); };
    handlers.redraw = [&renderer] { renderer.Invalidate(); };

    WindowLoopCounts counts;
    auto last = std::chrono::steady_clock::now();
    while (true) {
        window.PumpEvents(handlers);
        // Set after the events and before the frame, so a resize just pumped already counts in
        // this frame.
        engine.SetScreenSize(
            {static_cast<float>(window.pixelWidth()), static_cast<float>(window.pixelHeight())});
        const auto now = std::chrono::steady_clock::now();
        engine.Frame(std::chrono::duration<double>(now - last).count());
        // Taking over `now`, not a fresh reading, puts the time spent in Frame and in the wait
        // into the next step; none is lost.
        last = now;
        ++counts.frames;
        if (closed || stop()) {
            // The frame last shown may be gone from the renderer's target (a swapped buffer): the
            // screen as it stands is drawn again, which is that frame when nothing changed since.
            if (!screenshot.empty()) {
                window.Clear();
                renderer.Draw(window.pixelHeight());
                window.SaveScreenshot(screenshot);
            }
            break;
        }
        // A hidden window stops at the first test, so DrawChanged runs only when its result can be
        // presented.
        if (window.visible() && renderer.DrawChanged(window.pixelHeight())) {
            window.Present();
            ++counts.presented;
        }
        window.WaitForNextFrame();
    }
    return counts;
}

}  // namespace lp::sdl
