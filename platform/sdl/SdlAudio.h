// Sound on SDL2_mixer: the music source streams its clip, one-shots mix over it on free channels.
// Without a sound device it mixes into SDL's dummy driver (one log line), which plays nothing.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/services/IAudio.h"

struct Mix_Chunk;
struct SDL_RWops;
typedef struct _Mix_Music Mix_Music;

namespace lp::sdl {

class SdlAudio : public IAudio {
 public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool hasDevice() const { return open_; }

    int LoadClips(const std::filesystem::path& folder) override;
    bool HasClip(const std::string& name) const override { return files_.contains(name); }
    std::vector<std::string> ClipNames() const override;

    void SetMusicClip(const std::string& name) override;
    std::string MusicClip() const override { return musicClip_; }
    void SetMusicLoop(bool loop) override { musicLoop_ = loop; }
    bool MusicLoop() const override { return musicLoop_; }
    void SetMusicVolume(float volume) override;
    float MusicVolume() const override { return musicVolume_; }
    void PlayMusic() override;
    void StopMusic() override;
    bool IsMusicPlaying() const override;

    void PlayOneShot(const std::string& name, float volume = 1.0f) override;
    int PlayVoice(const std::string& name, float volume = 1.0f) override;
    void StopVoice(int voice) override;

 private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct MusicFree {
        void operator()(Mix_Music* music) const;
    };

    // SDL's audio and the mixer on the driver SDL picks; false with what failed.
    static bool OpenDevice(std::string& problem);
    bool Known(const std::string& name, const char* kind);
    Mix_Chunk* Effect(const std::string& name);
    void ReleaseMusic();
    // The channel the effect plays on; -1 when it does not play.
    int PlayEffect(const std::string& name, float volume);

    bool open_ = false;
    std::map<std::string, std::filesystem::path> files_;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>> effects_;
    std::unique_ptr<Mix_Music, MusicFree> music_;
    SDL_RWops* musicStream_ = nullptr;
    std::string loadedMusic_;
    std::set<std::string> reported_;
    std::string musicClip_;
    bool musicLoop_ = false;
    float musicVolume_ = 1.0f;
    bool musicStarted_ = false;
    // What each voice's channel was given, so a stop never cuts a later effect on that channel.
    std::map<int, Mix_Chunk*> voices_;
};

}  // namespace lp::sdl
