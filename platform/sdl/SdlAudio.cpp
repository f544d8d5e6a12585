/*
 * Plays music and sound effects through SDL2_mixer, reading a clip's file the first time it is
 * played. The constructor tries the normal driver and then SDL's dummy one, and open_ tells the
 * other methods whether a mixer is there to be called. Clip names go through files_, filled by
 * LoadClips, so loading comes before playing. Music keeps its stream open while loaded, whereas
 * effects are decoded once into effects_ and share a pool of channels. Without a mixer the music
 * state is still tracked, so callers see the same answers.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/services/Log.h"
#include "platform/services/NullAudio.h"

namespace lp::sdl {

namespace {

// How many effects can sound at once; music has its own player and takes none of these.
constexpr int kChannels = 16;

// Sends stderr to nothing while it lives.
class QuietStderr {
 public:
    // The flush sends text already buffered to the real stderr before the switch. The redirection
    // holds for the whole process, so it should live briefly.
    QuietStderr() {
        std::fflush(stderr);
        kept_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (kept_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    // Flushed first, so that what was buffered meanwhile goes to /dev/null and not to the restored
    // stderr. Without a kept descriptor nothing was redirected.
    ~QuietStderr() {
        std::fflush(stderr);
        if (kept_ < 0) return;
        ::dup2(kept_, STDERR_FILENO);
        ::close(kept_);
    }
    // A copy would restore and close the same descriptor a second time.
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

 private:
    int kept_ = -1;
};

// Maps 0..1 onto the mixer's 0..128, so 0.5 gives 64. The clamp matters below zero too: the mixer
// takes -1 as a question about the volume, not a setting.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

void SdlAudio::ChunkFree::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
void SdlAudio::MusicFree::operator()(Mix_Music* music) const { Mix_FreeMusic(music); }

// The music reads from the stream for as long as it exists, so it is freed before the stream is
// closed. Does nothing when no music is loaded.
void SdlAudio::ReleaseMusic() {
    music_.reset();
    if (musicStream_) SDL_RWclose(musicStream_);
    musicStream_ = nullptr;
}

SdlAudio::SdlAudio() {
    std::string problem;
    {
        // Without a sound card the system's sound library writes its own failure to stderr, line
        // after line; what failed is said once below.
        QuietStderr quiet;
        open_ = OpenDevice(problem);
    }
    if (!open_) {
        // The mixer still runs, into nothing, so the game's sound keeps the state it would have.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        std::string dummyProblem;
        open_ = OpenDevice(dummyProblem);
        // The override is needed just for the attempt above; a device already open keeps its
        // driver.
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        Log::Info("No sound device (" + problem + "): " +
                  (open_ ? std::string("sound plays into SDL's dummy driver") : "no sound: " + dummyProblem));
    }
    if (open_) Mix_AllocateChannels(kChannels);
}

// A failure undoes what was started, so a second attempt with another driver begins from nothing.
bool SdlAudio::OpenDevice(std::string& problem) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem = SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
    // 1024 frames at 44100 Hz make a buffer of about 23 ms, which bounds how late a sound can
    // start.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The text is taken before the shutdown calls, which may replace it.
        problem = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// Playback stops first, then chunks and music are freed while the mixer is still open, then the
// layers close in reverse order of opening. When open_ is false nothing was ever loaded.
SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    effects_.clear();
    ReleaseMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Records paths without reading the files. A name found again takes the newer path, and the result
// is the total known after all calls, not the number just added.
int SdlAudio::LoadClips(const std::filesystem::path& folder) {
    for (const auto& [name, path] : FindAudioClips(folder)) files_[name] = path;
    return static_cast<int>(files_.size());
}

std::vector<std::string> SdlAudio::ClipNames() const {
    std::vector<std::string> names;
    for (const auto& entry : files_) names.push_back(entry.first);
    return names;
}

bool SdlAudio::Known(const std::string& name, const char* kind) {
    if (files_.contains(name)) return true;
    // The insert succeeds once per name, so a clip asked for every frame is reported a single
    // time.
    if (reported_.insert(name).second) Log::Warning(std::string("No ") + kind + " clip \"" + name + "\"");
    return false;
}

void SdlAudio::SetMusicClip(const std::string& name) {
    // A source given another clip stops the one it was playing.
    if (name != musicClip_ && IsMusicPlaying()) StopMusic();
    musicClip_ = name;
}

void SdlAudio::SetMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_) Mix_VolumeMusic(MixVolume(musicVolume_));
}

void SdlAudio::PlayMusic() {
    if (!Known(musicClip_, "music")) return;
    musicStarted_ = true;
    if (!open_) return;
    // loadedMusic_ is set even when reading fails, so music_ is checked as well; a failed clip is
    // thus tried again at the next play, and a loaded one is reused.
    if (loadedMusic_ != musicClip_ || !music_) {
        Mix_HaltMusic();
        ReleaseMusic();
        // The stream stays ours, for the same reason as with effects.
        SDL_RWops* stream = SDL_RWFromFile(files_[musicClip_].c_str(), "rb");
        if (stream) {
            music_.reset(Mix_LoadMUS_RW(stream, 0));
            if (music_) {
                musicStream_ = stream;
            } else {
                SDL_RWclose(stream);
            }
        }
        loadedMusic_ = musicClip_;
        if (!music_) {
            Log::Error("Cannot read music \"" + musicClip_ + "\": " + Mix_GetError());
            musicStarted_ = false;
            return;
        }
    }
    Mix_VolumeMusic(MixVolume(musicVolume_));
    // The mixer counts plays: -1 repeats without end, 1 plays once.
    if (Mix_PlayMusic(music_.get(), musicLoop_ ? -1 : 1) != 0) {
        Log::Warning(std::string("Cannot play music: ") + Mix_GetError());
        musicStarted_ = false;
    }
}

void SdlAudio::StopMusic() {
    musicStarted_ = false;
    if (open_) Mix_HaltMusic();
}

bool SdlAudio::IsMusicPlaying() const {
    // Without a device the source keeps its state as if it played.
    if (!open_) return musicStarted_;
    // A clip that does not loop ends by itself while musicStarted_ stays true, so the mixer is
    // asked too.
    return musicStarted_ && Mix_PlayingMusic() != 0;
}

// A failed read is stored as null, so it is logged once and later calls return at once. Callers
// check the name with Known first.
Mix_Chunk* SdlAudio::Effect(const std::string& name) {
    auto found = effects_.find(name);
    if (found != effects_.end()) return found->second.get();
    // Closed here, not by the mixer, which leaks a stream it refuses.
    Mix_Chunk* chunk = nullptr;
    if (SDL_RWops* stream = SDL_RWFromFile(files_[name].c_str(), "rb")) {
        chunk = Mix_LoadWAV_RW(stream, 0);
        // The whole sound is decoded into memory by now, so unlike music it needs no open stream.
        SDL_RWclose(stream);
    }
    if (!chunk) Log::Error("Cannot read sound \"" + name + "\": " + Mix_GetError());
    effects_[name].reset(chunk);
    return chunk;
}

int SdlAudio::PlayEffect(const std::string& name, float volume) {
    if (!Known(name, "sound") || !open_) return -1;
    Mix_Chunk* chunk = Effect(name);
    if (!chunk) return -1;
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return -1;  // every channel busy: this one is dropped, as on a phone
    // A channel keeps the volume of its previous effect, so it is set for each one before it
    // starts.
    Mix_Volume(channel, MixVolume(volume));
    return Mix_PlayChannel(channel, chunk, 0);
}

void SdlAudio::PlayOneShot(const std::string& name, float volume) { PlayEffect(name, volume); }

// A voice is its channel plus one, which leaves 0 free to mean that nothing plays: channel 0 is
// voice 1.
int SdlAudio::PlayVoice(const std::string& name, float volume) {
    const int channel = PlayEffect(name, volume);
    if (channel < 0) return 0;
    voices_[channel + 1] = Mix_GetChunk(channel);
    return channel + 1;
}

void SdlAudio::StopVoice(int voice) {
    auto found = voices_.find(voice);
    if (found == voices_.end()) return;
    const int channel = voice - 1;
    // The mixer still names a channel's last chunk after it has ended, so both are asked. If voice
    // 3's channel 2 has since been given another clip, that clip plays on.
    if (open_ && Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == found->second)
        Mix_HaltChannel(channel);
    voices_.erase(found);
}

}  // namespace lp::sdl
