#pragma once
// The home scene's tutorial layer (story/SLGMonitoring runs it): the dark overlay with its header
// player button, the highlighted copies of the work and quests buttons with their arrows, the
// profile arrow, the tutorial copies of the vacancies, quests, profile, skill and master-class
// panels (filled by the panels' own builders, flagged as copies), the arrow on the go-to-work
// confirmation and the three arrows of the level-up sheet. The overlay draws above the home
// screen and its panels, the copies above the overlay.

struct HomeSceneParts;
class FooterActivityBlock;
class HSSetPhotoPerson;
class ControllerAnimationMoveElement;
class EndAnimationPosition;
class AssetControl;
class SLGMonitoring;

namespace homelearn {

inline constexpr int kOverlaySortingOrder = 21;
inline constexpr int kCopiesSortingOrder = 23;

struct LayerParts {
    const HomeSceneParts* home = nullptr;
    FooterActivityBlock* footer = nullptr;
    HSSetPhotoPerson* portrait = nullptr;
    ControllerAnimationMoveElement* bursts = nullptr;
    EndAnimationPosition* moneyCounter = nullptr;
    AssetControl* counters = nullptr;
};

SLGMonitoring* BuildHomeLearnLayer(const LayerParts& parts);

}  // namespace homelearn
