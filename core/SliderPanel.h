#pragma once
// The bottom sheet: slides up from below, closes by a call or by being dragged down 300 px or
// more, and dims the screen behind it with an optional background.

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Vector3.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"

class SliderPanel : public lp::Component,
                    public lp::IPointerDownHandler,
                    public lp::IInitializePotentialDragHandler,
                    public lp::IDragHandler,
                    public lp::IEndDragHandler {
 public:
    static constexpr float kOpenSeconds = 0.5f;
    static constexpr float kCloseSeconds = 0.8f;
    static constexpr float kSpringSeconds = 1.0f;
    static constexpr float kCloseDragPixels = 300.0f;
    // World y of a closed sheet: below the screen of a camera canvas of orthographic size 5.
    static constexpr float kClosedWorldY = -24.0f;

    lp::Ref<lp::RectTransform> _panel;
    lp::Ref<lp::GameObject> _black_bg;
    float _transparent = 0.9f;
    bool _isIQTestSwipPanel = false;
    bool _isMomentClose = false;

    lp::Event<> EndOpenLogic;
    lp::Event<> EndCloseLogic;
    lp::Event<> InvokeSwipInIQPanel;

    bool IsOpen() const { return _isOpen; }
    void IsOpen(bool value) { _isOpen = value; }

    void OpenPanel();
    void ClosePanel();

    void OnPointerDown(const lp::PointerEventData& data) override;
    void OnInitializePotentialDrag(const lp::PointerEventData& data) override;
    void OnDrag(const lp::PointerEventData& data) override;
    void OnEndDrag(const lp::PointerEventData& data) override;

 private:
    static bool IsLockedIQTest(bool isIQTestSwipPanel);
    // Keeps the sheet from rising above its resting layout once it has reached it.
    static void ApplyPin(lp::RectTransform* panel, bool& pinned);
    void SpringBack();

    bool _isOpen = false;
    lp::Vector3 _panelPos;
    lp::Vector3 _startPostion;
    bool _isFixedPanel = false;
};
