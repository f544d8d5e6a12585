/*
 * Redraws the badge at start and then on each fixed step where the second timer ticks, taking
 * numbers, background and icon from one BadgeOf result so that they agree.
 */
#include "development/MarkerProgress.h"

#include <cmath>
#include <exception>

#include "core/UiKit.h"
#include "development/LogicProgressPanel.h"
#include "platform/services/Log.h"
#include "platform/time/Time.h"

void MarkerProgress::Start() {
    _second.Start();
    UpdateMarker();
}

void MarkerProgress::FixedUpdate() {
    if (_second.Tick()) UpdateMarker();
}

void MarkerProgress::UpdateMarker() {
    // An exception ends this redraw with a log line, and the next tick tries again.
    try {
        const auto badge = LogicProgressPanel::BadgeOf(
            LogicProgressPanel::Education(), LogicProgressPanel::Skill(), LogicProgressPanel::MasterClass());
        if (_progressMarker)
            _progressMarker->SetText(std::to_string(badge.busy) + "/" + std::to_string(badge.total));
        // Equal counts give green, so 2/2 and 0/0 are green while 1/2 is red.
        if (_backgroundImage)
            _backgroundImage->SetSprite(badge.busy == badge.total ? _greenImage : _redImage);
        if (_mainIcon) uikit::ShowPicture(_mainIcon.get(), PATH_PROJECT_SELF_DEVELOPMENT_ICON + badge.icon);
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("MarkerProgress: ") + error.what());
    }
}
