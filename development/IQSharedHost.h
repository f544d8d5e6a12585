#pragma once
// The IQ sheet's timed steps that must outlive the sheet run on the surviving routine host; a
// scene without one runs them on the calling component instead.

#include <functional>
#include <utility>

#include "core/StartCoroutinesConst.h"
#include "platform/scene/Component.h"
#include "platform/services/Log.h"
#include "platform/time/Routine.h"

inline lp::RoutineHandle InvokeOnSharedHost(lp::Component* fallback, double seconds,
                                            std::function<void()> call) {
    if (StartCoroutinesConst* host = StartCoroutinesConst::Instance())
        return host->InvokeAfter(seconds, std::move(call));
    lp::Log::Warning("IQ_Test: no shared routine host in this scene");
    return fallback ? fallback->InvokeAfter(seconds, std::move(call)) : lp::RoutineHandle();
}
