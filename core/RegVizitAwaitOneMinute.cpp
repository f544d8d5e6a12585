/*
 * Keeps one pending wait on the host and reports the key that SceneUpdate holds when the wait
 * ends. UpdateTime reports once and finishes, so a further report needs another RegVizitUpdateTime
 * call.
 */
#include "core/RegVizitAwaitOneMinute.h"

#include "core/RegistrationVisit.h"
#include "core/ServerConst.h"
#include "core/StartCoroutinesConst.h"
#include "platform/services/Log.h"
#include "platform/time/Awaitables.h"

RegVizitAwaitOneMinute& RegVizitAwaitOneMinute::Instance() {
    static RegVizitAwaitOneMinute instance;
    return instance;
}

void RegVizitAwaitOneMinute::RegVizitUpdateTime(const std::string& scene) {
    SceneUpdate = scene;
    StartCoroutinesConst* host = StartCoroutinesConst::Instance();
    if (host == nullptr) {
        // Without the surviving host the report still goes out once, only the repetition is lost.
        lp::Log::Error("RegVizitAwaitOneMinute: no StartCoroutinesConst, the visit is not repeated");
        return;
    }
    // Stopping the earlier wait keeps a single one running and starts the delay anew.
    host->StopRoutine(_updateTime);
    _updateTime = host->StartRoutine(UpdateTime());
}

// Swaps the key without restarting the wait, so the pending report goes out on time under the new
// name.
void RegVizitAwaitOneMinute::ChangesSceneUpdate(const std::string& scene) { SceneUpdate = scene; }

void RegVizitAwaitOneMinute::ChangesRegVizitInHomeScene() { SceneUpdate = "scene_main"; }

lp::Routine RegVizitAwaitOneMinute::UpdateTime() {
    co_await lp::WaitForSeconds(ServerConst::REGISTRATION_VISIT_DELAY);
    RegistrationVisit::Viziting(SceneUpdate.value_or(""), true);
}
