#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <string>

namespace explore {
namespace {

TEST(Events, HandlersRunInOrderAndSurviveChangesDuringARaise) {
  Event<int> e;
  std::string calls;
  int second = 0;
  e.Add([&](int v) {
    calls += "a" + std::to_string(v);
    e.Remove(second);                      // removed during the raise: not called
    e.Add([&](int) { calls += "late"; });  // added during the raise: waits for the next
  });
  second = e.Add([&](int) { calls += "b"; });
  e.Raise(1);
  EXPECT_EQ(calls, "a1");
  calls.clear();
  e.Raise(2);
  EXPECT_EQ(calls, "a2late");
}

TEST(Events, RaiseIsReentrant) {
  Event<int> e;
  std::string calls;
  e.Add([&](int depth) {
    calls += std::to_string(depth);
    if (depth < 3) e.Raise(depth + 1);
  });
  e.Raise(1);
  EXPECT_EQ(calls, "123");
}

}  // namespace
}  // namespace explore
