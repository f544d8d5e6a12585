#pragma once
// Plays the background music and the effects by name: one music channel that crossfades (1 s
// down, 1 s up, to 0.7) and one effects channel of overlapping one-shots. One surviving copy.

#include <optional>
#include <string>
#include <vector>

#include "core/Sound.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

class AudioManager : public lp::Component {
 public:
    static constexpr float kPeakVolume = 0.7f;

    static AudioManager* Instance();

    std::vector<Sound> _musicSounds;
    std::vector<Sound> _sfxSounds;
    bool isFadingIn = false;
    float fadeDuration = 1.0f;
    float currentFadeTime = 0.0f;

    const std::string& ActiveMusic() const { return _activeMusic; }
    void ActiveMusic(std::string name) { _activeMusic = std::move(name); }

    void Awake() override;

    void PlayMusic(const std::string& name);
    void PlaySFXMusic(const std::string& name);

    // The lists of every music and effect name the game plays, each clip bearing its name.
    static std::vector<Sound> DefaultMusic();
    static std::vector<Sound> DefaultEffects();

 private:
    static const Sound* FindSound(const std::vector<Sound>& sounds, const std::string& name);
    lp::Routine Crossfade(Sound target);

    std::string _activeMusic;
    bool _fadingOut = false;
    // The music the running crossfade switches to; a request during its fade-out replaces it.
    std::optional<Sound> _fadeTarget;
};
