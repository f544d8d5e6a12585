#pragma once
// The buttons and countdown of one master-class card: once per second of play, while the card's
// level runs, the time left and the fast-learning price; the study button; the fast-learning
// button through the diamond confirmation.

#include <memory>

#include "development/MasterClassLogicBtn.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class MClassOpenPanel;
class PPPlayerEvents;

class MasterClassBtn : public lp::Component {
 public:
    lp::Ref<MClassOpenPanel> _mClassOpenPanel;
    lp::Ref<PPPlayerEvents> _ppPlayerEvents;
    lp::Ref<lp::Text> _timerText;
    lp::Ref<lp::Image> _timerIcon;
    lp::Ref<lp::Text> _fastBtnText;
    lp::Ref<lp::Button> _fastLearnBtn;
    lp::Ref<lp::Button> _studyBtn;
    double _applicationAllTime = 0;
    int _masterClassId = 0;

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void Study();
    // Opens the diamond confirmation with the current price; its OK finishes the level.
    void OpenFastLearning();
    // One countdown step (once per second of play).
    void UpdateCountdown();

 private:
    MasterClassLogicBtn _masterClassLogicBtn;
    lp::Event<>::Id _fastListener = 0;
    lp::Event<>::Id _studyListener = 0;
};
