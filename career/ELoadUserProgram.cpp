#include "career/ELoadUserProgram.h"

#include <exception>

#include "core/HttpClient.h"
#include "core/PlayerPrefsSafe.h"
#include "core/models/UserEProgramsModel.h"
#include "platform/services/Log.h"
#include "platform/time/Spawn.h"

void ELoadUserProgram::LoadEducationsServerData() {
    IsLoadingUserProgramData = false;
    // Also without an account (uid ""): the server then refuses the request, as for a stranger.
    lp::Spawn(Load(PlayerPrefsSafe::GetString("PlayerUID")));
}

lp::Task<void> ELoadUserProgram::Load(std::string uid) {
    try {
        co_await HttpClient().GetUserEProgramsAsync(uid);
    } catch (const std::exception& error) {
        lp::Log::Info(error.what());
    }
    // The education feature keeps the programs; until then the local copy stands as loaded.
    IsLoadingUserProgramData = true;
}
