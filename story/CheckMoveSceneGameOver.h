#pragma once
// The life-end check of the running game: once a second of play, once the assets are loaded (for
// a login: once the account is bound), it leaves for the father's second chance (a guest who has
// not used it) or the obituary when the money or the health is spent. While a life is ending the economy and
// the education countdown stand still.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class CheckMoveSceneGameOver : public lp::Component {
 public:
    // A life is ending: set when a check leaves its scene, cleared when a check is created.
    static inline bool IsDead = false;

    // The cover over the scene: shown until the first check and while an end scene loads.
    lp::Ref<lp::GameObject> _loadingCanvas;
    int _secondChance = 0;
    bool isMoveScene = false;
    double _timeCalc = 0;
    double _currentTime = 0;  // play time of this scene: a float stops counting ticks after days

    void Awake() override;
    void FixedUpdate() override;
    void MoveScene(const std::string& nameScene);
};
