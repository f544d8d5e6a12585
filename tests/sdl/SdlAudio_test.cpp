/*
 * Runs the audio class on SDL's dummy driver and checks what it reports, since nothing can be
 * heard. The tests cover normal playback of shipped clips, the fallback when the requested driver
 * does not exist, and clips that are missing or cannot be decoded. The driver is chosen through an
 * environment variable, which the whole process shares.
 */
#include "platform/sdl/SdlAudio.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/Log.h"

namespace {

class SdlAudioTest : public ::testing::Test {
 protected:
    // A sound device that plays into nothing: the mixer runs as it would on a real one.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(SdlAudioTest, PlaysTheShippedClipsThroughTheMixer) {
    lp::sdl::SdlAudio audio;
    ASSERT_TRUE(audio.hasDevice());
    ASSERT_GT(audio.LoadClips(std::filesystem::path(LIFEPATH_ASSETS_DIR) / "audio"), 0);
    ASSERT_TRUE(audio.HasClip("mx_maintheme"));

    audio.SetMusicClip("mx_maintheme");
    audio.SetMusicLoop(true);
    // A volume above full is cut to 1.0 rather than kept.
    audio.SetMusicVolume(1.5f);
    EXPECT_EQ(audio.MusicVolume(), 1.0f);
    audio.PlayMusic();
    EXPECT_TRUE(audio.IsMusicPlaying());
    audio.PlayOneShot("sx_mouseclick", 0.5f);
    audio.PlayOneShot("sx_mouseclick", 0.5f);  // overlapping one-shots
    audio.StopMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());

    // Another clip given to a playing source stops the old one.
    audio.PlayMusic();
    audio.SetMusicClip("mx_dialogue");
    EXPECT_FALSE(audio.IsMusicPlaying());
}

// With no device to open, the mixer runs on SDL's dummy driver, said in one line of our own.
TEST_F(SdlAudioTest, WithoutADeviceItMixesIntoTheDummyDriver) {
    setenv("SDL_AUDIODRIVER", "no_such_sound_system", 1);
    std::vector<std::string> lines;
    // The listener holds a reference to the vector above, so it has to be removed before that
    // vector goes out of scope.
    const int listener =
        lp::Log::AddListener([&lines](lp::LogType, const std::string& line) { lines.push_back(line); });
    {
        // The inner block destroys the audio object while the listener is still attached, so
        // anything logged on closing counts towards the single expected line too.
        lp::sdl::SdlAudio audio;
        EXPECT_TRUE(audio.hasDevice());
        ASSERT_GT(audio.LoadClips(std::filesystem::path(LIFEPATH_ASSETS_DIR) / "audio"), 0);
        audio.SetMusicClip("mx_maintheme");
        audio.PlayMusic();
        EXPECT_TRUE(audio.IsMusicPlaying());
    }
    lp::Log::RemoveListener(listener);
    // The suite's setup runs once, not before each test, so the driver is put back here for the
    // tests that follow.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("No sound device"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("dummy"), std::string::npos) << lines[0];
}

TEST_F(SdlAudioTest, UnknownAndBrokenClipsPlayNothing) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("lp-audio-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        std::FILE* f = std::fopen((dir / "broken.wav").c_str(), "wb");
        std::fputs("not a sound", f);
        std::fclose(f);
    }
    lp::sdl::SdlAudio audio;
    // The count includes a file that is not a sound; its failure shows only in that it never
    // plays.
    EXPECT_EQ(audio.LoadClips(dir), 1);
    audio.PlayOneShot("broken");
    audio.PlayOneShot("missing");
    audio.SetMusicClip("broken");
    audio.PlayMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
    audio.SetMusicClip("missing");
    audio.PlayMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
    fs::remove_all(dir);
}

}  // namespace
