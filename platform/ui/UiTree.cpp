#include "platform/ui/UiTree.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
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
    Affine2 parentWorld;
    float alpha = 1;
    bool blocks = true;
    bool clipped = false;
    Rect clip;
};

struct Batch {
    const Canvas* canvas;
    const Canvas* rootCanvas;
    Inherited inherited;
    std::vector<DrawItem> items;
};

int Depth(const GameObject* object) {
    int depth = 0;
    for (const GameObject* up = object->parent(); up; up = up->parent()) ++depth;
    return depth;
}

// The position in tree order: the root's place among the loaded roots, then sibling indices.
std::vector<int> TreeKey(const GameObject* object, const std::vector<GameObject*>& roots) {
    std::vector<int> key;
    const GameObject* at = object;
    for (; at->parent(); at = at->parent()) key.push_back(at->siblingIndex());
    auto found = std::find(roots.begin(), roots.end(), at);
    key.push_back(static_cast<int>(found - roots.begin()));
    std::reverse(key.begin(), key.end());
    return key;
}

Rect Intersect(const Rect& a, const Rect& b) {
    Vector2 lo{std::max(a.x, b.x), std::max(a.y, b.y)};
    Vector2 hi{std::min(a.x + a.width, b.x + b.width), std::min(a.y + a.height, b.y + b.height)};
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

// The UI components of one object that the walk cares about, found in one pass.
struct UiParts {
    const Graphic* graphic = nullptr;
    const CanvasGroup* group = nullptr;
    const RectMask2D* mask = nullptr;
    const RectTransform* rect = nullptr;

    explicit UiParts(const GameObject& object) {
        for (const auto& c : object.components()) {
            if (c->role() == Component::Role::Plain || !c->alive() || !c->enabled()) continue;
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
    explicit Walker(std::vector<Batch>& batches) : batches_(batches) {}

    void Walk(const GameObject& object, Inherited state, Batch& batch) {
        if (!object.alive() || !object.activeSelf()) return;
        Affine2 world = state.parentWorld * object.transform().localToParent();
        UiParts parts(object);
        if (parts.group) {
            state.alpha *= parts.group->alpha();
            state.blocks = state.blocks && parts.group->blocksRaycasts();
        }
        if (const RectTransform* rect = parts.rect) {
            Vector2 corners[4];
            Rect r = rect->rect();
            const Canvas& root = *batch.rootCanvas;
            corners[0] = root.WorldToScreen(world.Apply({r.x, r.y}));
            corners[1] = root.WorldToScreen(world.Apply({r.x, r.y + r.height}));
            corners[2] = root.WorldToScreen(world.Apply({r.x + r.width, r.y + r.height}));
            corners[3] = root.WorldToScreen(world.Apply({r.x + r.width, r.y}));
            if (parts.graphic)
                batch.items.push_back(Item(object, *parts.graphic, corners, world, state, batch));
            if (parts.mask) {
                Rect own = Bounds(corners);
                state.clip = state.clipped ? Intersect(state.clip, own) : own;
                state.clipped = true;
            }
        }
        Inherited below = state;
        below.parentWorld = world;
        object.ForEachChild([&](const GameObject& child) {
            if (!child.activeSelf()) return;
            auto* nested = static_cast<const Canvas*>(child.ComponentWithRole(Component::Role::Canvas));
            if (nested && nested->enabled() && nested->overrideSorting()) {
                batches_.push_back(Batch{nested, batch.rootCanvas, below, {}});
            } else {
                Walk(child, below, batch);
            }
        });
    }

 private:
    static DrawItem Item(const GameObject& object, const Graphic& g, const Vector2 (&corners)[4],
                         const Affine2& world, const Inherited& state, const Batch& batch) {
        const Canvas& root = *batch.rootCanvas;
        DrawItem item;
        item.object = &object;
        item.graphic = &g;
        item.text = dynamic_cast<const Text*>(&g);
        item.image = dynamic_cast<const Image*>(&g);
        item.canvas = batch.canvas;
        std::copy(std::begin(corners), std::end(corners), item.corners);
        item.screenRect = Bounds(corners);
        Vector2 axis = root.WorldToScreen(world.Apply({1, 0})) - root.WorldToScreen(world.Apply({0, 0}));
        item.scale = axis.magnitude();
        item.rotation = std::atan2(axis.y, axis.x) * 180.0f / 3.14159265358979f;
        item.alpha = g.alpha() * state.alpha;
        item.clipped = state.clipped;
        item.clip = state.clip;
        item.blocksRaycasts = state.blocks;
        return item;
    }

    std::vector<Batch>& batches_;
};

}  // namespace

void UiTree::Layout() {
    for (Canvas* canvas : UiRegistry::canvases()) {
        if (canvas->isActiveAndEnabled()) canvas->FitToScreen();
    }
    // Deepest first, so fitted children have their size before their parents place them.
    std::vector<LayoutGroup*> groups = UiRegistry::layoutGroups();
    std::vector<std::pair<int, LayoutGroup*>> byDepth;
    for (LayoutGroup* g : groups) {
        if (g->isActiveAndEnabled()) byDepth.emplace_back(Depth(g->gameObject()), g);
    }
    std::stable_sort(byDepth.begin(), byDepth.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& [depth, group] : byDepth) group->LayoutNow();
}

void UiTree::Collect(std::vector<DrawItem>& out) {
    out.clear();
    if (!Engine::Exists()) return;
    Layout();
    std::vector<GameObject*> roots = Engine::Current().roots();
    std::vector<std::pair<std::vector<int>, Canvas*>> rootCanvases;
    for (Canvas* canvas : UiRegistry::canvases()) {
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) {
            rootCanvases.emplace_back(TreeKey(canvas->gameObject(), roots), canvas);
        }
    }
    std::sort(rootCanvases.begin(), rootCanvases.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<Batch> batches;
    batches.reserve(rootCanvases.size());
    for (auto& [key, canvas] : rootCanvases) {
        const GameObject* object = canvas->gameObject();
        Inherited start;
        if (const GameObject* up = object->parent()) start.parentWorld = up->transform().localToWorld();
        batches.push_back(Batch{canvas, canvas, start, {}});
    }
    Walker walker(batches);
    for (std::size_t i = 0; i < batches.size(); ++i) {
        Batch& batch = batches[i];
        Inherited inherited = batch.inherited;
        const GameObject& object = *batch.canvas->gameObject();
        // The walk may add nested batches (and so move this one): walk into a local list.
        Batch local{batch.canvas, batch.rootCanvas, inherited, {}};
        walker.Walk(object, inherited, local);
        batches[i].items = std::move(local.items);
    }
    std::vector<std::size_t> order(batches.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return batches[a].canvas->sortingOrder() < batches[b].canvas->sortingOrder();
    });
    for (std::size_t i : order) out.insert(out.end(), batches[i].items.begin(), batches[i].items.end());
}

}  // namespace lp
