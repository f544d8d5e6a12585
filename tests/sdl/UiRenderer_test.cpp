#include "platform/sdl/UiRenderer.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/Offscreen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Text.h"

namespace {

using lp::sdl::Rgba8;

constexpr int kSize = 200;

// A 200x200 screen with one canvas at one canvas unit a pixel.
class UiRendererTest : public ::testing::Test {
 protected:
    UiRendererTest() {
        canvas_ = lp::GameObject::Create("Canvas");
        canvas_->AddComponent<lp::RectTransform>();
        auto* canvas = canvas_->AddComponent<lp::Canvas>();
        canvas->SetReferenceResolution({kSize, kSize});
    }

    // An object with a rect centred at (x, y) of the screen in fractions (y up), 60 wide and high.
    lp::GameObject* Box(const char* name, float x, float y, lp::GameObject* parent = nullptr) {
        auto* object = lp::GameObject::Create(name, parent ? parent : canvas_);
        object->AddComponent<lp::RectTransform>()->Place({x, y}, {60, 60});
        return object;
    }

    lp::Image* ImageBox(const char* name, float x, float y, lp::Color color,
                        lp::GameObject* parent = nullptr) {
        auto* image = Box(name, x, y, parent)->AddComponent<lp::Image>();
        image->SetColor(color);
        return image;
    }

    void Draw() {
        engine_.Frame(0.02);
        target_.Clear({0, 0, 0, 255});
        renderer_.Draw(kSize);
    }

    Rgba8 At(int x, int y) const { return target_.Pixel(x, y); }

    lp::Engine engine_{lp::Engine::Options{{kSize, kSize}}};
    lp::sdl::Offscreen target_{kSize, kSize};
    lp::sdl::UiRenderer renderer_{target_.renderer(), LIFEPATH_ASSETS_DIR};
    lp::GameObject* canvas_ = nullptr;
};

TEST_F(UiRendererTest, DrawsImagesWhereTheirRectsAreFadedByTheirGroups) {
    ImageBox("Red", 0.25f, 0.75f, lp::Color::FromRgb(0xff0000));
    auto* group = lp::GameObject::Create("Group", canvas_);
    group->AddComponent<lp::RectTransform>()->Stretch();
    group->AddComponent<lp::CanvasGroup>()->SetAlpha(0.5f);
    ImageBox("Faded", 0.75f, 0.25f, lp::Color::white(), group);
    ImageBox("NoPicture", 0.25f, 0.25f, lp::Color::FromRgb(0x0000ff))->SetSprite("Icons/no_such_picture");
    Draw();

    EXPECT_EQ(At(50, 50), (Rgba8{255, 0, 0, 255}));  // top-left quarter on screen
    EXPECT_EQ(At(100, 100), (Rgba8{0, 0, 0, 255}));  // nothing in the middle
    Rgba8 faded = At(150, 150);
    EXPECT_NEAR(faded.r, 128, 3);
    EXPECT_EQ(At(50, 150), (Rgba8{0, 0, 255, 255}));  // a missing picture: its colour as a plain rectangle

    group->SetActive(false);
    Draw();
    EXPECT_EQ(At(150, 150), (Rgba8{0, 0, 0, 255}));
}

// Opaque flat rects take a quicker way onto the target: they must cover the same pixels, inside
// their masks only, whether upright on whole pixels, between pixels or turned.
TEST_F(UiRendererTest, OpaqueRectsCoverExactlyTheirPixels) {
    ImageBox("Upright", 0.25f, 0.75f, lp::Color::FromRgb(0xff0000));  // pixels 20..79 both ways
    auto* between = ImageBox("Between", 0.75f, 0.75f, lp::Color::FromRgb(0x00ff00));
    between->rectTransform()->SetAnchoredPosition({0.5f, 0});
    auto* turned = ImageBox("Turned", 0.25f, 0.25f, lp::Color::FromRgb(0x0000ff));
    turned->gameObject()->transform().SetLocalEulerAngles({0, 0, 45});
    auto* mask = Box("Mask", 0.75f, 0.25f);
    mask->GetComponent<lp::RectTransform>()->SetSizeDelta({20, 20});
    mask->AddComponent<lp::RectMask2D>();
    ImageBox("Masked", 0.5f, 0.5f, lp::Color::white(), mask);
    Draw();

    EXPECT_EQ(At(20, 20), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(At(79, 79), (Rgba8{255, 0, 0, 255}));
    for (auto [x, y] : {std::pair{19, 50}, {80, 50}, {50, 19}, {50, 80}})
        EXPECT_EQ(At(x, y).r, 0) << x << "," << y;
    EXPECT_EQ(At(125, 50).g, 255);
    EXPECT_EQ(At(150, 50).g, 255);
    EXPECT_EQ(At(50, 150).b, 255);  // the centre of the turned one
    EXPECT_EQ(At(50, 112).b, 255);  // near its top corner, above the upright square it was
    EXPECT_EQ(At(22, 122).b, 0);    // the upright square's corner is now outside
    EXPECT_EQ(At(150, 150), (Rgba8{255, 255, 255, 255}));
    EXPECT_EQ(At(150, 162), (Rgba8{0, 0, 0, 255}));  // outside the 20-pixel mask
    EXPECT_EQ(At(162, 150), (Rgba8{0, 0, 0, 255}));
}

// A picture in four quarters: red, green / blue, clear.
class DrawnPictureTest : public UiRendererTest {
 protected:
    DrawnPictureTest()
        : dir_(std::filesystem::temp_directory_path() / ("lp-pictures-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_ / "Pics");
        constexpr int kSide = 16;
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
        const Uint32 quarters[] = {
            SDL_MapRGBA(picture->format, 255, 0, 0, 255), SDL_MapRGBA(picture->format, 0, 255, 0, 255),
            SDL_MapRGBA(picture->format, 0, 0, 255, 255), SDL_MapRGBA(picture->format, 0, 0, 0, 0)};
        for (int y = 0; y < kSide; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
            for (int x = 0; x < kSide; ++x)
                row[x] = quarters[(y < kSide / 2 ? 0 : 2) + (x < kSide / 2 ? 0 : 1)];
        }
        IMG_SavePNG(picture, (dir_ / "Pics" / "quad.png").c_str());
        SDL_FreeSurface(picture);
        lp::Resources::SetAssetsDir(dir_.string());
    }
    ~DrawnPictureTest() override {
        lp::Resources::SetAssetsDir(LIFEPATH_ASSETS_DIR);
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    lp::Image* Picture(const char* name, float x, float y) {
        auto* image = ImageBox(name, x, y, lp::Color::white());
        image->SetSprite("Pics/quad");
        return image;
    }

    std::filesystem::path dir_;
};

// Upright pictures are drawn from a copy at their drawn size, turned ones through triangles: both
// show the picture where the image is, at any size, tinted and faded like the image.
TEST_F(DrawnPictureTest, ShowWhereTheirImagesAreUprightOrTurned) {
    Picture("Upright", 0.25f, 0.75f);  // pixels 20..79 both ways
    auto* big = Picture("Big", 0.75f, 0.75f);
    big->rectTransform()->SetSizeDelta({100, 100});  // pixels 100..199 and 0..99
    Picture("Turned", 0.25f, 0.25f)->gameObject()->transform().SetLocalEulerAngles({0, 0, 180});
    auto* tinted = Picture("Tinted", 0.75f, 0.25f);
    tinted->SetColor(lp::Color{0.5f, 0.5f, 0.5f, 0.5f});
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);  // the second from the copies made in the first
        Draw();
        const Rgba8 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, black{0, 0, 0, 255};
        EXPECT_EQ(At(35, 35), red);
        EXPECT_EQ(At(65, 35), green);
        EXPECT_EQ(At(35, 65), blue);
        EXPECT_EQ(At(65, 65), black);
        EXPECT_EQ(At(125, 25), red);
        EXPECT_EQ(At(175, 75), black);
        EXPECT_EQ(At(65, 165), red);  // half a turn: the first texel at the lower right
        EXPECT_EQ(At(35, 165), green);
        EXPECT_EQ(At(65, 135), blue);
        EXPECT_EQ(At(35, 135), black);
        EXPECT_NEAR(At(135, 135).r, 64, 3);  // half the red at half the alpha
        EXPECT_EQ(At(135, 135).g, 0);
    }
}

TEST_F(UiRendererTest, FillAmountShowsPartOfTheImage) {
    auto* bar = ImageBox("Bar", 0.25f, 0.75f, lp::Color::white());
    bar->SetFillMethod(lp::FillMethod::Horizontal);
    bar->SetFillAmount(0.5f);
    auto* clock = ImageBox("Clock", 0.75f, 0.75f, lp::Color::white());
    clock->SetFillMethod(lp::FillMethod::Radial360);
    clock->SetFillAmount(0.25f);
    Draw();

    EXPECT_EQ(At(30, 50).r, 255);   // left half of the bar
    EXPECT_EQ(At(70, 50).r, 0);     // right half
    EXPECT_EQ(At(165, 35).r, 255);  // the clock's first quarter: top right
    EXPECT_EQ(At(135, 35).r, 0);    // top left still empty
    EXPECT_EQ(At(165, 65).r, 0);    // bottom right still empty
}

TEST_F(UiRendererTest, DrawsTextInItsColour) {
    if (!renderer_.text().hasFont()) GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
    auto* text = Box("Label", 0.5f, 0.5f)->AddComponent<lp::Text>("<color=#00ff00>ЖЖ</color>");
    text->SetFontSize(30);
    Draw();
    int green = 0;
    for (int y = 70; y < 130; ++y) {
        for (int x = 70; x < 130; ++x) green += At(x, y).g > 120 && At(x, y).r < 60;
    }
    EXPECT_GT(green, 40);
}

}  // namespace
