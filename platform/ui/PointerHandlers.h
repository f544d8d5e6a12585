#pragma once
// The pointer notifications a component can take; the input dispatch looks for the nearest
// component implementing one, from the hit object up.

#include "platform/ui/PointerEventData.h"

namespace lp {

class IPointerDownHandler {
 public:
    virtual void OnPointerDown(const PointerEventData& data) = 0;

 protected:
    ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
 public:
    virtual void OnPointerUp(const PointerEventData& data) = 0;

 protected:
    ~IPointerUpHandler() = default;
};

class IPointerClickHandler {
 public:
    virtual void OnPointerClick(const PointerEventData& data) = 0;

 protected:
    ~IPointerClickHandler() = default;
};

// Told at press time when it is the drag handler of the press, even if a child took the press.
class IInitializePotentialDragHandler {
 public:
    virtual void OnInitializePotentialDrag(const PointerEventData& data) = 0;

 protected:
    ~IInitializePotentialDragHandler() = default;
};

class IBeginDragHandler {
 public:
    virtual void OnBeginDrag(const PointerEventData& data) = 0;

 protected:
    ~IBeginDragHandler() = default;
};

class IDragHandler {
 public:
    virtual void OnDrag(const PointerEventData& data) = 0;

 protected:
    ~IDragHandler() = default;
};

class IEndDragHandler {
 public:
    virtual void OnEndDrag(const PointerEventData& data) = 0;

 protected:
    ~IEndDragHandler() = default;
};

}  // namespace lp
