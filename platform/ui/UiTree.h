#pragma once
// A read-only walk of the UI for drawing and hit-testing: every drawn graphic (text or image) in
// draw order (canvases by sorting order then tree order, within a canvas tree order), with its
// corners on screen, its effective alpha and its clip rect, and the hit targets among them.

#include <vector>

#include "platform/scene/Rect.h"
#include "platform/scene/Vector2.h"

namespace lp {

class Canvas;
class GameObject;
class Graphic;
class Image;
class Text;

struct DrawItem {
    const GameObject* object = nullptr;
    const Graphic* graphic = nullptr;
    const Text* text = nullptr;      // set for a text
    const Image* image = nullptr;    // set for an image
    const Canvas* canvas = nullptr;  // the sorting canvas it draws in
    // Screen pixels (y up): lower-left, upper-left, upper-right, lower-right.
    Vector2 corners[4];
    Rect screenRect;     // the corners' bounds
    float rotation = 0;  // world degrees about z
    float scale = 1;     // screen pixels per canvas unit (font sizes scale by it)
    float alpha = 1;     // colour alpha times the canvas groups' alphas
    bool clipped = false;
    Rect clip;                   // screen rect, when clipped
    bool blocksRaycasts = true;  // the canvas groups above let hits through to it
};

// What a pointer can hit: a drawn raycast target whose canvas groups let hits through.
struct HitTarget {
    GameObject* object = nullptr;
    Vector2 corners[4];  // as in DrawItem
    Vector2 lo, hi;      // the corners' bounds
    bool clipped = false;
    Rect clip;

    bool Contains(Vector2 screen) const;
};

// The lists are kept between calls and walked anew only after a change to the scene (see
// SceneVersion): the layout pass runs on every call, the walk only when something moved.
class UiTree {
 public:
    // Runs the layout pass, then lists what is drawn, back to front.
    static void Collect(std::vector<DrawItem>& out);
    // The same without a copy; good until the scene next changes.
    static const std::vector<DrawItem>& Items();
    // Runs the layout pass, then lists what can be hit, front to back; good until the scene next
    // changes.
    static const std::vector<HitTarget>& HitTargets();
    // The layout pass alone (layout groups, root canvases fitted to the screen).
    static void Layout();
};

}  // namespace lp
