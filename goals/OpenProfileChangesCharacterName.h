// The rename quest's guidance on the profile: opens the profile and shows the arrow at the
// nickname (the editor hides it once editing starts).
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class PPPlayerEvents;

class OpenProfileChangesCharacterName : public lp::Component {
 public:
    lp::Ref<lp::GameObject> _indexArrow;
    lp::Ref<PPPlayerEvents> _playerProfile;

    void StartMove();
    void CloseIndexPlayerName();
};
