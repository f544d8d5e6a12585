/*
 * Nesting is a depth counter on the current engine, so an inner scope's end triggers nothing.
 */
#include "platform/scene/BuildScope.h"

#include "platform/scene/Engine.h"

namespace lp {

BuildScope::BuildScope() { ++Engine::Current().buildDepth_; }

BuildScope::~BuildScope() {
    Engine& engine = Engine::Current();
    if (--engine.buildDepth_ == 0) engine.FinishBuild();
}

}  // namespace lp
