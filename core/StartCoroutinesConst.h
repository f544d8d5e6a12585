#pragma once
// The process-wide host of timed routines for plain (non-scene) objects: the first copy survives
// scene changes and keeps its routines running; later copies remove themselves.

#include "platform/scene/Component.h"

class StartCoroutinesConst : public lp::Component {
 public:
    static StartCoroutinesConst* Instance();
    // Runs the routine on the surviving host, so it goes on when its screen closes; on `fallback`
    // where no host exists.
    static void StartOnHost(lp::Component& fallback, lp::Routine routine);
    void Awake() override;
};
