// Music crossfades and button clicks.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/AudioManager.h"
#include "core/GlobalButtonClickHandler.h"
#include "core/SoundConst.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/core/KitWorld.h"

namespace {

using kit::KitWorld;

// The two sound tables start out filled from the static defaults, so names can be looked up
// without a scene. Call it after building a KitWorld, because the object is created in that world.
AudioManager* MakeAudio() {
    auto* object = lp::GameObject::Create("AudioManager");
    auto* audio = object->AddComponent<AudioManager>();
    audio->_musicSounds = AudioManager::DefaultMusic();
    audio->_sfxSounds = AudioManager::DefaultEffects();
    return audio;
}

// Nothing is playing yet, so there is nothing to fade out: clip and volume are in place right
// after PlayMusic, with no frame run in between and no fade marked.
TEST(AudioManager, FirstMusicPlaysAtOnceAtTheChannelVolume) {
    KitWorld world;
    // Set before the manager is made, so 0.5 is the level the music has to start at.
    world.audio->SetMusicVolume(0.5f);
    AudioManager* audio = MakeAudio();
    world.Frame();
    audio->PlayMusic(SoundConst::MX_DIALOGUE);
    EXPECT_TRUE(world.audio->IsMusicPlaying());
    EXPECT_EQ(world.audio->MusicClip(), "mx_dialogue");
    EXPECT_FLOAT_EQ(world.audio->MusicVolume(), 0.5f);
    EXPECT_FALSE(audio->isFadingIn);
}

// The volume over time of a switch from one music to another: down to 0 in 1 s, up in 1 s.
TEST(AudioManager, CrossfadeVolumesOverTime) {
    KitWorld world;
    AudioManager* audio = MakeAudio();
    world.Frame();
    audio->PlayMusic("mx_iqtest");
    audio->PlayMusic("mx_iqtest");  // the same music again: nothing
    audio->PlayMusic(SoundConst::MX_HOMESCENE);
    // The active music is already the target here, although the old clip goes on sounding until
    // its fade-out ends.
    EXPECT_EQ(audio->ActiveMusic(), "mx_maintheme");

    struct Row {
        double at;
        const char* clip;
        float volume;
    };
    // Full volume is 0.7. At 0.25 s a quarter of the fade-out is done, leaving 0.7 * 0.75 = 0.525;
    // at 0.9 s a tenth is left, 0.07. At 1.5 s the new clip is half way up, 0.35, and at 1.9 s it
    // has reached 0.63.
    const Row rows[] = {
        {0.25, "mx_iqtest", 0.7f * 0.75f}, {0.5, "mx_iqtest", 0.35f},    {0.9, "mx_iqtest", 0.07f},
        {1.5, "mx_maintheme", 0.35f},      {1.9, "mx_maintheme", 0.63f},
    };
    double now = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.at);
        // Run takes a length of time while the rows hold moments since the switch, so each step is
        // the difference (0.25, 0.25, 0.4, 0.6, 0.4). The rows must stay in rising order.
        world.Run(row.at - now);
        now = row.at;
        EXPECT_TRUE(audio->isFadingIn);
        EXPECT_EQ(world.audio->MusicClip(), row.clip);
        // The volume moves by 0.7 a second, so 0.03 allows for about 0.04 s of frame rounding.
        EXPECT_NEAR(world.audio->MusicVolume(), row.volume, 0.03f);
    }
    // This brings the total to 2.1 s, just past the end of the fade-in. The upper bound below
    // catches a fade that overshoots the channel volume.
    world.Run(0.2);
    EXPECT_FALSE(audio->isFadingIn);
    EXPECT_GT(world.audio->MusicVolume(), 0.66f);
    EXPECT_LE(world.audio->MusicVolume(), 0.7f);
    EXPECT_EQ(audio->ActiveMusic(), "mx_maintheme");
}

// A request during the fade-out is the music the switch ends on, not a lost one.
TEST(AudioManager, RequestDuringFadeOutRetargetsTheCrossfade) {
    KitWorld world;
    AudioManager* audio = MakeAudio();
    world.Frame();
    audio->PlayMusic(SoundConst::MX_DIALOGUE);
    audio->PlayMusic(SoundConst::MX_HOMESCENE);
    // Half way through the fade-out the first clip still sounds. The 2 s run after the new request
    // is enough for a whole crossfade, so the end state doesn't depend on how much of the first
    // one was left.
    world.Run(0.5);
    audio->PlayMusic("mx_iqtest");
    world.Run(2.0);
    EXPECT_EQ(world.audio->MusicClip(), "mx_iqtest");
    EXPECT_EQ(audio->ActiveMusic(), "mx_iqtest");
    EXPECT_FALSE(audio->isFadingIn);
}

TEST(AudioManager, RequestDuringFadeInPlaysAtOnce) {
    KitWorld world;
    AudioManager* audio = MakeAudio();
    world.Frame();
    audio->PlayMusic(SoundConst::MX_DIALOGUE);
    audio->PlayMusic(SoundConst::MX_HOMESCENE);
    // At 1.5 s the second clip is already fading in. The new request then swaps the clip without a
    // frame, and 0.6 s later the volume is back near 0.7.
    world.Run(1.5);
    audio->PlayMusic("mx_iqtest");
    EXPECT_EQ(world.audio->MusicClip(), "mx_iqtest");
    world.Run(0.6);
    EXPECT_EQ(audio->ActiveMusic(), "mx_iqtest");
    EXPECT_GT(world.audio->MusicVolume(), 0.66f);
}

// The requested name is recorded even when no sound matches it. A repeated effect isn't merged
// with the one before: two calls leave two entries in played().
TEST(AudioManager, UnknownNamesPlayNothingButBecomeTheActiveMusic) {
    KitWorld world;
    AudioManager* audio = MakeAudio();
    world.Frame();
    audio->PlayMusic("mx_nothing");
    EXPECT_EQ(audio->ActiveMusic(), "mx_nothing");
    EXPECT_FALSE(world.audio->IsMusicPlaying());
    audio->PlaySFXMusic("sx_nothing");
    EXPECT_TRUE(world.audio->played().empty());
    audio->PlaySFXMusic(SoundConst::SX_LEVELUP);
    audio->PlaySFXMusic(SoundConst::SX_LEVELUP);
    EXPECT_EQ(world.audio->played().size(), 2u);
}

TEST(AudioManager, EveryNameHasAClipInTheAssets) {
    for (const auto& list : {AudioManager::DefaultMusic(), AudioManager::DefaultEffects()}) {
        for (const Sound& sound : list) {
            // EXPECT rather than ASSERT, so one run lists each missing clip by name.
            EXPECT_TRUE(
                std::filesystem::exists(std::string(LIFEPATH_ASSETS_DIR) + "/audio/" + sound._clip + ".wav"))
                << sound._clip;
        }
    }
}

// Both anchors are the canvas centre and both sizes are equal, so buttons made here cover each
// other exactly.
lp::GameObject* MakeButton(lp::GameObject* canvas, const std::string& name, bool interactable) {
    auto* object = lp::GameObject::Create(name, canvas);
    object->AddComponent<lp::RectTransform>()->Place({0.5f, 0.5f}, {400, 200});
    object->AddComponent<lp::Image>();
    object->AddComponent<lp::Button>()->SetInteractable(interactable);
    return object;
}

// Overlapping buttons under one touch each click; only the touch's beginning counts.
TEST(GlobalButtonClickHandler, ClicksForEveryButtonUnderANewTouch) {
    KitWorld world;
    MakeAudio();
    lp::GameObject::Create("Clicks")->AddComponent<GlobalButtonClickHandler>();
    auto* canvas = lp::GameObject::Create("Canvas");
    canvas->AddComponent<lp::RectTransform>();
    canvas->AddComponent<lp::Canvas>();
    MakeButton(canvas, "Back", false);
    MakeButton(canvas, "Front", true);
    world.Frame();

    lp::Vector2 centre = world.engine->screenSize() * 0.5f;
    world.engine->input().PointerDown(centre);
    world.Frame();
    // One sound for each button: Back counts although it isn't interactable and Front covers it.
    EXPECT_EQ(world.audio->played().size(), 2u);
    world.engine->input().PointerMove(centre + lp::Vector2{30, 0});
    world.Frame();
    world.engine->input().PointerUp(centre);
    world.Frame();
    // A second frame after the release would show a click that comes a frame late.
    world.Frame();
    EXPECT_EQ(world.audio->played().size(), 2u);
    world.engine->input().PointerDown({5, 5});  // on no button
    world.Frame();
    EXPECT_EQ(world.audio->played().size(), 2u);
}

}  // namespace
