/*
 * Converts the safe area from pixels into anchor fractions of the screen. On a screen 2000 high, a
 * safe area with y 100 and height 1800 gives vertical anchors 0.05 and 0.95.
 */
#include "core/SaveArea.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

void SaveArea::UpdateSaveArea() {
    auto* rect = GetComponent<lp::RectTransform>();
    float width = static_cast<float>(lp::Screen::width());
    float height = static_cast<float>(lp::Screen::height());
    // The sizes are divisors below, so a screen without a size leaves the anchors as they are.
    if (rect == nullptr || width <= 0 || height <= 0) return;
    lp::Rect safe = lp::Screen::safeArea();
    rect->SetAnchors({safe.x / width, safe.y / height},
                     {(safe.x + safe.width) / width, (safe.y + safe.height) / height});
}
