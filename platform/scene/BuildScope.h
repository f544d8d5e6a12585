#pragma once
// While a scope lives, new objects and components get no lifecycle calls; when the outermost
// scope ends, Awake and OnEnable run on everything built, in the order it was added, so builders
// can set up fields first (as a scene file would). Scene loads and Instantiate use one; panel builders
// called at run time can too.

namespace lp {

class BuildScope {
 public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace lp
