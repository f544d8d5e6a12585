/*
 * Drives a bare engine by hand, without the test harness, to show that updates, timed routines and
 * destruction work together.
 */
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/scene/Objects.h"
#include "platform/time/Awaitables.h"
#include "platform/time/Time.h"

namespace {

struct Counter : lp::Component {
  int updates = 0;
  void Update() override { ++updates; }
};

lp::Routine Tick(int& ticks) {
  while (true) {
    co_await lp::WaitForSeconds(1);
    ++ticks;
  }
}

TEST(EngineSmoke, UpdatesAndWaits) {
  lp::Engine engine;
  auto* object = lp::GameObject::Create("A");
  auto* counter = object->AddComponent<Counter>();
  int ticks = 0;
  counter->StartRoutine(Tick(ticks));
  for (int i = 0; i < 50; ++i) engine.Frame(0.1);
  EXPECT_EQ(counter->updates, 50);
  // 50 frames of 0.1 seconds make 5 seconds, so the one-second wait ends 5 times.
  EXPECT_EQ(ticks, 5);
  lp::Destroy(object);
  engine.Frame(0.1);
  EXPECT_EQ(lp::FindObject("A"), nullptr);
}

}  // namespace
