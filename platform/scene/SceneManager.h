#pragma once
// Scenes by name: each is built by a registered builder function that creates the scene's root
// objects. A load takes effect at the end of the frame: the old scene's objects (survivors
// excepted) are destroyed, the builder runs, then Awake, OnEnable and Start run on the new objects.

#include <functional>
#include <string>

#include "platform/scene/Event.h"

namespace lp {

class SceneManager {
 public:
    using Builder = std::function<void()>;

    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    // An unknown name is logged and ignored.
    static void LoadScene(const std::string& name);
    static const std::string& ActiveSceneName();

    // Fired after a scene was built and started, with its name.
    static Event<const std::string&>& sceneLoaded();
};

}  // namespace lp
