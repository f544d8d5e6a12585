/*
 * Treats voice id 0 as none, so Stop can be repeated and an empty clip just silences.
 */
#include "core/AudioSource.h"

#include "platform/services/IAudio.h"
#include "platform/services/Services.h"

void AudioSource::Play() {
    Stop();
    if (!clip.empty()) _voice = lp::Services::Audio().PlayVoice(clip, volume);
}

void AudioSource::Stop() {
    if (_voice != 0) lp::Services::Audio().StopVoice(_voice);
    _voice = 0;
}
