// Pictures drawn from the picture table: the emoji on its background shape, a picture file in its
// place where one exists, and the plain shape where the emoji font is missing.
#include "platform/sdl/PictureCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/PicturePainter.h"
#include "platform/sdl/UiRenderer.h"
#include "platform/services/Assets.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/services/ServicesTestSupport.h"
#include "tests/support/ProcessState.h"

namespace {

using lp::sdl::Rgba8;

constexpr int kSize = 200;

bool Reddish(Rgba8 c) { return c.r > 200 && c.g < 60 && c.b < 60; }

// An assets folder of its own with one table: a red circle and a red rounded square, each with a
// blue square emoji, and an emoji alone.
class PictureTest : public ::testing::Test {
 protected:
    PictureTest() {
        std::filesystem::create_directories(assets_.File("pictures"));
        std::ofstream(assets_.File("pictures/Test.json"), std::ios::binary) << R"({
            "Test/circle": {"emoji": "🟦", "shape": "circle", "background": "#FF0000", "size": 100},
            "Test/rounded": {"emoji": "🟦", "shape": "rounded", "background": "#FF0000", "size": 100},
            "Test/alone": {"emoji": "🟦", "size": 64},
            "Test/unknown": {"emoji": "\u0378", "shape": "circle", "background": "#FF0000"}
        })";
        lp::Assets::SetRoot(assets_.path());
    }
    // The game's own assets again afterwards, as for every test.
    const lp::testing::ProcessStateScope processState_;
    const lp::testing::TempDir assets_;
};

// The square picture's pixel at fractions of its side from the top-left corner.
Rgba8 PixelAt(SDL_Surface* surface, float x, float y) {
    const int px = static_cast<int>(x * static_cast<float>(surface->w - 1));
    const int py = static_cast<int>(y * static_cast<float>(surface->h - 1));
    const auto* p = static_cast<const Uint8*>(surface->pixels) + py * surface->pitch + px * 4;
    Rgba8 out;
    SDL_GetRGBA(*reinterpret_cast<const Uint32*>(p), surface->format, &out.r, &out.g, &out.b, &out.a);
    return out;
}

TEST_F(PictureTest, AnEmojiSitsInTheMiddleOfItsShape) {
    lp::sdl::PicturePainter painter(lp::sdl::PicturePainter::FindFont(assets_.path().string()));
    if (!painter.hasFont()) GTEST_SKIP() << "Noto Color Emoji is not installed (fonts-noto-color-emoji)";
    const lp::PictureTable& table = lp::PictureTable::Current();

    SDL_Surface* circle = painter.Paint(*table.Find("Test/circle"));
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->w, 100);
    EXPECT_EQ(circle->h, 100);
    const Rgba8 middle = PixelAt(circle, 0.5f, 0.5f);
    EXPECT_GT(middle.b, 150) << "the emoji";
    EXPECT_LT(middle.r, 150);
    EXPECT_TRUE(Reddish(PixelAt(circle, 0.08f, 0.5f))) << "the background inside the edge";
    EXPECT_EQ(PixelAt(circle, 0.03f, 0.03f).a, 0) << "outside the circle";
    SDL_FreeSurface(circle);

    SDL_Surface* rounded = painter.Paint(*table.Find("Test/rounded"));
    EXPECT_TRUE(Reddish(PixelAt(rounded, 0.12f, 0.12f)))
        << "the rounded square reaches further than a circle";
    EXPECT_EQ(PixelAt(rounded, 0.0f, 0.0f).a, 0) << "its corner is round";
    SDL_FreeSurface(rounded);

    SDL_Surface* alone = painter.Paint(*table.Find("Test/alone"));
    EXPECT_EQ(alone->w, 64);
    EXPECT_GT(PixelAt(alone, 0.5f, 0.5f).b, 150);
    EXPECT_GT(PixelAt(alone, 0.5f, 0.5f).a, 250);
    SDL_FreeSurface(alone);
}

TEST_F(PictureTest, WithoutTheEmojiThePictureIsItsPlainShape) {
    lp::testing::LogCapture log;
    lp::sdl::PicturePainter noFont("");
    EXPECT_FALSE(noFont.hasFont());
    EXPECT_EQ(log.lines.size(), 1u) << "one line for the missing font";
    const lp::PictureTable& table = lp::PictureTable::Current();

    SDL_Surface* circle = noFont.Paint(*table.Find("Test/circle"));
    EXPECT_TRUE(Reddish(PixelAt(circle, 0.5f, 0.5f)));
    EXPECT_EQ(PixelAt(circle, 0.03f, 0.03f).a, 0);
    SDL_FreeSurface(circle);
    // Without a shape of its own the picture is a soft rounded square, never nothing.
    SDL_Surface* alone = noFont.Paint(*table.Find("Test/alone"));
    EXPECT_EQ(PixelAt(alone, 0.5f, 0.5f).a, 255);
    EXPECT_EQ(PixelAt(alone, 0.0f, 0.0f).a, 0);
    SDL_FreeSurface(alone);
    EXPECT_EQ(log.lines.size(), 1u) << "no more lines per picture";

    // A sequence the font does not have draws as its shape too.
    lp::sdl::PicturePainter painter(lp::sdl::PicturePainter::FindFont(assets_.path().string()));
    if (!painter.hasFont()) return;
    SDL_Surface* unknown = painter.Paint(*table.Find("Test/unknown"));
    EXPECT_TRUE(Reddish(PixelAt(unknown, 0.5f, 0.5f)));
    SDL_FreeSurface(unknown);
}

// Through the renderer: the picture is drawn once into a kept texture; a picture file at the
// path is drawn instead of the row.
TEST_F(PictureTest, TheRendererDrawsTheRowAndAFileWins) {
    lp::Engine engine{lp::Engine::Options{{kSize, kSize}}};
    lp::sdl::Offscreen target{kSize, kSize};
    auto* canvasObject = lp::GameObject::Create("Canvas");
    canvasObject->AddComponent<lp::RectTransform>();
    canvasObject->AddComponent<lp::Canvas>()->SetReferenceResolution({kSize, kSize});
    auto image = [&](const char* name, float x, const std::string& sprite) {
        auto* object = lp::GameObject::Create(name, canvasObject);
        object->AddComponent<lp::RectTransform>()->Place({x, 0.5f}, {80, 80});
        object->AddComponent<lp::Image>(sprite);
    };
    image("Row", 0.25f, "Test/circle");
    image("File", 0.75f, "Test/rounded");

    // A solid green picture file for "Test/rounded".
    std::filesystem::create_directories(assets_.File("Test"));
    SDL_Surface* green = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(green, nullptr, SDL_MapRGBA(green->format, 0, 255, 0, 255));
    ASSERT_EQ(IMG_SavePNG(green, assets_.File("Test/rounded.png").c_str()), 0);
    SDL_FreeSurface(green);

    lp::sdl::UiRenderer renderer{target.renderer(), assets_.path().string()};
    engine.Frame(0.02);
    target.Clear({0, 0, 0, 255});
    renderer.Draw(kSize);

    // The row's circle: red inside its edge, the black screen at its corner.
    EXPECT_TRUE(Reddish(target.Pixel(50 - 36, 100))) << "left inside the circle";
    const Rgba8 corner = target.Pixel(50 - 38, 100 - 38);
    EXPECT_LT(corner.r, 40);
    EXPECT_EQ(target.Pixel(150, 100), (Rgba8{0, 255, 0, 255})) << "the file, not the row";
}

// Every picture of the game's table draws its emoji: no code point the font lacks.
TEST(EmojiFont, HasEveryEmojiOfTheGamesTable) {
    lp::sdl::PicturePainter painter(lp::sdl::PicturePainter::FindFont(LIFEPATH_ASSETS_DIR));
    if (!painter.hasFont()) GTEST_SKIP() << "Noto Color Emoji is not installed (fonts-noto-color-emoji)";
    const auto rows =
        lp::PictureTable::ReadFolder(std::filesystem::path(LIFEPATH_ASSETS_DIR) / "pictures").Rows();
    EXPECT_FALSE(rows.empty());
    for (const auto& [path, picture] : rows) EXPECT_TRUE(painter.Provides(picture.emoji)) << path;
}

}  // namespace
