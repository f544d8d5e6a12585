/*
 * Finish pops this context before rewriting Refs, so notes caused by those assignments go to the
 * outer context, not the map being walked.
 */
#include "platform/scene/CloneContext.h"

#include "platform/scene/RefBase.h"

namespace lp {

CloneContext::CloneContext() : outer_(current_) { current_ = this; }

CloneContext::~CloneContext() { current_ = outer_; }

void CloneContext::Finish() {
    current_ = outer_;
    for (auto& [ref, unused] : refs_) {
        auto found = copies_.find(ref->target_);
        if (found != copies_.end()) *ref = RefBase(found->second);
    }
    refs_.clear();
}

}  // namespace lp
