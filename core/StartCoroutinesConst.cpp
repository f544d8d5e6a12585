#include "core/StartCoroutinesConst.h"

#include "platform/scene/Survivors.h"

StartCoroutinesConst* StartCoroutinesConst::Instance() {
    return lp::SurvivorInstance<StartCoroutinesConst>();
}

void StartCoroutinesConst::Awake() { lp::KeepFirstCopy(this); }
