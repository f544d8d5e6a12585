/*
 * Turns sound names into clips and drives the music channel. PlayMusic either swaps the clip at
 * once, starts Crossfade, or, while a crossfade is still fading out, only replaces its target.
 * Crossfade runs over many frames and shares isFadingIn, _fadingOut and _fadeTarget with
 * PlayMusic, so the order in which these flags change decides how a request in between is treated.
 * Effects bypass this state.
 */
#include "core/AudioManager.h"

#include "core/SoundConst.h"
#include "platform/scene/Survivors.h"
#include "platform/services/IAudio.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "platform/time/Awaitables.h"
#include "platform/time/Time.h"

AudioManager* AudioManager::Instance() { return lp::SurvivorInstance<AudioManager>(); }

void AudioManager::Awake() { lp::KeepFirstCopy(this); }

// The first match wins when names repeat. The result points into the given vector, so it must not
// be kept across a change to that list.
const Sound* AudioManager::FindSound(const std::vector<Sound>& sounds, const std::string& name) {
    for (const Sound& sound : sounds) {
        if (sound._name == name) return &sound;
    }
    return nullptr;
}

void AudioManager::PlayMusic(const std::string& name) {
    if (_activeMusic == name) return;
    _activeMusic = name;
    const Sound* sound = FindSound(_musicSounds, name);
    if (sound == nullptr) {
        lp::Log::Error("Sound not found");
        return;
    }
    lp::IAudio& audio = lp::Services::Audio();
    if (isFadingIn && _fadingOut) {
        // Still fading the old music out: switch to the latest request when the fade-out ends.
        _fadeTarget = *sound;
        return;
    }
    // isFadingIn covers both halves of a crossfade, so no second one starts beside it and fights
    // over currentFadeTime and the volume.
    if (audio.IsMusicPlaying() && !isFadingIn) {
        StartRoutine(Crossfade(*sound));
        return;
    }
    // Reached when no music plays or during the fade-in; in the latter case the running routine
    // keeps raising the volume on the new clip.
    audio.SetMusicClip(sound->_clip);
    audio.PlayMusic();
}

// The target is taken by value because the routine outlives the call that started it. Halfway
// through either fade of 1 s the volume is 0.7 * 0.5 = 0.35.
lp::Routine AudioManager::Crossfade(Sound target) {
    lp::IAudio& audio = lp::Services::Audio();
    isFadingIn = true;
    _fadingOut = true;
    _fadeTarget = std::move(target);
    currentFadeTime = 0;
    while (currentFadeTime <= fadeDuration) {
        audio.SetMusicVolume(kPeakVolume * (1 - currentFadeTime / fadeDuration));
        co_await lp::NextFrame();
        currentFadeTime += lp::Time::deltaTime();
    }
    _fadingOut = false;
    audio.StopMusic();
    // A request for an unknown name during the fade-out has already overwritten _activeMusic; this
    // sets it back to the music that really starts.
    _activeMusic = _fadeTarget->_name;
    audio.SetMusicClip(_fadeTarget->_clip);
    audio.PlayMusic();
    currentFadeTime = 0;
    while (currentFadeTime <= fadeDuration) {
        audio.SetMusicVolume(kPeakVolume * currentFadeTime / fadeDuration);
        co_await lp::NextFrame();
        currentFadeTime += lp::Time::deltaTime();
    }
    isFadingIn = false;
}

void AudioManager::PlaySFXMusic(const std::string& name) {
    const Sound* sound = FindSound(_sfxSounds, name);
    if (sound == nullptr) {
        lp::Log::Error("Sound not found");
        return;
    }
    lp::Services::Audio().PlayOneShot(sound->_clip);
}

std::vector<Sound> AudioManager::DefaultMusic() {
    return {{SoundConst::MX_HOMESCENE, SoundConst::MX_HOMESCENE},
            {SoundConst::MX_DIALOGUE, SoundConst::MX_DIALOGUE},
            {"mx_iqtest", "mx_iqtest"}};
}

std::vector<Sound> AudioManager::DefaultEffects() {
    std::vector<Sound> effects;
    for (const char* name : {SoundConst::SX_BTN_CLICK, SoundConst::SX_SCREEN_SWAP, SoundConst::SX_UPGRADE,
                             SoundConst::SX_NEWRECORD_IQTEST, SoundConst::SX_LEVELUP, SoundConst::SX_BOOST,
                             SoundConst::SX_COLLECT_MONEY}) {
        effects.push_back({name, name});
    }
    return effects;
}
