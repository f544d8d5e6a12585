/*
 * Redraws the level and its bar from a polling tick: once when IsGetDataInFile is first seen set,
 * then each time IsChangesExpModel is. A draw that throws sets _drawPending, which makes later
 * ticks try again until one succeeds.
 */
#include "player/ViewPLayerLevel.h"

#include <exception>
#include <string>

#include "platform/services/Log.h"
#include "player/PlayerAssetManagement.h"

void ViewPLayerLevel::FixedUpdate() {
    auto& assets = PlayerAssetManagement::Instance();
    if (!_isLoadDataToFile && assets.IsGetDataInFile) {
        _isLoadDataToFile = true;
        Draw();
    }
    if (assets.IsChangesExpModel) {
        assets.IsChangesExpModel = false;
        Draw();
    } else if (_drawPending) {
        Draw();
    }
}

void ViewPLayerLevel::Draw() {
    // Before the level table holds the player's level the bar keeps what it shows and draws
    // again on a later tick.
    try {
        FullingLevelData(CalculatePLayerLevel::GetFullLevel());
        _drawPending = false;
    } catch (const std::exception& e) {
        // Only the first failure in a row is logged; otherwise a level that stays unavailable
        // would write a line every tick.
        if (!_drawPending) lp::Log::Warning(std::string("ViewPLayerLevel: ") + e.what());
        _drawPending = true;
    }
}

void ViewPLayerLevel::FullingLevelData(const CalculatePLayerLevel::AllDataLevel& allDataLevel) {
    if (lp::Text* level = _levelPlayer.get()) level->SetText(std::to_string(allDataLevel.LevelPlayer));
    if (lp::Image* slider = sliderLevel.get()) slider->SetFillAmount(allDataLevel.FullingLevel);
}
