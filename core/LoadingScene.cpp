/*
 * Sets the client's version before starting the search; activating Main's object afterwards is
 * what lets its Start run.
 */
#include "core/LoadingScene.h"

#include "core/Global.h"
#include "core/Main.h"
#include "platform/services/Log.h"

void LoadingScene::Start() {
    _currentApiVersion = Global::API_VERSION;
    GetApiVersion();
}

void LoadingScene::OpenGame() {
    if (!LoadGame) {
        lp::Log::Error("LoadingScene: no Main to start");
        return;
    }
    LoadGame->gameObject()->SetActive(true);
}
