#pragma once
// The game's starter in the boot scene: activated once the server search has decided, it marks
// the entry, reports the loading screen, sets the language, starts the preload of user data, the
// settings load and the connection watch, fills the loading bar and opens the saved scene.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace lp {
class Image;
}

class Main : public lp::Component {
 public:
    static constexpr float kLoadingSeconds = 1.3f;

    // The loading bar, filled from 0 to 1 while the boot finishes.
    lp::Ref<lp::Image> _loadingBar;

    // The boot sequence; runs once, when the object is first activated.
    void Start() override;

    // Starts the loaders of the user data that was never loaded from the server and initialises
    // the player where the saved scene needs it.
    void GetNoGettingDataUser();
    // Starts the "WatchInternet" watch on the object "InternetMonitoring", if there is one.
    void StartInternetMonitoring();
    // Fills the loading bar, then opens the saved scene.
    void Enter();

 private:
    void OpenSavedScene();

    lp::Tween _loading;
};
