/*
 * Starts a resend chain for a hiring the server has not confirmed. Start launches Poll, which
 * calls CheckAndResend at once and after each wait; IsUpdateWork and IsChainRunning are shared
 * static flags that hold it back.
 */
#include "career/JobSystemSaveServer.h"

#include "core/GoToWorkServerMethod.h"
#include "core/PlayerPrefsSafe.h"
#include "core/Server.h"
#include "core/StartCoroutinesConst.h"
#include "platform/time/Awaitables.h"
#include "platform/time/Spawn.h"
#include "player/JobDictionary.h"

namespace {

// Keeps the sender alive for the whole chain, which outlives the scene.
lp::Task<void> Chain(std::shared_ptr<GoToWorkServerMethod> method) { co_await method->RunChain(); }

}  // namespace

void JobSystemSaveServer::Awake() {
    // The flag is static and outlives the component, so a false left from an earlier scene is
    // cleared here.
    IsUpdateWork = true;
    _goToWorkServerMethod = std::make_shared<GoToWorkServerMethod>();
}

void JobSystemSaveServer::Start() { StartRoutine(Poll()); }

lp::Routine JobSystemSaveServer::Poll() {
    for (;;) {
        CheckAndResend();
        co_await lp::WaitForSeconds(kPollSeconds);
    }
}

void JobSystemSaveServer::CheckAndResend() {
    if (!Server::Instance().IsConnectToServer || !IsUpdateWork || GoToWorkServerMethod::IsChainRunning)
        return;
    if (PlayerPrefsSafe::GetInt(JobConst::GO_TO_WORK_IN_SERVER) != 0) return;
    if (JobDictionary::Instance().CurrentRecord() == nullptr) return;
    // The host is preferred to this component, whose own routines would end with the scene.
    if (StartCoroutinesConst* host = StartCoroutinesConst::Instance()) {
        host->StartRoutine(Chain(_goToWorkServerMethod));
    } else {
        lp::Spawn(Chain(_goToWorkServerMethod));
    }
}
