// The home scene: the economy's components (the tick, the level table loader and the level bar),
// the life-end check, the opening that makes it the resume point, and the footer with the home
// panels' shells, which the features' registered builders fill (core/HomePanels.h).
#pragma once

#include "platform/scene/Component.h"

// What happens when the home scene opens: it becomes the scene a restart resumes at.
class HomeScene : public lp::Component {
 public:
    // A player without a profession yet counts as a janitor.
    void Awake() override;
    void Start() override;
};

// Builds the scene's objects; registered under "HomeScene".
void BuildHomeScene();
void RegisterHomeScene();
