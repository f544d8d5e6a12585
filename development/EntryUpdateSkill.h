// Keeps the skill trainings moving in the home scene: once per second of play it ends every
// running training whose study time has passed on the device clock, and every 20 seconds it runs
// a resend pass of the skill reports.
#pragma once

#include "development/ControllerToRegServerSkill.h"
#include "development/OncePerSecond.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"

#include <functional>

class OpenSkillPanel;

class EntryUpdateSkill : public lp::Component {
 public:
    static constexpr double kResendSeconds = 20;

    lp::Ref<OpenSkillPanel> _openSkillPanel;
    // Re-renders the master-class panel (MClassOpenPanel::RenderMclassInOld) when the
    // master-class feature has set it.
    static inline std::function<void()> RenderMasterClasses;

    void Start() override;
    void FixedUpdate() override;

    // One completion check (started without waiting on each second).
    lp::Task<void> CheckEnd();

 private:
    lp::Routine ResendCycle();

    ControllerToRegServerSkill _controllerToRegServer;
    OncePerSecond _second;
};
