// The low-assets alert of the home screen: while money or health is low a red overlay pulses with
// an alarm; after a heal the same component shows a green flash with particles.
#pragma once

#include <string>

#include "core/AudioSource.h"
#include "core/SoundConst.h"
#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"

class ControllerCritActivePlayer : public lp::Component {
 public:
    // Money at most this (and not 0) raises the alarm.
    static constexpr int kAlarmMoney = 2500;
    // Health at most this (and not 0) raises the alarm.
    static constexpr double kAlarmHealth = 15.0;
    static constexpr double kParticleSeconds = 2.0;

    lp::Ref<lp::Image> RedImage;
    lp::Ref<lp::Image> GreenImage;
    lp::Color StartColor;
    lp::Color EndColor = lp::Color::clear();
    float TimeMoveElement = 3.0f;
    lp::Ref<AudioSource> HealingMusic;
    // The clips the source plays for the red pulse and for the green flash.
    std::string AlarmClip = SoundConst::SX_ALARM;
    std::string HealClip = SoundConst::SX_HEAL;
    lp::Ref<lp::ParticleSystem> _addHealthParticle;

    bool isAnimation = false;

    void StartRedAnimation();
    void StartGreenAnimation();
    void CloseAnimation();

    void FixedUpdate() override;

    // Whether the assets call for the alarm.
    static bool IsLow(int money, double health);

 private:
    // Shows the overlay in the start colour and fades it; only the fade that runs clears the flag,
    // so a flash started over a pulse is never cut short by the pulse's end.
    void Fade(lp::Image* overlay, const std::string& clip);
    static lp::Routine HideParticles(lp::Ref<lp::GameObject> particles);

    lp::Tween _fade;
    lp::RoutineHandle _endCorHealthAnimation;
};
