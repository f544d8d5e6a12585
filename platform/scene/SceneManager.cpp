/*
 * Gives static access to the scene builders, active scene name and load event kept in the current
 * Engine.
 */
#include "platform/scene/SceneManager.h"

#include "platform/scene/Engine.h"
#include "platform/services/Log.h"

namespace lp {

void SceneManager::Register(const std::string& name, Builder builder) {
    // A repeated name replaces the earlier builder.
    Engine::Current().scenes_[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) { return Engine::Current().scenes_.contains(name); }

void SceneManager::LoadScene(const std::string& name) {
    Engine& engine = Engine::Current();
    if (!engine.scenes_.contains(name)) {
        Log::Error("LoadScene: no scene named \"" + name + "\"");
        return;
    }
    // Only the name is noted here; a second call before the load happens replaces the first.
    engine.pendingScene_ = name;
}

const std::string& SceneManager::ActiveSceneName() { return Engine::Current().activeScene_; }

Event<const std::string&>& SceneManager::sceneLoaded() { return Engine::Current().sceneLoaded_; }

}  // namespace lp
