#pragma once
// The reward bursts of a scene: a canvas of their own in front of the panels, the coin and
// diamond pools with their icon templates, the two animations and their holder. The counter a
// burst flies to carries an EndAnimationPosition.

namespace lp {
class GameObject;
}
class ControllerAnimationMoveElement;
class EndAnimationPosition;

namespace RewardBursts {

inline constexpr const char* kCanvas = "RewardBurstCanvas";
inline constexpr const char* kCoin = "BuyAnimation/Coin";
inline constexpr const char* kDiamond = "BuyAnimation/Diamond";
// Drawn over the home panels, under the menu.
inline constexpr int kSortingOrder = 25;
// Half the canvas's height in world units: the big scatter radius (5) is then about a tenth of
// the screen, and the icons move in these units while they are sized in canvas pixels.
inline constexpr float kOrthographicSize = 24;

ControllerAnimationMoveElement* Build();
// Marks the counter as a destination (a child "EndAnimationPosition" at its centre).
EndAnimationPosition* MarkDestination(lp::GameObject* counter);

}  // namespace RewardBursts
