#include "story/HomeLayout.h"

#include "platform/ui/GridLayoutGroup.h"

void DinamicScroll::FixedUpdate() {
    if (!_txtRT || !_contentRT) return;
    // Whatever the anchors: the size delta is what the height exceeds the anchored span by.
    const float span = _contentRT->size().y - _contentRT->sizeDelta().y;
    _contentRT->SetSizeDelta({_contentRT->sizeDelta().x, _txtRT->size().y - span});
}

void HSResizeChildrenContent::FixedUpdate() {
    auto* grid = GetComponent<lp::GridLayoutGroup>();
    auto* rect = GetComponent<lp::RectTransform>();
    if (!grid || !rect) return;
    grid->cellSize.x = rect->size().x;
}
