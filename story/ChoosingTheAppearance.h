#pragma once
// The appearance choice's scene component: the resume point and visit on opening, the continue
// button, and the report of the chosen appearance when the scene ends.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"
#include "platform/time/Task.h"

class ChoosingTheAppearance : public lp::Component {
 public:
    static constexpr float kRevealDelay = 0.3f;

    lp::Ref<lp::GameObject> _button;

    void Start() override;
    void OnDestroy() override;
    void OpenNextScene();

 private:
    lp::Routine ShowButton();
    // Runs on after the scene is gone; the values are read when it starts.
    static lp::Task<void> SetUserActiveAppearanceID(std::string uid, int appearanceId);
};
