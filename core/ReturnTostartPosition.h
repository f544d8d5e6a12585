#pragma once
// Scrolls a list's content back to the top.

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

class ReturnTostartPosition {
 public:
    static void Entry(lp::GameObject* content) {
        if (content == nullptr) return;
        if (auto* rect = content->GetComponent<lp::RectTransform>()) {
            rect->SetAnchoredPosition({rect->anchoredPosition().x, 0});
        }
    }
};
