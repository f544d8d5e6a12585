/*
 * Builds the canvas of the coin and diamond bursts: an inactive icon template and a pool for each
 * kind, an animation for each pool, and the holder that is returned. The build scope lasts until
 * Build returns, so fields assigned after AddComponent are in place before the animations wake.
 * MarkDestination is called separately, on the counter a burst flies to.
 */
#include "core/RewardBursts.h"

#include <string>

#include "core/BasePool.h"
#include "core/BuyAnimationController.h"
#include "core/ControllerAnimationMoveElement.h"
#include "core/SoundConst.h"
#include "core/UiKit.h"
#include "platform/scene/BuildScope.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace RewardBursts {
namespace {

constexpr float kIconSide = 90;

// Makes a centred 90 by 90 icon that lets touches through. It stays inactive because it is the
// pattern handed to a pool, not an icon to be seen.
lp::GameObject* Template(const std::string& name, lp::GameObject* parent, const char* picture) {
    lp::GameObject* icon = lp::GameObject::Create(name, parent);
    icon->AddComponent<lp::RectTransform>()->Place({0.5f, 0.5f}, {kIconSide, kIconSide});
    auto* image = icon->AddComponent<lp::Image>();
    image->SetSprite(picture);
    image->SetRaycastTarget(false);
    icon->SetActive(false);
    return icon;
}

// Puts the pool on a stretched object of its own and hands it the icon. Pool must be a component
// with the fields BlockWheats and isUiGameobject.
template <class Pool>
Pool* MakePool(const std::string& name, lp::GameObject* parent, lp::GameObject* icon) {
    lp::GameObject* object = lp::GameObject::Create(name, parent);
    object->AddComponent<lp::RectTransform>()->Stretch();
    auto* pool = object->AddComponent<Pool>();
    pool->BlockWheats = icon;
    pool->isUiGameobject = true;
    return pool;
}

}  // namespace

ControllerAnimationMoveElement* Build() {
    // The animations take their pools when they wake, so the fields come first.
    lp::BuildScope scope;
    lp::GameObject* canvasObject = uikit::Canvas(kCanvas, lp::Color::clear());
    // The result of Find is used at once, so uikit::Canvas has to provide a child of exactly this
    // name.
    canvasObject->Find("Background")->SetActive(false);
    auto* canvas = canvasObject->GetComponent<lp::Canvas>();
    canvas->SetSpace(lp::CanvasSpace::Camera, kOrthographicSize);
    canvas->SetSortingOrder(kSortingOrder);
    canvas->FitToScreen();

    lp::GameObject* templates = lp::GameObject::Create("Templates", canvasObject);
    templates->AddComponent<lp::RectTransform>();
    auto* moneyPool = MakePool<MoneyPool>("MoneyPool", canvasObject, Template("Coin", templates, kCoin));
    auto* diamondsPool =
        MakePool<DiamondsPool>("DiamondsPool", canvasObject, Template("Diamond", templates, kDiamond));

    auto* money = lp::GameObject::Create("MoneyAnimation", canvasObject)->AddComponent<MoneyAnimation>();
    money->_moneyPool = moneyPool;
    money->_audioSource = SoundConst::SX_COLLECT_MONEY;
    auto* diamonds =
        lp::GameObject::Create("DiamondsAnimations", canvasObject)->AddComponent<DiamondsAnimations>();
    diamonds->_diamondsPool = diamondsPool;
    // Shares the coin burst's sound, so a change to this constant is heard in both bursts.
    diamonds->_audioSource = SoundConst::SX_COLLECT_MONEY;

    auto* holder = canvasObject->AddComponent<ControllerAnimationMoveElement>();
    holder->_buyMoneyAnimation = money;
    holder->_buyDiamondsAnimation = diamonds;
    return holder;
}

// The marker has zero size and so stands for a point. No earlier marker is looked for: a second
// call on the same counter adds a second one.
EndAnimationPosition* MarkDestination(lp::GameObject* counter) {
    lp::GameObject* marker = lp::GameObject::Create("EndAnimationPosition", counter);
    marker->AddComponent<lp::RectTransform>()->Place({0.5f, 0.5f}, {0, 0});
    return marker->AddComponent<EndAnimationPosition>();
}

}  // namespace RewardBursts
