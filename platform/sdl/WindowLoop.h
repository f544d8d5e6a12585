// The game's frames in its window: the window's events handed to the engine's input, the
// engine's frame with the wall time passed, the UI drawn and shown only when it looks different
// and the window can be seen, then the wait for the next frame. Play goes on the same whether a
// frame is drawn or not.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace lp {
class Engine;
}

namespace lp::sdl {

class UiRenderer;
class Window;

struct WindowLoopCounts {
    std::uint64_t frames = 0;     // engine frames run
    std::uint64_t presented = 0;  // of them, drawn and shown
};

// Runs frames until the window is closed or `stop` answers true after a frame; then saves the
// screenshot (a PNG for a name ending in .png, else BMP) when one is named.
WindowLoopCounts RunWindowLoop(Engine& engine, Window& window, UiRenderer& renderer,
                               const std::function<bool()>& stop, const std::string& screenshot = {});

}  // namespace lp::sdl
