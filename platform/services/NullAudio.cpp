/*
 * Keeps the checks and records of playback without making a sound. A clip must be known before it
 * can start, and each accepted start is added to one list with its volume held in 0 to 1. Music
 * and sounds share the set of names already reported missing, so a name is warned about once.
 */
#include "platform/services/NullAudio.h"

#include <algorithm>

#include "platform/services/Log.h"

namespace lp {

std::vector<std::pair<std::string, std::filesystem::path>> FindAudioClips(
    const std::filesystem::path& folder) {
    std::vector<std::pair<std::string, std::filesystem::path>> clips;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        Log::Warning("No audio folder at " + folder.string());
        return clips;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error)) continue;
        const std::string extension = entry.path().extension().string();
        if (extension == ".wav" || extension == ".ogg" || extension == ".mp3" || extension == ".flac") {
            clips.emplace_back(entry.path().stem().string(), entry.path());
        }
    }
    // Directory order is unspecified, so the clips are sorted by name and then by path.
    std::sort(clips.begin(), clips.end());
    return clips;
}

int NullAudio::LoadClips(const std::filesystem::path& folder) {
    for (const auto& [name, path] : FindAudioClips(folder)) clips_.insert(name);
    // Counts all known clips, including those added earlier; "a.wav" and "a.ogg" share a name and
    // count once.
    return static_cast<int>(clips_.size());
}

void NullAudio::SetMusicVolume(float volume) { musicVolume_ = std::clamp(volume, 0.0f, 1.0f); }

void NullAudio::PlayMusic() {
    if (!clips_.contains(musicClip_)) {
        if (reportedMissing_.insert(musicClip_).second) Log::Warning("No music clip \"" + musicClip_ + "\"");
        return;
    }
    musicPlaying_ = true;
    played_.push_back({musicClip_, musicVolume_, true});
}

void NullAudio::PlayOneShot(const std::string& name, float volume) {
    if (!clips_.contains(name)) {
        if (reportedMissing_.insert(name).second) Log::Warning("No sound clip \"" + name + "\"");
        return;
    }
    played_.push_back({name, std::clamp(volume, 0.0f, 1.0f), false});
}

int NullAudio::PlayVoice(const std::string& name, float volume) {
    const std::size_t before = played_.size();
    PlayOneShot(name, volume);
    // PlayOneShot returns nothing, so an unchanged list is the sign that the clip was missing.
    // Voices are numbered from 1, which leaves 0 for "not started".
    if (played_.size() == before) return 0;
    playingVoices_.insert(++lastVoice_);
    return lastVoice_;
}

}  // namespace lp
