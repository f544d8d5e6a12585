#pragma once

#include "core/IArrayTimeElement.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

#include <memory>
#include <utility>

// What a countdown shows, where its remaining time comes from and what it calls at the end or on
// every tick. Built by the feature and owned by the timer from InitTimer on.
class ModelTimer {
 public:
    ModelTimer(std::shared_ptr<lp::Event<>> eventEndTimer, std::shared_ptr<lp::Event<>> eventUpdateFrameTimer,
               lp::Ref<lp::Text> uiTextTime, std::shared_ptr<IArrayTimeElement> arrayTimeElement,
               std::shared_ptr<IArraySaveTimeElement> arraySaveTimeElement)
        : _eventEndTimer(std::move(eventEndTimer)),
          _eventUpdateFrameTimer(std::move(eventUpdateFrameTimer)),
          _uiTextTime(std::move(uiTextTime)),
          _arrayTimeElement(std::move(arrayTimeElement)),
          _arraySaveTimeElement(std::move(arraySaveTimeElement)) {}

    const std::shared_ptr<lp::Event<>>& EventEndTimer() const { return _eventEndTimer; }
    const std::shared_ptr<lp::Event<>>& EventUpdateFrameTimer() const { return _eventUpdateFrameTimer; }
    const lp::Ref<lp::Text>& UiTextTime() const { return _uiTextTime; }
    const std::shared_ptr<IArrayTimeElement>& ArrayTimeElement() const { return _arrayTimeElement; }
    const std::shared_ptr<IArraySaveTimeElement>& ArraySaveTimeElement() const {
        return _arraySaveTimeElement;
    }

    // Removes every listener of both events and drops both data elements; the text stays.
    void DeleteAllComponents() {
        if (_eventEndTimer) _eventEndTimer->RemoveAllListeners();
        if (_eventUpdateFrameTimer) _eventUpdateFrameTimer->RemoveAllListeners();
        _arrayTimeElement.reset();
        _arraySaveTimeElement.reset();
    }

 private:
    std::shared_ptr<lp::Event<>> _eventEndTimer;
    std::shared_ptr<lp::Event<>> _eventUpdateFrameTimer;
    lp::Ref<lp::Text> _uiTextTime;
    std::shared_ptr<IArrayTimeElement> _arrayTimeElement;
    std::shared_ptr<IArraySaveTimeElement> _arraySaveTimeElement;
};
