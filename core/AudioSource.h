// A scene's sound source: plays its clip on a voice of its own, which a later Play restarts and
// Stop (or the end of the source) cuts short.
#pragma once

#include <string>

#include "platform/scene/Component.h"

class AudioSource : public lp::Component {
 public:
    AudioSource() = default;
    // A copy has no voice of its own yet.
    AudioSource(const AudioSource& other) : lp::Component(other), clip(other.clip), volume(other.volume) {}

    std::string clip;
    float volume = 1.0f;

    void Play();
    void Stop();
    bool HasVoice() const { return _voice != 0; }

    void OnDestroy() override { Stop(); }

 private:
    int _voice = 0;
};
