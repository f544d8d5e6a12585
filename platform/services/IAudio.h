#pragma once
// Sound: named clips from assets/audio, one music source and overlapping one-shot effects.

#include <filesystem>
#include <string>
#include <vector>

namespace lp {

class IAudio {
 public:
    virtual ~IAudio() = default;

    // Registers every sound file of the folder under its file name without extension; returns how
    // many clips there are.
    virtual int LoadClips(const std::filesystem::path& folder) = 0;
    virtual bool HasClip(const std::string& name) const = 0;
    virtual std::vector<std::string> ClipNames() const = 0;

    // The music source.
    virtual void SetMusicClip(const std::string& name) = 0;
    virtual std::string MusicClip() const = 0;
    virtual void SetMusicLoop(bool loop) = 0;
    virtual bool MusicLoop() const = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual float MusicVolume() const = 0;
    virtual void PlayMusic() = 0;
    virtual void StopMusic() = 0;
    virtual bool IsMusicPlaying() const = 0;

    // An effect played over whatever plays already; an unknown clip logs once and plays nothing.
    virtual void PlayOneShot(const std::string& name, float volume = 1.0f) = 0;
    // An effect that can be stopped before its end (a scene's sound source): the number names
    // the voice for StopVoice; 0 when nothing plays. Stopping a voice that ended does nothing.
    virtual int PlayVoice(const std::string& name, float volume = 1.0f) {
        PlayOneShot(name, volume);
        return 0;
    }
    virtual void StopVoice(int /*voice*/) {}
};

}  // namespace lp
