#pragma once
// The boot scene's server search: when "MainScene" opens it looks for a server speaking the
// client's API version and then starts the game (Main) or opens the update scene.

#include "core/ApiVersionSearch.h"
#include "platform/scene/Ref.h"

class Main;

class LoadingScene : public ApiVersionSearch {
 public:
    // The game's starter, set in the scene; its object stays inactive until the search ends.
    lp::Ref<Main> LoadGame;

    void Start() override;
    void OpenGame();

 protected:
    void OnOpenGame() override { OpenGame(); }
};
