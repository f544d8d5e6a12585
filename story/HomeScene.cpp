#include "story/HomeScene.h"

#include "core/CatalogueCache.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/AssetСalculation.h"
#include "player/LoadCharacterLevel.h"
#include "player/ViewPLayerLevel.h"

void BuildHomeScene() {
    lp::GameObject::Create("AssetСalculation")->AddComponent<AssetСalculation>();

    auto* levels = lp::GameObject::Create("LoadCharacterLevel")->AddComponent<LoadCharacterLevel>();
    levels->_mockCharacterLevel = CacheFiles::CharacterLevel.builtIn;

    lp::GameObject* canvas = lp::GameObject::Create("HomeCanvas");
    canvas->AddComponent<lp::Canvas>();
    lp::GameObject* bar = lp::GameObject::Create("LevelPlayer", canvas);
    auto* view = bar->AddComponent<ViewPLayerLevel>();
    view->sliderLevel = lp::GameObject::Create("SliderLevel", bar)->AddComponent<lp::Image>();
    view->_levelPlayer = lp::GameObject::Create("LevelText", bar)->AddComponent<lp::Text>();
}

void RegisterHomeScene() { lp::SceneManager::Register("HomeScene", BuildHomeScene); }
