#pragma once
// The composition root: the one place that knows every layer. The game program and the test
// harness call ComposeGame once before the boot scene "MainScene" is loaded; tests that run
// parts of the game without the harness call ConnectFeatures.

// Fills the lower layers' links (core's FeatureLinks, the player's PlayerLinks) with each
// feature's parts, the boot's preload included.
void ConnectFeatures();

// Registers every scene of the game with the scene manager, and has the store refresh its last
// good copy at each scene change (on the current engine).
void RegisterGameScenes();

// Both of the above.
void ComposeGame();
