#pragma once
// Registers every scene of the game with the scene manager; the programs and the test harness
// call it once before the boot scene "MainScene" is loaded.

void RegisterGameScenes();

// The boot scene and the update scene, for the harness and for features that extend them.
void BuildMainScene();
void BuildUpdateGameScene();
