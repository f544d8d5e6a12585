// The home scene: for now the economy's components (the tick, the level table loader and the
// level bar); the home frame fills the rest of it.
#pragma once

// Builds the scene's objects; registered under "HomeScene".
void BuildHomeScene();
void RegisterHomeScene();
