/*
 * Looks up the surviving copy on every call instead of caching it, and moves the routine into
 * exactly one owner, host or fallback.
 */
#include "core/StartCoroutinesConst.h"

#include <utility>

#include "platform/scene/Survivors.h"

StartCoroutinesConst* StartCoroutinesConst::Instance() {
    return lp::SurvivorInstance<StartCoroutinesConst>();
}

void StartCoroutinesConst::StartOnHost(lp::Component& fallback, lp::Routine routine) {
    if (StartCoroutinesConst* host = Instance())
        host->StartRoutine(std::move(routine));
    else
        fallback.StartRoutine(std::move(routine));
}

void StartCoroutinesConst::Awake() { lp::KeepFirstCopy(this); }
