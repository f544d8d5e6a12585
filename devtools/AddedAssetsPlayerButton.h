#pragma once
// Developer cheats on the player's assets and shortcuts past the education countdown, the
// tutorial and the level-up.

#include <functional>

#include "core/IFooterActivityBlock.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class AddedAssetsPlayerButton : public lp::Component {
 public:
    // The job panel's dismissal; absent where the scene has no job panel.
    std::function<void()> _decButtonsEvent;
    lp::Ref<IFooterActivityBlock> _iqScene;
    lp::Ref<lp::GameObject> _layerEducation;

    void Dissmicaljob();
    // Health back to 100, saved.
    void AddPLayerHealth();
    void OpenIQScene();
    // Half the experience the next level asks for, saved.
    void SetExpPlayer();
    void AddExpPlayer();
    // 20000 experience, then the first finished education program runs again for 15 s.
    void FastLearnEducation();
    void SkipEducationBtn();
    // One level more in memory only, with the level-up panel.
    void AddPlayerLevel();
};
