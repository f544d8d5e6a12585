#pragma once
// The master-class completion check of the home scene: once per second of play it ends the first
// running level whose time on the device clock is over (snackbar, experience once, save, refresh,
// end report), and every 20 seconds it runs the resend pass.

#include "core/IFooterActivityBlock.h"
#include "development/ControllerToRegServerMasterClass.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"
#include "platform/time/Task.h"

class MClassOpenPanel;

class EntryUpdateMasterClass : public lp::Component {
 public:
    static constexpr double kResendSeconds = 20.0;

    lp::Ref<MClassOpenPanel> _mClassOpenPanel;
    lp::Ref<MClassOpenPanel> _learnMClassOpenPanel;
    bool _isGetMasterClass = true;
    int _applicationAllTime = 0;
    lp::Ref<lp::GameObject> _snackbarObject;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // One check, started without waiting.
    void CheckEndTimeLearn();
    // The check, awaited: the level it ended (0 when none).
    lp::Task<int> EndDueLevel();

 private:
    lp::Routine UpdateMc();

    ControllerToRegServerMasterClass _controllerToRegServer;
};
