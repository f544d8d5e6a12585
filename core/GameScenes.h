#pragma once
// The boot scene "MainScene" and the update scene, which core builds itself. The game's scene
// table, with these two, is put together by the composition root (app/GameComposition.h).

void RegisterCoreScenes();

// The boot scene and the update scene, for the harness and for features that extend them.
void BuildMainScene();
void BuildUpdateGameScene();
