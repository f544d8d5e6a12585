// The healing sheet of the home screen: sells health in packages for money, for diamonds (after
// the diamond confirmation) or for a rewarded advert.
#pragma once

#include "core/SliderPanel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "story/ControllerCritActivePlayer.h"
#include "story/HealthModel.h"
#include "story/LinkPopupNoPlayerResource.h"

class HealthPanel : public lp::Component {
 public:
    static constexpr const char* kVisit = "scene_health";

    lp::Ref<SliderPanel> HealingPanelSwiperWrapper;
    lp::Ref<lp::GameObject> HomePanel;
    lp::Ref<lp::GameObject> HealingPanel;
    lp::Ref<lp::Text> _helthPlayer;
    lp::Ref<HealthModel> _adsModel;
    lp::Ref<HealthModel> _diamondsHealthModel;
    lp::Ref<lp::Button> _adsButton;
    lp::Ref<lp::Button> _addHealthDiamonds;
    // The heal flash; the scene's alert when none is set.
    lp::Ref<ControllerCritActivePlayer> _animationAddHealth;
    // The registered popups when none is set.
    lp::Ref<LinkPopupNoPlayerResource> _linkPopupNoPlayerResource;
    int _curretHpPlayer = -1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    // Buys a money or diamond package when the purchase check accepts it.
    void AddHealth(const HealthModel& model);
    bool CheckMoneyAndDiamonds(const HealthModel& model);
    void OpenHealthPanel();
    void CloseHealthPanel();
    void StartAds();

 private:
    LinkPopupNoPlayerResource* Popups() const;

    bool _written = false;
};
