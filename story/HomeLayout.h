#pragma once
// Two sizing keepers of the home screen, run every physics tick: a scroll content as tall as its
// text, and a grid whose cells are as wide as the grid.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"

class DinamicScroll : public lp::Component {
 public:
    lp::Ref<lp::RectTransform> _txtRT;
    lp::Ref<lp::RectTransform> _contentRT;

    void FixedUpdate() override;
};

class HSResizeChildrenContent : public lp::Component {
 public:
    void FixedUpdate() override;
};
