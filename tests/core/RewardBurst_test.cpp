// The reward burst: pooled icons spring out, scatter within the radius, fly to their burst's
// destination and come back to the pool, which grows only by whole batches.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/BasePool.h"
#include "core/BuyAnimationController.h"
#include "core/ControllerAnimationMoveElement.h"
#include "core/SoundConst.h"
#include "platform/scene/BuildScope.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/scene/Ref.h"
#include "platform/services/IRandom.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/core/KitWorld.h"

namespace {

// Answers every draw with one end of its range, so the bounds are seen exactly.
class EdgeRandom : public lp::IRandom {
 public:
    explicit EdgeRandom(bool top) : top_(top) {}
    // The upper end of an int range is excluded, so the highest answer is one below it; a float
    // range includes both ends.
    int Range(int minInclusive, int maxExclusive) override { return top_ ? maxExclusive - 1 : minInclusive; }
    float Range(float minInclusive, float maxInclusive) override {
        return top_ ? maxInclusive : minInclusive;
    }
    void Seed(std::uint64_t) override {}

 private:
    bool top_;
};

// A scene with a hidden coin template, a pool that copies it, the animation that takes icons from
// the pool, and two markers for the start and the end of the flight. The frame after Build lets
// the pool fill, so each test starts with ten idle icons.
struct BurstWorld : kit::KitWorld {
    explicit BurstWorld(bool ui = true) {
        Build(ui);
        Frame();
    }

    // As a scene builder does: the fields first, the lifecycle calls after.
    void Build(bool ui) {
        // Lifecycle calls wait until this scope ends with Build, so the pool doesn't start before
        // BlockWheats and isUiGameobject are set.
        lp::BuildScope scope;
        lp::GameObject* root = root_ = lp::GameObject::Create("Home");
        root->AddComponent<lp::RectTransform>();
        auto* canvas = root->AddComponent<lp::Canvas>();
        canvas->SetSpace(lp::CanvasSpace::Camera, 5);
        canvas->FitToScreen();
        lp::GameObject* icon = lp::GameObject::Create("Coin", root);
        icon->AddComponent<lp::RectTransform>()->Place({0.5f, 0.5f}, {60, 60});
        icon->AddComponent<lp::Image>()->SetSprite("BuyAnimation/Coin");
        icon->transform().SetLocalScale({1, 1, 1});
        // The template stays hidden and sits under the root, not under the pool, so Flying never
        // counts it.
        icon->SetActive(false);
        lp::GameObject* poolObject = lp::GameObject::Create("MoneyPool", root);
        poolObject->AddComponent<lp::RectTransform>();
        pool = poolObject->AddComponent<MoneyPool>();
        pool->BlockWheats = icon;
        pool->isUiGameobject = ui;
        animation = lp::GameObject::Create("MoneyAnimation", root)->AddComponent<MoneyAnimation>();
        animation->_moneyPool = pool;
        animation->_audioSource = SoundConst::SX_COLLECT_MONEY;
        start = Marker("Start", {-1, -2});
        destination = Marker("MoneyCounter", {2, 4})->AddComponent<EndAnimationPosition>();
    }

    lp::GameObject* Marker(const std::string& name, lp::Vector2 at) {
        lp::GameObject* object = lp::GameObject::Create(name, root_);
        object->AddComponent<lp::RectTransform>();
        // World position, so the tests can compare it directly with an icon's position().
        object->transform().SetPosition({at.x, at.y, 0});
        return object;
    }
    // Icons out of the pool, in flight.
    std::vector<lp::GameObject*> Flying() const {
        std::vector<lp::GameObject*> out;
        // Icons remain children of the pool while they fly, and being active is what sets them
        // apart from the idle ones.
        for (lp::GameObject* child : pool->gameObject()->children()) {
            if (child->activeSelf()) out.push_back(child);
        }
        return out;
    }
    int Sounds() const {
        int count = 0;
        for (const auto& played : audio->played())
            count += played.clip == SoundConst::SX_COLLECT_MONEY ? 1 : 0;
        return count;
    }

    lp::GameObject* root_ = nullptr;
    MoneyPool* pool;
    MoneyAnimation* animation;
    lp::GameObject* start;
    EndAnimationPosition* destination;
};

TEST(RewardBurst, TwentyFiveIconsFromAPoolOfTenLeaveThirty) {
    BurstWorld world;
    EXPECT_EQ(world.pool->ListUnitComponents.size(), 10u);
    world.animation->Spawn(world.start, world.destination, 25, RadiusSpawnMoney::Big);
    EXPECT_EQ(world.Flying().size(), 25u);
    // Ten are too few for 25, so the pool adds whole batches of ten, to 20 and then 30, and five
    // stay idle.
    EXPECT_EQ(world.pool->createdCount(), 30);
    // One sound for the burst, not one for each icon.
    EXPECT_EQ(world.Sounds(), 1);
    world.Run(2.7);
    EXPECT_TRUE(world.Flying().empty());
    EXPECT_EQ(world.pool->ListUnitComponents.size(), 30u);
    int returned = 0;
    for (const auto& unit : world.pool->ListUnitComponents) {
        ASSERT_TRUE(unit);
        lp::GameObject* icon = unit->gameObject();
        EXPECT_FALSE(icon->activeSelf());
        EXPECT_EQ(icon->parent(), world.pool->gameObject());
        // Returned icons are put at the origin. The five that never flew don't lie there, so the
        // count has to be exactly 25.
        if (icon->transform().position() == lp::Vector3(0, 0, 0)) ++returned;
    }
    EXPECT_EQ(returned, 25);
    // A second burst reuses the copies.
    world.animation->Spawn(world.start, world.destination, 25, RadiusSpawnMoney::Big);
    EXPECT_EQ(world.pool->createdCount(), 30);
}

TEST(RewardBurst, ACountOfZeroDoesNothing) {
    BurstWorld world;
    world.animation->Spawn(world.start, world.destination, 0, RadiusSpawnMoney::Big);
    world.Frame();
    EXPECT_TRUE(world.Flying().empty());
    EXPECT_EQ(world.Sounds(), 0);
    EXPECT_EQ(world.pool->ListUnitComponents.size(), 10u);
}

TEST(RewardBurst, TheScatterStaysInsideTheRadiusWithItsTopExcluded) {
    for (bool top : {false, true}) {
        SCOPED_TRACE(top ? "highest draw" : "lowest draw");
        BurstWorld world;
        // Put in after the world is built and before Spawn, so that the scatter draws come from
        // it.
        lp::Services::SetRandom(std::make_shared<EdgeRandom>(top));
        world.animation->Spawn(world.start, world.destination, 3, RadiusSpawnMoney::Big);
        world.Run(0.45);  // scattered, waiting before the flight
        // The offset on each axis is a whole number from -5 up to but not including 5, so the
        // highest is 4. From the start at (-1, -2) the icons land on (-6, -7) or (3, 2).
        const float offset = top ? 4.0f : -5.0f;
        for (lp::GameObject* icon : world.Flying()) {
            const lp::Vector3 at = icon->transform().position();
            EXPECT_NEAR(at.x, -1 + offset, 1e-3);
            EXPECT_NEAR(at.y, -2 + offset, 1e-3);
        }
    }
}

TEST(RewardBurst, EachIconFliesToTheDestinationOfItsOwnBurst) {
    BurstWorld world;
    EndAnimationPosition* other =
        world.Marker("DiamondCounter", {-3, 4})->AddComponent<EndAnimationPosition>();
    world.animation->Spawn(world.start, world.destination, 3, RadiusSpawnMoney::Small);
    world.animation->Spawn(world.start, other, 2, RadiusSpawnMoney::Small);
    // Late enough for the icons to be near their ends and just before they go back to the pool.
    // The two ends lie 5 units apart, so with a reach of 0.3 no icon counts twice.
    world.Run(2.58);
    int nearMoney = 0;
    int nearDiamonds = 0;
    for (lp::GameObject* icon : world.Flying()) {
        const lp::Vector3 at = icon->transform().position();
        if (std::hypot(at.x - 2, at.y - 4) < 0.3) ++nearMoney;
        if (std::hypot(at.x + 3, at.y - 4) < 0.3) ++nearDiamonds;
    }
    EXPECT_EQ(nearMoney, 3);
    EXPECT_EQ(nearDiamonds, 2);
}

TEST(RewardBurst, AWorldIconShrunkOnItsReturnIsFullSizeWhenTakenAgain) {
    BurstWorld world(false);
    // Ten icons use up the whole pool, so every unit in the list has flown and shrunk, and the
    // second burst has to take the same ones.
    world.animation->Spawn(world.start, world.destination, 10, RadiusSpawnMoney::Big);
    world.Run(2.7);
    for (const auto& unit : world.pool->ListUnitComponents)
        EXPECT_EQ(unit->transform().localScale(), lp::Vector3(0, 0, 0));
    world.animation->Spawn(world.start, world.destination, 10, RadiusSpawnMoney::Big);
    for (lp::GameObject* icon : world.Flying())
        EXPECT_EQ(icon->transform().localScale(), lp::Vector3(1, 1, 1));
}

TEST(RewardBurst, TheNewestHolderReplacesTheOlderOne) {
    BurstWorld world;
    lp::Ref<ControllerAnimationMoveElement> older =
        lp::GameObject::Create("Holder")->AddComponent<ControllerAnimationMoveElement>();
    world.Frame();
    auto* newer = lp::GameObject::Create("Holder")->AddComponent<ControllerAnimationMoveElement>();
    newer->_buyMoneyAnimation = world.animation;
    world.Frame();
    // The holder built first is destroyed once the newer one starts, and its Ref then reads as
    // false.
    EXPECT_FALSE(older);
    EXPECT_EQ(ControllerAnimationMoveElement::instance(), newer);
    // The holder passes the call on to the MoneyAnimation set in its field, which takes four icons
    // from the pool at once.
    newer->MoneyAnimation(world.start, world.destination, 4);
    EXPECT_EQ(world.Flying().size(), 4u);
}

}  // namespace
