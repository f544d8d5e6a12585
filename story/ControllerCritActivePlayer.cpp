/*
 * Polls the player's assets on the fixed step and restarts the red pulse each time the previous
 * animation has finished, for as long as they stay low. The green flash is started from outside
 * and takes over from a running pulse. Both go through Fade, and isAnimation keeps the polling
 * away until the current fade completes.
 */
#include "story/ControllerCritActivePlayer.h"

#include "core/StartCoroutinesConst.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Awaitables.h"
#include "platform/tween/Tweens.h"
#include "player/PlayerAssetManagement.h"

// Zero does not count as low, and each asset is tested separately: (2500, 80) and (0, 10) raise
// the alarm, while (0, 80) and (2501, 16) do not.
bool ControllerCritActivePlayer::IsLow(int money, double health) {
    return (money != 0 && money <= kAlarmMoney) || (health != 0 && health <= kAlarmHealth);
}

void ControllerCritActivePlayer::FixedUpdate() {
    if (isAnimation) return;
    CloseAnimation();
    const auto& assets = PlayerAssetManagement::Instance();
    if (IsLow(assets.PlayerMoney, assets.PlayerHealth)) StartRedAnimation();
}

void ControllerCritActivePlayer::StartRedAnimation() {
    CloseAnimation();
    Fade(RedImage.get(), AlarmClip);
}

void ControllerCritActivePlayer::StartGreenAnimation() {
    CloseAnimation();
    // A hide left over from an earlier heal would switch the new particles off before their two
    // seconds are up.
    if (StartCoroutinesConst* host = StartCoroutinesConst::Instance())
        host->StopRoutine(_endCorHealthAnimation);
    if (lp::ParticleSystem* particles = _addHealthParticle.get()) {
        particles->gameObject()->SetActive(true);
        particles->Play();
    }
    Fade(GreenImage.get(), HealClip);
    if (StartCoroutinesConst* host = StartCoroutinesConst::Instance()) {
        lp::Ref<lp::GameObject> particles = _addHealthParticle ? _addHealthParticle->gameObject() : nullptr;
        _endCorHealthAnimation = host->StartRoutine(HideParticles(particles));
    }
}

void ControllerCritActivePlayer::CloseAnimation() {
    if (AudioSource* music = HealingMusic.get()) music->Stop();
    if (lp::Image* red = RedImage.get()) red->gameObject()->SetActive(false);
    if (lp::Image* green = GreenImage.get()) green->gameObject()->SetActive(false);
}

void ControllerCritActivePlayer::Fade(lp::Image* overlay, const std::string& clip) {
    // The old fade must go before the flag is set, or its completion could clear the flag under
    // the new one.
    _fade.Kill();
    isAnimation = true;
    if (AudioSource* music = HealingMusic.get()) {
        music->clip = clip;
        music->Play();
    }
    if (overlay == nullptr) {
        isAnimation = false;
        return;
    }
    overlay->gameObject()->SetActive(true);
    overlay->SetColor(StartColor);
    _fade = lp::Tweens::Fade(overlay, EndColor.a, TimeMoveElement);
    _fade.OnComplete([self = lp::Ref<ControllerCritActivePlayer>(this)] {
        if (self) self->isAnimation = false;
    });
}

lp::Routine ControllerCritActivePlayer::HideParticles(lp::Ref<lp::GameObject> particles) {
    co_await lp::WaitForSeconds(kParticleSeconds);
    if (lp::GameObject* object = particles.get()) object->SetActive(false);
}
