/*
 * Combines the canvas groups from an object up to its root, on each call. With no group on the way
 * the results are full alpha and true.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/scene/GameObject.h"

namespace lp {

namespace {
template <class Visit>
void ForEachGroupUp(const GameObject& object, Visit&& visit) {
    // The walk starts at the object itself, so its own groups count as well.
    for (const GameObject* at = &object; at; at = at->parent()) {
        for (const auto& c : at->components()) {
            // Several groups on one object all take part; disabled or dead ones are skipped.
            if (auto* group = dynamic_cast<const CanvasGroup*>(c.get());
                group && group->alive() && group->enabled()) {
                visit(*group);
            }
        }
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1;
    // Two nested groups at 0.5 give 0.25.
    ForEachGroupUp(object, [&](const CanvasGroup& g) { alpha *= g.alpha(); });
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const GameObject& object) {
    bool on = true;
    ForEachGroupUp(object, [&](const CanvasGroup& g) { on = on && g.interactable(); });
    return on;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject& object) {
    bool on = true;
    ForEachGroupUp(object, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts(); });
    return on;
}

}  // namespace lp
