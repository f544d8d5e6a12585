/*
 * Checks that Invoke works from the list as it stood when it began, leaving out listeners removed
 * meanwhile, and that a copied event keeps a separate list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/Event.h"

namespace {

TEST(Event, ListenersChangedDuringInvokeSeeTheSnapshotMinusRemovals) {
    lp::Event<int> event;
    std::vector<std::string> calls;
    lp::Event<int>::Id second = 0;
    event.AddListener([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.RemoveListener(second);  // not called this time
        event.AddListener([&](int w) { calls.push_back("added " + std::to_string(w)); });  // next time
    });
    second = event.AddListener([&](int) { calls.push_back("second"); });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "added 2"}));
    event.RemoveListener(12345);  // unknown: nothing

    lp::Event<int> copy = event;  // a copy has its own list
    copy.RemoveAllListeners();
    EXPECT_EQ(copy.listenerCount(), 0u);
    // The first listener plus one more from each of the two Invoke calls: 1 + 2 = 3, with second
    // long removed.
    EXPECT_EQ(event.listenerCount(), 3u);
}

}  // namespace
