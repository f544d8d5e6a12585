/*
 * Opens the window, picks a renderer for it, translates SDL's events into handler calls and paces
 * the frames. The constructor tries an accelerated renderer first and falls back to SDL's software
 * one when there is none or when the OpenGL driver itself rasterizes on the CPU. Event handling
 * keeps three flags, for a held mouse button and for a minimised or hidden window, so that presses
 * and pauses come in matched pairs. A frame is cleared, drawn through the renderer, optionally
 * saved, then presented, and the wait measures from the end of the previous wait.
 */
#include "platform/sdl/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/services/Log.h"

namespace lp::sdl {

namespace {

// Integer division gives 16666 microseconds, a hair under 1/60 s.
constexpr auto kMinFrame = std::chrono::microseconds(1'000'000 / 60);

// The OpenGL renderer's rasterizer when it is one that draws on the CPU; empty otherwise.
std::string SoftwareRasterizer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return {};
    const std::string driver = info.name;
    // Only the OpenGL drivers can be asked through glGetString; any other counts as not software
    // here.
    if (driver != "opengl" && driver != "opengles2") return {};
    // The renderer's context is current once it is made.
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    // Looked up at run time through SDL, so this code needs no OpenGL header or link; a missing
    // function ends in the empty result.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return {};
    const std::string rasterizer = reinterpret_cast<const char*>(name);
    // Matching is done on a lower-case copy, so "SwiftShader" is found by "swiftshader", while the
    // name returned for the log keeps its own spelling.
    std::string lower = rasterizer;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    for (const char* software : {"llvmpipe", "softpipe", "software rasterizer", "swiftshader"}) {
        if (lower.find(software) != std::string::npos) return rasterizer;
    }
    return {};
}

}  // namespace

// The destructor does not run when a constructor throws, so each failure below releases what was
// made so far before throwing.
Window::Window(Options options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("no video: ") + SDL_GetError());
    }
    window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        // Copied before the cleanup, whose own SDL calls could replace the error text.
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("no window: " + error);
    }
    // The default 540 x 960 window can shrink to 180 x 320.
    SDL_SetWindowMinimumSize(window_, options.width / 3, options.height / 3);
    // Pictures are drawn at whatever size their rects have: smooth them when scaled.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        Log::Warning(std::string("No accelerated renderer, drawing in software: ") + SDL_GetError());
    } else if (const std::string rasterizer = SoftwareRasterizer(renderer_); !rasterizer.empty()) {
        // A graphics driver that draws in software (a virtual display, a machine without a GPU)
        // costs three times what SDL's own renderer on the window's pixels does for these frames
        // (measured under Xvfb by bench_window).
        Log::Info("The graphics driver draws in software (" + rasterizer +
                  "): the window draws with SDL's renderer");
        // The first renderer has to go before the window can get another; the null pointer then
        // leads into the same fallback as a failed creation.
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
    if (!renderer_) {
        // Keeps SDL from showing the software renderer's pixels through an accelerated texture,
        // which would bring the slow graphics driver back in.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        std::string error = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("no renderer: " + error);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Events report only later changes, so the starting state is read from the window's flags.
    hidden_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_HIDDEN) != 0;
    lastFrame_ = std::chrono::steady_clock::now();
}

Window::~Window() {
    // The reverse of creation: the renderer belongs to the window, and both need the video
    // subsystem.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int Window::pixelWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Window::pixelHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void Window::PumpEvents(const Handlers& handlers) {
    // Mouse positions are in window points; the UI works in drawable pixels (high-DPI screens).
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    // The max keeps a zero-sized window from dividing by zero. A window 540 points wide with 1080
    // pixels gives a factor of 2.
    const float sx = static_cast<float>(pixelWidth()) / static_cast<float>(std::max(windowW, 1));
    const float sy = static_cast<float>(pixelHeight()) / static_cast<float>(std::max(windowH, 1));
    // SDL counts y down from the top, the handlers up from the bottom: with 1920 pixels over 960
    // points, y = 100 becomes 1920 - 200 = 1720.
    auto pointer = [&](PointerPhase phase, int x, int y) {
        if (handlers.pointer) handlers.pointer(phase, x * sx, static_cast<float>(pixelHeight()) - y * sy);
    };

    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                if (handlers.quit) handlers.quit();
                break;
            case SDL_KEYDOWN:
                // A held Escape goes back once, since its repeats are dropped; Backspace below
                // accepts repeats, so holding it goes on deleting.
                if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat && handlers.back)
                    handlers.back();
                if (event.key.keysym.sym == SDLK_AC_BACK && handlers.back) handlers.back();
                if (event.key.keysym.sym == SDLK_BACKSPACE && handlers.backspace) handlers.backspace();
                if ((event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) &&
                    handlers.submit) {
                    handlers.submit();
                }
                break;
            case SDL_TEXTINPUT:
                if (handlers.text) handlers.text(event.text.text);
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL also makes up mouse events from touches; those carry this id and start no
                // press.
                if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                    mouseDown_ = true;
                    pointer(PointerPhase::Down, event.button.x, event.button.y);
                }
                break;
            case SDL_MOUSEMOTION:
                // Motion without a held button is dropped, so a Move comes only between a Down and
                // its Up.
                if (mouseDown_ && event.motion.which != SDL_TOUCH_MOUSEID) {
                    pointer(PointerPhase::Move, event.motion.x, event.motion.y);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                // If leaving the window has already ended the press, the flag is clear and a late
                // release sends no second Up.
                if (event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                    mouseDown_ = false;
                    pointer(PointerPhase::Up, event.button.x, event.button.y);
                }
                break;
            case SDL_WINDOWEVENT:
                // A minimised window is the desktop's app in the background.
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimized_) {
                    minimized_ = true;
                    if (handlers.pause) handlers.pause(true);
                }
                // A maximised window going back to normal size is also reported as restored; the
                // flag stops that from sending a resume without a pause.
                if (event.window.event == SDL_WINDOWEVENT_RESTORED && minimized_) {
                    minimized_ = false;
                    if (handlers.pause) handlers.pause(false);
                }
                if (event.window.event == SDL_WINDOWEVENT_HIDDEN) hidden_ = true;
                if (event.window.event == SDL_WINDOWEVENT_SHOWN) hidden_ = false;
                // Runs after the flags are updated, so a redraw handler that asks visible() gets
                // the new state.
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        if (handlers.redraw) handlers.redraw();
                        break;
                    default:
                        break;
                }
                // A press whose release happened outside the window still ends.
                if (event.window.event == SDL_WINDOWEVENT_LEAVE && mouseDown_ &&
                    !(SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK)) {
                    mouseDown_ = false;
                    int x = 0, y = 0;
                    // The last position SDL knows inside the window, in points like the events'
                    // own, so it goes through the same conversion.
                    SDL_GetMouseState(&x, &y);
                    pointer(PointerPhase::Up, x, y);
                }
                break;
            default:
                break;
        }
    }
}

void Window::Clear() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void Window::Present() { SDL_RenderPresent(renderer_); }

void Window::WaitForNextFrame() {
    // A sleep, not a wait for events: an event that came early would start the frame early, and a
    // drag's stream of them would run frames (and draw them) far more often than 60 a second. An
    // event waits in SDL's queue for at most a frame.
    auto now = std::chrono::steady_clock::now();
    // With 10 ms spent the sleep is about 6.7 ms; with 20 ms spent there is none.
    const auto spent = now - lastFrame_;
    if (spent < kMinFrame) {
        std::this_thread::sleep_for(kMinFrame - spent);
        // Read again because a sleep can overrun; the next frame is timed from the real wake-up,
        // so lost time is not made up by shorter frames.
        now = std::chrono::steady_clock::now();
    }
    lastFrame_ = now;
}

bool Window::SaveScreenshot(const std::string& path) {
    int w = pixelWidth(), h = pixelHeight();
    // The comparison is case-sensitive: a name ending in ".PNG" is written as BMP.
    const bool png = std::filesystem::path(path).extension() == ".png";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_BGR24);
    // The chain stops at the first failure, so a null surface is never read into; freeing null
    // afterwards does nothing.
    bool ok = surface &&
              SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_BGR24, surface->pixels,
                                   surface->pitch) == 0 &&
              (png ? IMG_SavePNG(surface, path.c_str()) : SDL_SaveBMP(surface, path.c_str())) == 0;
    if (!ok) Log::Error("Cannot save the screenshot " + path + ": " + SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace lp::sdl
