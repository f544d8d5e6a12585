#pragma once
// The menu's link to the game's group page on the community network; shown to Russian players.

#include <string>

#include "core/RegVizitComponents.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class SocialBlock : public lp::Component {
 public:
    static inline const std::string LocAcronym = "Language";

    lp::Ref<lp::GameObject> _btnVk;
    lp::Ref<RegVizitSceneMenuG> _regVizitSceneMenuG;
    // The quests' guidance arrow on the button; may be absent.
    lp::Ref<lp::GameObject> _indexArrowVkBtn;
    std::string _urlGroupVk;

    void OpenVK();
    void CompletedQuestVk();

    void FixedUpdate() override;
};
