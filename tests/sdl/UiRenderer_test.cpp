#include "platform/sdl/UiRenderer.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/Offscreen.h"
#include "platform/time/Awaitables.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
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

// The frames a window shows: a frame is drawn only when something drawn changed, and then shows
// the change. Each row builds the scene below, lets the renderer draw it and skip a frame without
// change, makes one kind of change, and plays on; after every frame the target must hold what a
// renderer drawing from scratch draws (the renderer keeps what stayed the same at the back in a
// layer of its own, from the second frame drawn on).
//   Back: a grey image over the screen, ten small Tiles and Pic, the quad picture at the bottom
//   right, in front of it; Panel: an 80x80 rect at the centre in a canvas group,
//   holding Item (red, stretched, a button) with Dot (blue, 10x10) at its centre; Label: a text at
//   the top; Bar: an image half filled from the left at the bottom left; Other: an empty rect at
//   the left; Top: a canvas drawn in front, its Corner image over the panel's upper right.
class ChangedFrameTest : public DrawnPictureTest {
 public:
    struct Row {
        const char* change;
        std::function<void(ChangedFrameTest&)> apply;
        double seconds = 0.02;  // of play after the change
        bool visible = true;    // the change shows in the picture
        int height = kSize;     // the target height drawn for after the change
    };

    ChangedFrameTest() {
        ImageBox("Back", 0.5f, 0.5f, lp::Color::FromRgb(0x202020))->rectTransform()->SetSizeDelta({200, 200});
        for (int i = 0; i < 10; ++i) {
            const float x = 0.05f + 0.1f * static_cast<float>(i);
            ImageBox("Tile", x, 0.3f, lp::Color::FromRgb(0x406080 + 0x101010 * i))
                ->rectTransform()
                ->SetSizeDelta({12, 12});
        }
        Picture("Pic", 0.85f, 0.1f)->rectTransform()->SetSizeDelta({30, 30});
        panel = Box("Panel", 0.5f, 0.5f);
        panel->GetComponent<lp::RectTransform>()->SetSizeDelta({80, 80});
        group = panel->AddComponent<lp::CanvasGroup>();
        item = lp::GameObject::Create("Item", panel);
        item->AddComponent<lp::RectTransform>()->Stretch();
        item->AddComponent<lp::Image>()->SetColor(lp::Color::FromRgb(0xff0000));
        button = item->AddComponent<lp::Button>();
        auto* dot = lp::GameObject::Create("Dot", item);
        dot->AddComponent<lp::RectTransform>()->Place({0.5f, 0.5f}, {10, 10});
        dot->AddComponent<lp::Image>()->SetColor(lp::Color::FromRgb(0x0000ff));
        label = Box("Label", 0.5f, 0.9f)->AddComponent<lp::Text>("Ab");
        label->GetComponent<lp::RectTransform>()->SetSizeDelta({120, 30});
        label->SetFontSize(16);
        bar = ImageBox("Bar", 0.15f, 0.1f, lp::Color::FromRgb(0x00ff00));
        bar->SetFillMethod(lp::FillMethod::Horizontal);
        bar->SetFillAmount(0.5f);
        other = Box("Other", 0.15f, 0.5f);
        other->GetComponent<lp::RectTransform>()->SetSizeDelta({40, 40});
        top = lp::GameObject::Create("Top");
        top->AddComponent<lp::RectTransform>();
        top->AddComponent<lp::Canvas>()->SetReferenceResolution({kSize, kSize});
        top->GetComponent<lp::Canvas>()->SetSortingOrder(1);
        ImageBox("Corner", 0.68f, 0.68f, lp::Color::FromRgb(0xffff00), top)
            ->rectTransform()
            ->SetSizeDelta({20, 20});
    }

    // The rows' changes reach into the scene and the renderer.
    using UiRendererTest::canvas_;
    using UiRendererTest::engine_;
    using UiRendererTest::ImageBox;
    using UiRendererTest::renderer_;

 protected:
    std::vector<Rgba8> Frame(const lp::sdl::Offscreen& target) const {
        std::vector<Rgba8> pixels;
        pixels.reserve(kSize * kSize);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) pixels.push_back(target.Pixel(x, y));
        }
        return pixels;
    }
    // One frame of play as the window runs it; whether it was drawn.
    bool Play(double seconds, int height = kSize) {
        engine_.Frame(seconds);
        return renderer_.DrawChanged(height);
    }
    std::vector<Rgba8> FromScratch(int height) {
        fresh_.Clear({0, 0, 0, 255});
        freshRenderer_.Draw(height);
        return Frame(fresh_);
    }

 public:
    lp::GameObject* panel = nullptr;
    lp::GameObject* item = nullptr;
    lp::GameObject* other = nullptr;
    lp::GameObject* top = nullptr;
    lp::CanvasGroup* group = nullptr;
    lp::Button* button = nullptr;
    lp::Text* label = nullptr;
    lp::Image* bar = nullptr;

 protected:
    lp::sdl::Offscreen fresh_{kSize, kSize};
    lp::sdl::UiRenderer freshRenderer_{fresh_.renderer(), LIFEPATH_ASSETS_DIR};
};

struct Host : lp::Component {};

lp::Routine TypeARow(lp::Text* label) {
    co_await lp::WaitForSeconds(0.1);
    label->SetText(label->text() + "<br>Cd");
}

lp::Routine CountEachSecond(lp::Text* label) {
    for (int count = 1;; ++count) {
        co_await lp::WaitForSeconds(1);
        label->SetText(std::to_string(count));
    }
}

// A change in front (the items behind it go into the renderer's layer), then one behind it.
lp::Routine FrontThenBack(lp::Text* label, lp::Image* back) {
    co_await lp::WaitForSeconds(0.1);
    label->SetText("Cd");
    co_await lp::WaitForSeconds(0.1);
    label->SetText("Ef");
    co_await lp::WaitForSeconds(0.1);
    back->SetColor(lp::Color::FromRgb(0x800000));
}

using Scene = ChangedFrameTest;
const std::vector<ChangedFrameTest::Row> kChanges = {
    {"nothing", [](Scene&) {}, 0.5, false},
    {"the parent moved",
     [](Scene& t) {
         t.panel->GetComponent<lp::RectTransform>()->SetAnchoredPosition({30, 0});
     }},
    {"the parent resized",
     [](Scene& t) {
         t.panel->GetComponent<lp::RectTransform>()->SetSizeDelta({40, 60});
     }},
    {"the parent scaled",
     [](Scene& t) {
         t.panel->transform().SetLocalScale({0.5f, 0.5f, 1});
     }},
    {"the parent turned",
     [](Scene& t) {
         t.panel->transform().SetLocalEulerAngles({0, 0, 30});
     }},
    {"moved by its own position",
     [](Scene& t) {
         t.item->transform().SetPosition({40, 40, 0});
     }},
    {"re-parented", [](Scene& t) { t.item->SetParent(t.other, false); }},
    {"deactivated", [](Scene& t) { t.item->SetActive(false); }},
    {"its parent deactivated", [](Scene& t) { t.panel->SetActive(false); }},
    {"destroyed", [](Scene& t) { lp::Destroy(t.item); }},
    {"its image disabled", [](Scene& t) { t.item->GetComponent<lp::Image>()->SetEnabled(false); }},
    {"drawn behind the back", [](Scene& t) { t.panel->SetAsFirstSibling(); }},
    {"a new image in front", [](Scene& t) { t.ImageBox("Cover", 0.5f, 0.5f, lp::Color::white()); }},
    {"the screen resized",
     [](Scene& t) {
         t.engine_.SetScreenSize({100, 100});
     }},
    {"the target's height changed", [](Scene&) {}, 0.02, true, 150},
    {"its colour",
     [](Scene& t) { t.item->GetComponent<lp::Image>()->SetColor(lp::Color::FromRgb(0x00ffff)); }},
    {"its alpha", [](Scene& t) { t.item->GetComponent<lp::Image>()->SetAlpha(0.5f); }},
    {"its group's alpha", [](Scene& t) { t.group->SetAlpha(0.25f); }},
    {"its picture", [](Scene& t) { t.item->GetComponent<lp::Image>()->SetSprite("Pics/quad"); }},
    {"a fill amount", [](Scene& t) { t.bar->SetFillAmount(0.3f); }},
    {"a fill method", [](Scene& t) { t.bar->SetFillMethod(lp::FillMethod::Vertical); }},
    {"a text", [](Scene& t) { t.label->SetText("Cd"); }},
    {"a text's colour", [](Scene& t) { t.label->SetColor(lp::Color::FromRgb(0xff00ff)); }},
    {"a text's size", [](Scene& t) { t.label->SetFontSize(24); }},
    {"a text made bold", [](Scene& t) { t.label->SetBold(true); }},
    {"a text's alignment", [](Scene& t) { t.label->SetAlignment(lp::TextAlign::MiddleLeft); }},
    {"the canvas in front sorted behind",
     [](Scene& t) { t.top->GetComponent<lp::Canvas>()->SetSortingOrder(-1); }},
    {"a tween moving it",
     [](Scene& t) {
         lp::Tweens::AnchorPos(t.panel->GetComponent<lp::RectTransform>(), {-40, 20}, 0.3f);
     },
     0.5},
    {"a tween fading it", [](Scene& t) { lp::Tweens::Fade(t.item->GetComponent<lp::Image>(), 0, 0.3f); },
     0.5},
    {"a routine typing a row",
     [](Scene& t) {
         lp::GameObject::Create("Typist")->AddComponent<Host>()->StartRoutine(TypeARow(t.label));
     },
     0.3},
    {"a counter's text each second",
     [](Scene& t) {
         lp::GameObject::Create("Counter")->AddComponent<Host>()->StartRoutine(CountEachSecond(t.label));
     },
     2.1},
    {"a change behind one in front",
     [](Scene& t) {
         lp::GameObject::Create("Painter")->AddComponent<Host>()->StartRoutine(
             FrontThenBack(t.label, t.canvas_->child(0)->GetComponent<lp::Image>()));
     },
     0.5},
    {"a scene loaded",
     [](Scene&) {
         lp::SceneManager::Register("Other", [] {
             auto* canvas = lp::GameObject::Create("OtherCanvas");
             canvas->AddComponent<lp::RectTransform>();
             canvas->AddComponent<lp::Canvas>()->SetReferenceResolution({kSize, kSize});
             auto* image = lp::GameObject::Create("Green", canvas);
             image->AddComponent<lp::RectTransform>()->Place({0.3f, 0.3f}, {50, 50});
             image->AddComponent<lp::Image>()->SetColor(lp::Color::FromRgb(0x00ff00));
         });
         lp::SceneManager::LoadScene("Other");
     },
     0.1},
    {"a press",
     [](Scene& t) {
         t.engine_.input().PointerDown({100, 100});
     },
     0.02, false},
    {"a button no longer interactable", [](Scene& t) { t.button->SetInteractable(false); }, 0.02, false},
    {"the window uncovered", [](Scene& t) { t.renderer_.Invalidate(); }, 0.02, false},
};

class EveryChange : public ChangedFrameTest, public ::testing::WithParamInterface<ChangedFrameTest::Row> {};

TEST_P(EveryChange, ShowsInTheNextFrameDrawnAndNoChangeDrawsNothing) {
    const Row& row = GetParam();
    constexpr double kFrame = 0.02;
    ASSERT_TRUE(Play(kFrame));   // the first frame is drawn
    ASSERT_FALSE(Play(kFrame));  // the same again is not
    const std::vector<Rgba8> before = Frame(target_);
    ASSERT_EQ(before, FromScratch(kSize));

    row.apply(*this);
    bool drawn = false;
    for (double played = 0; played < row.seconds - 1e-9; played += kFrame) {
        drawn = Play(kFrame, row.height) || drawn;
        ASSERT_EQ(Frame(target_), FromScratch(row.height)) << "after " << played + kFrame << " s";
    }
    EXPECT_EQ(drawn, row.change != std::string("nothing"));
    if (row.visible) {
        EXPECT_NE(Frame(target_), before) << "the change shows nowhere in the picture";
    }
    // Once it is shown, a frame without a change draws nothing again (a routine may go on).
    if (row.seconds <= kFrame) {
        EXPECT_FALSE(Play(kFrame, row.height));
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, EveryChange, ::testing::ValuesIn(kChanges), [](const auto& info) {
    std::string name;
    for (char c : std::string(info.param.change))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

}  // namespace
