#include "core/LoadServerInNotFindMainScene.h"

#include <exception>

#include "core/Global.h"
#include "core/HttpClient.h"
#include "platform/scene/Survivors.h"
#include "platform/services/Log.h"
#include "platform/time/Awaitables.h"

void LoadServerInNotFindMainScene::Awake() { lp::KeepFirstCopy(this); }

void LoadServerInNotFindMainScene::Start() { StartRoutine(UpdateRequestToServer()); }

lp::Routine LoadServerInNotFindMainScene::UpdateRequestToServer() {
    while (true) {
        co_await lp::WaitForSeconds(kRetrySeconds);
        lp::Log::Info("Start_UpdateRequestToServer: ServerPath" + HttpClient::ServerPath());
        // While a search runs the base URL holds the address being tried, so none starts twice;
        // before start-up has chosen (unset) there is nothing to redo either.
        if (!HttpClient::IsServerPathSet() || !HttpClient::ServerPath().empty()) continue;
        try {
            _currentApiVersion = Global::API_VERSION;
            GetApiVersion();
        } catch (const std::exception& error) {
            lp::Log::Error(std::string("Start_UpdateRequestToServer: ") + error.what());
        }
    }
}
