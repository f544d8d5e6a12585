#include "core/ViewReqVizit.h"

#include "core/RegVizitAwaitOneMinute.h"
#include "platform/scene/Survivors.h"

// Every reload of the boot scene brings a new copy; only the first one stays.
void ViewReqVizit::Awake() { lp::KeepFirstCopy(this); }

void ViewReqVizit::FixedUpdate() {
    CurrentViewScene = RegVizitAwaitOneMinute::Instance().SceneUpdate.value_or("");
}
