// The window's frames as the game runs them: play goes on every frame, but a frame is drawn and
// shown only when it looks different, and the screenshot taken on quitting is the screen shown.
#include "platform/sdl/WindowLoop.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/UiRenderer.h"
#include "platform/sdl/Window.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

namespace fs = std::filesystem;
using lp::sdl::Rgba8;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// SDL's dummy video driver: a real window and software renderer in memory.
class WindowLoopTest : public ::testing::Test {
 protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

    WindowLoopTest() {
        auto* canvas = lp::GameObject::Create("Canvas");
        canvas->AddComponent<lp::RectTransform>();
        canvas->AddComponent<lp::Canvas>()->SetReferenceResolution({kWidth, kHeight});
        auto* box = lp::GameObject::Create("Box", canvas);
        box->AddComponent<lp::RectTransform>()->Place({0.5f, 0.5f}, {200, 100});
        image = box->AddComponent<lp::Image>();
        image->SetColor(lp::Color::FromRgb(0xff8000));
        auto* label = lp::GameObject::Create("Label", canvas);
        label->AddComponent<lp::RectTransform>()->Place({0.5f, 0.8f}, {300, 60});
        text = label->AddComponent<lp::Text>("Жж");
    }
    ~WindowLoopTest() override { fs::remove(shot); }

    lp::Engine engine{lp::Engine::Options{{kWidth, kHeight}}};
    lp::sdl::Window window{{}};
    lp::sdl::UiRenderer renderer{window.renderer(), LIFEPATH_ASSETS_DIR};
    lp::Image* image = nullptr;
    lp::Text* text = nullptr;
    const fs::path shot = fs::temp_directory_path() / ("lp-loop-" + std::to_string(::getpid()) + ".bmp");
};

TEST_F(WindowLoopTest, DrawsOnlyTheFramesThatChangeAndItsScreenshotIsTheScreenShown) {
    int frame = 0;
    auto counts = lp::sdl::RunWindowLoop(
        engine, window, renderer,
        [&] {
            ++frame;
            if (frame == 3) image->SetColor(lp::Color::FromRgb(0x0080ff));  // drawn in frame 3
            return frame == 6;
        },
        shot.string());
    EXPECT_EQ(counts.frames, 6u);
    EXPECT_EQ(counts.presented, 2u);         // the first frame and the changed one; the sixth quits
    EXPECT_GT(lp::Time::unscaledTime(), 0);  // play went on in every frame

    // The same screen drawn from scratch elsewhere.
    lp::sdl::Offscreen fresh(kWidth, kHeight);
    lp::sdl::UiRenderer freshRenderer(fresh.renderer(), LIFEPATH_ASSETS_DIR);
    fresh.Clear({0, 0, 0, 255});
    freshRenderer.Draw(kHeight);

    SDL_Surface* loaded = SDL_LoadBMP(shot.c_str());
    ASSERT_NE(loaded, nullptr) << shot;
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(pixels, nullptr);
    ASSERT_EQ(pixels->w, kWidth);
    ASSERT_EQ(pixels->h, kHeight);
    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch);
        for (int x = 0; x < kWidth; ++x) {
            Rgba8 shown;
            SDL_GetRGBA(row[x], pixels->format, &shown.r, &shown.g, &shown.b, &shown.a);
            const Rgba8 expected = fresh.Pixel(x, y);
            differing += shown.r != expected.r || shown.g != expected.g || shown.b != expected.b;
        }
    }
    SDL_FreeSurface(pixels);
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(fresh.Pixel(kWidth / 2, kHeight / 2), (Rgba8{0, 128, 255, 255}));  // the change is in it
}

}  // namespace
