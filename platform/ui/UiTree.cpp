/*
 * Turns the scene's UI into two flat lists, what is drawn and what a pointer can hit, and keeps
 * them until the scene version changes. Items and HitTargets both go through Current, which runs
 * the layout pass first and calls Rebuild only when the recorded version is out of date. Rebuild
 * puts the root canvases in tree order, has the walker append the items of one canvas after
 * another, joins those runs by sorting order and derives the hit targets from the result. Both
 * lists live in one shared static, so a rebuild rewrites what earlier callers still refer to.
 */
#include "platform/ui/UiTree.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneVersion.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRegistry.h"

namespace lp {

std::vector<Canvas*>& UiRegistry::canvases() {
    // Built on the first call, so it is ready whatever the order of static initialisation. The
    // list holds plain pointers and owns none of them.
    static std::vector<Canvas*> list;
    return list;
}

std::vector<LayoutGroup*>& UiRegistry::layoutGroups() {
    static std::vector<LayoutGroup*> list;
    return list;
}

namespace {

// What a subtree inherits from above while it is walked.
struct Inherited {
    float alpha = 1;
    bool blocks = true;
    bool clipped = false;
    // Read only while clipped is true; a further mask then narrows it instead of replacing it.
    Rect clip;
};

// A canvas drawn in its own order: its items are walked[begin, end).
struct Batch {
    const Canvas* canvas;
    // Supplies the canvas space and the screen mapping. A nested canvas takes over the root of the
    // batch it was found in.
    const Canvas* rootCanvas;
    // The state on reaching the canvas's object; that object's own group, button and mask are
    // applied when it is walked.
    Inherited inherited;
    std::size_t begin = 0, end = 0;
};

// The lists of the last walk, and the scratch space of the walks, kept so that a walk allocates
// nothing once the lists have grown to the scene.
struct Kept {
    std::uint64_t version = 0;  // of the scene the lists show; 0: none yet
    std::vector<DrawItem> items;
    std::vector<HitTarget> targets;

    // Items in walking order, before the batches are put in drawing order.
    std::vector<DrawItem> walked;
    std::vector<Batch> batches;
    std::vector<std::size_t> order;
    std::vector<GameObject*> roots;
    // Slots beyond the current count are left from earlier walks and kept for their key buffers,
    // so the vector's size is not the number of canvases.
    std::vector<std::pair<std::vector<int>, Canvas*>> rootCanvases;
};

Kept& Lists() {
    static Kept kept;
    return kept;
}

int Depth(const GameObject* object) {
    int depth = 0;
    for (const GameObject* up = object->parent(); up; up = up->parent()) ++depth;
    return depth;
}

// The position in tree order: the root's place among the loaded roots, then sibling indices.
void TreeKey(const GameObject* object, const std::vector<GameObject*>& roots, std::vector<int>& key) {
    // The indices are gathered from the object upwards and then reversed: sibling 2 under root 1
    // gives {2, 1}, then {1, 2}. Compared element by element, a parent {1} sorts before its child
    // {1, 2}. A root that is not in the list gets the list's size and sorts last.
    key.clear();
    const GameObject* at = object;
    for (; at->parent(); at = at->parent()) key.push_back(at->siblingIndex());
    auto found = std::find(roots.begin(), roots.end(), at);
    key.push_back(static_cast<int>(found - roots.begin()));
    std::reverse(key.begin(), key.end());
}

Rect Intersect(const Rect& a, const Rect& b) {
    Vector2 lo{std::max(a.x, b.x), std::max(a.y, b.y)};
    Vector2 hi{std::min(a.x + a.width, b.x + b.width), std::min(a.y + a.height, b.y + b.height)};
    // Rects that do not meet give an empty rect, not a negative size: for x spans 0..10 and
    // 20..30, lo is 20 and hi is 10, so hi is raised to 20 and the width is 0.
    return Rect::MinMax(lo, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
}

Rect Bounds(const Vector2 (&c)[4]) {
    Vector2 lo = c[0], hi = c[0];
    for (const Vector2& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::MinMax(lo, hi);
}

bool InsideQuad(const Vector2 (&c)[4], Vector2 p) {
    // The sign of each cross product tells on which side of an edge the point lies; a convex quad
    // contains it when no two signs differ, whichever way the corners wind. Zero counts as inside,
    // so edges hit. A quad collapsed to one point gives only zeros and would accept any point,
    // which the bounds test in Contains prevents.
    bool anyPositive = false, anyNegative = false;
    for (int i = 0; i < 4; ++i) {
        Vector2 a = c[i], b = c[(i + 1) % 4];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        anyPositive = anyPositive || cross > 0;
        anyNegative = anyNegative || cross < 0;
    }
    return !(anyPositive && anyNegative);
}

// The UI components of one object that the walk cares about, found in one pass.
struct UiParts {
    const Graphic* graphic = nullptr;
    const CanvasGroup* group = nullptr;
    const RectMask2D* mask = nullptr;
    const RectTransform* rect = nullptr;
    const Button* button = nullptr;

    // Dead and disabled components count as absent. The first graphic, group, mask and button
    // found are kept, whereas a later rect replaces an earlier one.
    explicit UiParts(const GameObject& object) {
        for (const auto& c : object.components()) {
            if (!c->alive() || !c->enabled()) continue;
            // Buttons are looked for among the Plain components only, which limits the
            // dynamic_cast to those; the other parts are cast statically on the strength of their
            // role.
            if (c->role() == Component::Role::Plain) {
                if (button == nullptr) button = dynamic_cast<const Button*>(c.get());
                continue;
            }
            const Component* part = c.get();
            switch (part->role()) {
                case Component::Role::Graphic:
                    graphic = graphic ? graphic : static_cast<const Graphic*>(part);
                    break;
                case Component::Role::CanvasGroup:
                    group = group ? group : static_cast<const CanvasGroup*>(part);
                    break;
                case Component::Role::RectMask:
                    mask = mask ? mask : static_cast<const RectMask2D*>(part);
                    break;
                case Component::Role::Rect:
                    rect = static_cast<const RectTransform*>(part);
                    break;
                default:
                    break;
            }
        }
    }
};

class Walker {
 public:
    Walker(std::vector<Batch>& batches, std::vector<DrawItem>& out) : batches_(batches), out_(out) {}

    // The state is passed by value, so what an object changes reaches its descendants but not its
    // siblings. Testing activeSelf is enough, because an inactive parent has already ended the
    // walk above.
    void Walk(const GameObject& object, Inherited state, const Batch& batch) {
        if (!object.alive() || !object.activeSelf()) return;
        UiParts parts(object);
        if (parts.group) {
            // Alphas multiply down the tree: 0.5 inside 0.5 gives 0.25. Once a group lets raycasts
            // through, no group below can block them again.
            state.alpha *= parts.group->alpha();
            state.blocks = state.blocks && parts.group->blocksRaycasts();
        }
        // Fades the button's own graphic and everything beneath it, nested canvases included.
        if (parts.button && !parts.button->interactable()) state.alpha *= Button::kDisabledAlpha;
        // An object without a rect draws and masks nothing, but its children are still walked.
        if (const RectTransform* rect = parts.rect) {
            // The transform keeps its world map until something above it moves.
            const Affine2 world = object.transform().localToWorld();
            const Rect r = rect->rect();
            const Canvas& root = *batch.rootCanvas;
            Vector2 corners[4] = {world.Apply({r.x, r.y}), world.Apply({r.x, r.y + r.height}),
                                  world.Apply({r.x + r.width, r.y + r.height}),
                                  world.Apply({r.x + r.width, r.y})};
            if (root.space() != CanvasSpace::Overlay) {
                for (Vector2& c : corners) c = root.WorldToScreen(c);
            }
            // Added before the mask is applied, so a mask does not clip the graphic on its own
            // object, and before the children, so they are drawn over it.
            if (parts.graphic) Add(object, *parts.graphic, corners, world, state, batch);
            if (parts.mask) {
                // The clip is an upright rect: a turned mask clips to the bounds of its corners,
                // not to its slanted edges.
                Rect own = Bounds(corners);
                state.clip = state.clipped ? Intersect(state.clip, own) : own;
                state.clipped = true;
            }
        }
        object.ForEachChild([&](const GameObject& child) {
            if (!child.activeSelf()) return;
            auto* nested = static_cast<const Canvas*>(child.ComponentWithRole(Component::Role::Canvas));
            // Only an enabled canvas that overrides sorting gets a batch of its own, carrying the
            // alpha, blocking and clip gathered so far. Other nested canvases are walked in place,
            // and their items name the enclosing batch's canvas.
            if (nested && nested->enabled() && nested->overrideSorting()) {
                batches_.push_back(Batch{nested, batch.rootCanvas, state});
            } else {
                Walk(child, state, batch);
            }
        });
    }

 private:
    void Add(const GameObject& object, const Graphic& g, const Vector2 (&corners)[4], const Affine2& world,
             const Inherited& state, const Batch& batch) {
        const Canvas& root = *batch.rootCanvas;
        DrawItem item;
        item.object = &object;
        item.graphic = &g;
        item.text = g.kind() == Graphic::Kind::Text ? static_cast<const Text*>(&g) : nullptr;
        item.image = g.kind() == Graphic::Kind::Image ? static_cast<const Image*>(&g) : nullptr;
        item.canvas = batch.canvas;
        std::copy(std::begin(corners), std::end(corners), item.corners);
        item.screenRect = Bounds(corners);
        const bool overlay = root.space() == CanvasSpace::Overlay;
        auto toScreen = [&](Vector2 p) { return overlay ? p : root.WorldToScreen(p); };
        // One unit along the object's x axis, measured on screen: its length is the scale and its
        // angle the rotation. An axis of (0, 2) gives scale 2 and 90 degrees.
        Vector2 axis = toScreen(world.Apply({1, 0})) - toScreen(world.Apply({0, 0}));
        item.scale = axis.magnitude();
        // Most of the UI is not turned, where atan2 gives back the signed zero it is given: that
        // case is spared its cost.
        const float radians = (axis.y == 0 && axis.x > 0) ? axis.y : std::atan2(axis.y, axis.x);
        item.rotation = radians * 180.0f / 3.14159265358979f;
        item.alpha = g.alpha() * state.alpha;
        item.clipped = state.clipped;
        item.clip = state.clip;
        item.blocksRaycasts = state.blocks;
        out_.push_back(item);
    }

    std::vector<Batch>& batches_;
    std::vector<DrawItem>& out_;
};

void Rebuild(Kept& kept) {
    kept.items.clear();
    kept.targets.clear();
    kept.walked.clear();
    kept.batches.clear();

    kept.roots = Engine::Current().roots();
    std::size_t canvases = 0;
    for (Canvas* canvas : UiRegistry::canvases()) {
        // Nested canvases are skipped here, since the walk reaches them from their roots.
        if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        if (kept.rootCanvases.size() <= canvases) kept.rootCanvases.emplace_back();
        auto& [key, entry] = kept.rootCanvases[canvases++];
        TreeKey(canvas->gameObject(), kept.roots, key);
        entry = canvas;
    }
    // Only the slots filled this time are sorted; those after them may still name canvases of
    // earlier walks.
    std::sort(kept.rootCanvases.begin(), kept.rootCanvases.begin() + static_cast<std::ptrdiff_t>(canvases),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < canvases; ++i) {
        Canvas* canvas = kept.rootCanvases[i].second;
        kept.batches.push_back(Batch{canvas, canvas, Inherited{}});
    }

    Walker walker(kept.batches, kept.walked);
    // The walk may add nested batches (and so move the list): each is taken by value.
    for (std::size_t i = 0; i < kept.batches.size(); ++i) {
        // The size is read again on each turn, so batches added on the way are walked too, at any
        // depth of nesting.
        const Batch batch = kept.batches[i];
        const std::size_t begin = kept.walked.size();
        // Only children are tested for a canvas of their own, so starting at the canvas's object
        // does not queue it again.
        walker.Walk(*batch.canvas->gameObject(), batch.inherited, batch);
        kept.batches[i].begin = begin;
        kept.batches[i].end = kept.walked.size();
    }

    kept.order.resize(kept.batches.size());
    for (std::size_t i = 0; i < kept.order.size(); ++i) kept.order[i] = i;
    // Stable, so equal sorting orders keep the batch order: roots in tree order, then nested
    // canvases as they were found. Orders 5, 0, 0 give the sequence 1, 2, 0.
    std::stable_sort(kept.order.begin(), kept.order.end(), [&](std::size_t a, std::size_t b) {
        return kept.batches[a].canvas->sortingOrder() < kept.batches[b].canvas->sortingOrder();
    });
    if (std::is_sorted(kept.order.begin(), kept.order.end())) {
        kept.items.swap(kept.walked);  // walked in drawing order already (one canvas, say)
    } else {
        for (std::size_t i : kept.order) {
            const Batch& batch = kept.batches[i];
            kept.items.insert(kept.items.end(),
                              kept.walked.begin() + static_cast<std::ptrdiff_t>(batch.begin),
                              kept.walked.begin() + static_cast<std::ptrdiff_t>(batch.end));
        }
    }

    // Back to front becomes front to back, so the first target that contains a point is the
    // topmost one. Alpha plays no part: a fully transparent graphic can still be hit.
    for (auto it = kept.items.rbegin(); it != kept.items.rend(); ++it) {
        if (!it->graphic->raycastTarget() || !it->blocksRaycasts) continue;
        HitTarget& target = kept.targets.emplace_back();
        target.object = const_cast<GameObject*>(it->object);
        std::copy(std::begin(it->corners), std::end(it->corners), target.corners);
        target.lo = target.hi = it->corners[0];
        for (const Vector2& c : it->corners) {
            target.lo = {std::min(target.lo.x, c.x), std::min(target.lo.y, c.y)};
            target.hi = {std::max(target.hi.x, c.x), std::max(target.hi.y, c.y)};
        }
        target.clipped = it->clipped;
        target.clip = it->clip;
    }
    // Read after the walk, so a version step made while walking does not cause another rebuild on
    // the next call.
    kept.version = SceneVersion::current();
}

// Lays out, then brings the lists up to date; null without an engine.
Kept* Current() {
    if (!Engine::Exists()) return nullptr;
    // Must come before the version check, so that the lists are built from the rects the layout
    // pass leaves behind.
    UiTree::Layout();
    Kept& kept = Lists();
    if (kept.version != SceneVersion::current()) Rebuild(kept);
    return &kept;
}

}  // namespace

bool HitTarget::Contains(Vector2 screen) const {
    // The quad lies within its bounds: most targets are ruled out on them.
    if (screen.x < lo.x || screen.x > hi.x || screen.y < lo.y || screen.y > hi.y) return false;
    // The clip is in screen pixels like the corners, so the point needs no conversion.
    if (clipped && !clip.Contains(screen)) return false;
    return InsideQuad(corners, screen);
}

void UiTree::Layout() {
    // Canvases are fitted first, so the groups inside them are laid out against the current screen
    // size.
    for (Canvas* canvas : UiRegistry::canvases()) {
        if (canvas->isActiveAndEnabled()) canvas->FitToScreen();
    }
    // Deepest first, so fitted children have their size before their parents place them.
    std::vector<std::pair<int, LayoutGroup*>> byDepth;
    for (LayoutGroup* g : UiRegistry::layoutGroups()) {
        if (g->isActiveAndEnabled()) byDepth.emplace_back(Depth(g->gameObject()), g);
    }
    // Groups at depths 1, 3 and 2 run as 3, 2, 1; groups of equal depth keep their registration
    // order.
    std::stable_sort(byDepth.begin(), byDepth.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& [depth, group] : byDepth) group->LayoutNow();
}

const std::vector<DrawItem>& UiTree::Items() {
    // Gives the returned reference something lasting to point at when there is no engine.
    static const std::vector<DrawItem> none;
    const Kept* kept = Current();
    return kept ? kept->items : none;
}

const std::vector<HitTarget>& UiTree::HitTargets() {
    static const std::vector<HitTarget> none;
    const Kept* kept = Current();
    return kept ? kept->targets : none;
}

void UiTree::Collect(std::vector<DrawItem>& out) {
    const std::vector<DrawItem>& items = Items();
    // Replaces whatever the caller's list held; the copy outlives the next rebuild, though the
    // objects its items point to may not.
    out.assign(items.begin(), items.end());
}

}  // namespace lp
