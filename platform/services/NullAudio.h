#pragma once
// Audio that plays nothing and records what would have played: headless runs and tests.

#include <set>

#include "platform/services/IAudio.h"

namespace lp {

class NullAudio : public IAudio {
 public:
    struct Played {
        std::string clip;
        float volume;
        bool music;
        bool operator==(const Played&) const = default;
    };

    int LoadClips(const std::filesystem::path& folder) override;
    bool HasClip(const std::string& name) const override { return clips_.contains(name); }
    std::vector<std::string> ClipNames() const override { return {clips_.begin(), clips_.end()}; }
    // Makes a clip known without a file.
    void AddClip(const std::string& name) { clips_.insert(name); }

    void SetMusicClip(const std::string& name) override { musicClip_ = name; }
    std::string MusicClip() const override { return musicClip_; }
    void SetMusicLoop(bool loop) override { musicLoop_ = loop; }
    bool MusicLoop() const override { return musicLoop_; }
    void SetMusicVolume(float volume) override;
    float MusicVolume() const override { return musicVolume_; }
    void PlayMusic() override;
    void StopMusic() override { musicPlaying_ = false; }
    bool IsMusicPlaying() const override { return musicPlaying_; }

    void PlayOneShot(const std::string& name, float volume = 1.0f) override;
    // Recorded as a one-shot; the voice counts as playing until stopped.
    int PlayVoice(const std::string& name, float volume = 1.0f) override;
    void StopVoice(int voice) override { playingVoices_.erase(voice); }
    bool VoicePlaying(int voice) const { return playingVoices_.contains(voice); }
    int playingVoiceCount() const { return static_cast<int>(playingVoices_.size()); }

    // Every music start and one-shot, in order.
    const std::vector<Played>& played() const { return played_; }
    void ClearPlayed() { played_.clear(); }

 private:
    std::set<std::string> clips_;
    std::set<std::string> reportedMissing_;
    std::string musicClip_;
    bool musicLoop_ = false;
    float musicVolume_ = 1.0f;
    bool musicPlaying_ = false;
    std::vector<Played> played_;
    std::set<int> playingVoices_;
    int lastVoice_ = 0;
};

// The clip names of a folder: sound files (.wav, .ogg, .mp3, .flac) by file name without extension.
std::vector<std::pair<std::string, std::filesystem::path>> FindAudioClips(
    const std::filesystem::path& folder);

}  // namespace lp
