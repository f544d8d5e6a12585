#pragma once
// A stand-in for a particle effect: the game only starts, stops and asks whether it plays.

#include "platform/scene/Component.h"

namespace lp {

class ParticleSystem : public Component {
 public:
    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_ && isActiveAndEnabled(); }
    bool playOnAwake = false;

    void Awake() override {
        if (playOnAwake) playing_ = true;
    }

 private:
    bool playing_ = false;
};

}  // namespace lp
