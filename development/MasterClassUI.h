#pragma once
// One card of the master-class panel: the parts its renderer fills (the builder sets them).

#include "core/AssetsActive.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class MasterClassUI : public lp::Component {
 public:
    lp::Ref<lp::Image> Icon;
    // Each holds "Label", "LevelInfoBlock/LevelProgress", "LevelInfoBlock/FullLevelProgressImage"
    // and "LevelInfoBlock/RedCircleImage"; the second also "DescriptionInfoBlock/Label".
    lp::Ref<lp::GameObject> InfoBlock;
    lp::Ref<lp::GameObject> InfoBlockNextToMc;
    lp::Ref<AssetsActive> AssetsBlock;
    lp::Ref<AssetsActive> AssetsBlockNextToMc;
    lp::Ref<lp::Text> TimerText;
    lp::Ref<lp::Image> TimerIcon;
    lp::Ref<lp::Button> StudyBtn;      // child "Title"
    lp::Ref<lp::Button> FastLearnBtn;  // children "Title" and "Price"
    lp::Ref<lp::GameObject> StudyStateBlock;
    lp::Ref<lp::Text> ExpText;
    lp::Ref<lp::GameObject> HelpStudyRedIcon;  // may be absent

    void ChangesActiveStudyHelpIcon(bool changesActive) {
        if (lp::GameObject* mark = HelpStudyRedIcon.get()) mark->SetActive(changesActive);
    }
};
