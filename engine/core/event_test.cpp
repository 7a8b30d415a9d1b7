#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace explore {
namespace {

TEST(Events, HandlersRunInOrderAndSurviveChangesDuringARaise) {
  Event<int> e;
  std::string calls;
  Subscription second, late;
  Subscription first = e.Subscribe([&](int v) {
    calls += "a" + std::to_string(v);
    second.End();  // removed during the raise: not called
    // Added during the raise: waits for the next.
    if (!late.Active()) late = e.Subscribe([&](int) { calls += "late"; });
  });
  second = e.Subscribe([&](int) { calls += "b"; });
  e.Raise(1);
  EXPECT_EQ(calls, "a1");
  calls.clear();
  e.Raise(2);
  EXPECT_EQ(calls, "a2late");
}

TEST(Events, RaiseIsReentrant) {
  Event<int> e;
  std::string calls;
  auto sub = e.Subscribe([&](int depth) {
    calls += std::to_string(depth);
    if (depth < 3) e.Raise(depth + 1);
  });
  e.Raise(1);
  EXPECT_EQ(calls, "123");
}

TEST(Events, AHandlerEndsWithItsSubscriptionAndOutlivesNoEvent) {
  Event<> e;
  int calls = 0;
  {
    auto sub = e.Subscribe([&] { ++calls; });
    e.Raise();
    Subscription moved = std::move(sub);
    e.Raise();
  }
  e.Raise();  // the subscription is gone, and with it the handler
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(e.Empty());

  auto owned = std::make_unique<Event<>>();
  Subscription outlives = owned->Subscribe([&] { ++calls; });
  owned.reset();
  outlives.End();  // the event went first: ending is quiet
  EXPECT_FALSE(outlives.Active());
}

}  // namespace
}  // namespace explore
