#pragma once
// The process-wide log hook: every error line is logged again at information level with the
// prefix "HandleException--". Survives scene changes; the first copy is kept.

#include "platform/scene/Component.h"

class ExceptionManager : public lp::Component {
 public:
    static constexpr const char* kPrefix = "HandleException--";

    static ExceptionManager* Instance();

    void Awake() override;
    void OnDestroy() override;

 private:
    int _listener = -1;
};
