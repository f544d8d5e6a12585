// The desktop window: a resizable portrait window with a vsynced renderer (SDL's own on the
// window's pixels where the graphics driver draws in software), its events turned
// into pointer (mouse as the first touch), back key (Escape) and quit calls, whether it can be
// seen and when its pixels need drawing anew, frames held to at most 60 a second, and a screenshot
// of the frame drawn.
#pragma once

#include <chrono>
#include <functional>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace lp::sdl {

enum class PointerPhase { Down, Move, Up };

class Window {
 public:
    struct Options {
        int width = 540;
        int height = 960;
        std::string title = "lifepath";
    };

    struct Handlers {
        // Screen pixels with y up from the bottom-left corner, as the UI expects them.
        std::function<void(PointerPhase phase, float x, float y)> pointer;
        std::function<void()> back;
        // Typing: text as UTF-8, Backspace and Enter.
        std::function<void(const std::string& utf8)> text;
        std::function<void()> backspace;
        std::function<void()> submit;
        std::function<void()> quit;
        std::function<void(bool paused)> pause;
        // The window's pixels were lost or its size changed (shown, uncovered, restored, resized):
        // the next frame must be drawn whole.
        std::function<void()> redraw;
    };

    // Throws std::runtime_error when no window can be had (no display).
    explicit Window(Options options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Hands every waiting event to the handlers.
    void PumpEvents(const Handlers& handlers);
    // The drawable size in pixels (changes when the window is resized).
    int pixelWidth() const;
    int pixelHeight() const;

    // Neither hidden nor minimised: a frame drawn now would be seen.
    bool visible() const { return !hidden_ && !minimized_; }

    SDL_Renderer* renderer() const { return renderer_; }
    void Clear();
    // Shows the frame drawn.
    void Present();
    // Waits out what is left of 1/60 s since the last frame ended (a vsynced Present may have
    // used it up), so frames drawn or not come at most 60 a second and never spin.
    void WaitForNextFrame();
    // The frame last drawn (call before Present) as a PNG file for a name ending in .png, else as
    // a BMP file; false with a log line on failure.
    bool SaveScreenshot(const std::string& path);

 private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool mouseDown_ = false;
    bool minimized_ = false;
    bool hidden_ = false;
    std::chrono::steady_clock::time_point lastFrame_;
};

}  // namespace lp::sdl
