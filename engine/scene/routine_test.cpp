/*
 * Checks when routines and delayed calls run, freeze and end, by stepping a world in frames of a
 * sixtieth of a second. Runner's coroutines leave words in its log as they pass each wait. The
 * tests start them, advance a counted number of frames and compare what was noted.
 */
#include <gtest/gtest.h>

#include "engine/scene/test_components.h"

namespace explore::testing {
namespace {

constexpr float kFrame = 1 / 60.0f;

struct Runner : Component {
  std::vector<std::string> log;
  int restarts = 0;
  Routine Waits() {
    log.push_back("begin");
    co_await Seconds(0.5f);
    log.push_back("half");
    co_await NextFrame();
    log.push_back("next");
  }
  Routine Zero() {
    co_await Seconds(0);
    log.push_back("zero");
  }
  // Has no wait, yet starts suspended like any routine: the parent enters it and is continued from
  // its end within one call.
  Routine Instant() { co_return; }
  Routine Parent() {
    co_await Instant();
    log.push_back("after-instant");
    co_await Waits();
    log.push_back("after-child");
  }
  Routine Restarting() {
    co_await NextFrame();
    log.push_back("tick");
    // Each run starts its successor before ending. The 200th makes the count 200, fails the test
    // and starts none.
    if (++restarts < 200) {
      StartRoutine(Restarting());
      co_return;
    }
  }
  Routine StopsItself() {
    log.push_back("a");
    // Called while this very routine is running; it goes on to its next wait and is not resumed
    // after that.
    StopRoutines();
    co_await NextFrame();
    log.push_back("never");
  }
};

class Routines : public ::testing::Test {
 protected:
  Runner& Make() {
    Object& o = world.CreateObject("R");
    return o.Add<Runner>();
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.Frame(kFrame);
  }
  World world;
};

TEST_F(Routines, RunToTheFirstWaitInsideTheStartAndWaitGameTime) {
  Runner& r = Make();
  r.StartRoutine(r.Waits());
  EXPECT_EQ(r.log, (std::vector<std::string>{"begin"}));
  // Half a second is 30 frames, so after 29 only "begin" is there.
  Run(29);
  EXPECT_EQ(r.log.size(), 1u);
  Run(1);
  EXPECT_EQ(r.log.back(), "half");
  Run(1);
  EXPECT_EQ(r.log.back(), "next");
}

TEST_F(Routines, ZeroWaitLastsAFrameAndTimeScaleZeroFreezesTimedWaits) {
  Runner& r = Make();
  r.StartRoutine(r.Zero());
  EXPECT_TRUE(r.log.empty());
  Run(1);
  EXPECT_EQ(r.log.back(), "zero");
  Time::SetScale(0);
  r.StartRoutine(r.Waits());
  // Two seconds of frames pass, but game time stands still, so all 30 frames of the wait are still
  // to come.
  Run(120);
  EXPECT_EQ(r.log.back(), "begin");
  Time::SetScale(1);
  Run(30);
  EXPECT_EQ(r.log.back(), "half");
}

TEST_F(Routines, WaitingForARoutineThatEndsAtOnceContinuesAtOnce) {
  Runner& r = Make();
  r.StartRoutine(r.Parent());
  EXPECT_EQ(r.log, (std::vector<std::string>{"after-instant", "begin"}));
  // Thirty frames for the child's half second and one for its NextFrame; the parent continues in
  // that same frame.
  Run(31);
  EXPECT_EQ(r.log.back(), "after-child");
}

TEST_F(Routines, RestartingOrStoppingItselfNeitherGrowsNorCrashes) {
  Runner& r = Make();
  r.StartRoutine(r.Restarting());
  Run(250);
  EXPECT_EQ(r.restarts, 200);
  EXPECT_EQ(world.RoutineCount(), 0u);
  r.log.clear();
  r.StartRoutine(r.StopsItself());
  Run(3);
  EXPECT_EQ(r.log, (std::vector<std::string>{"a"}));
}

TEST_F(Routines, HidingEndsRoutinesForGoodButDisablingDoesNot) {
  Runner& r = Make();
  r.StartRoutine(r.Waits());
  r.SetEnabled(false);
  Run(30);
  EXPECT_EQ(r.log.back(), "half");
  r.SetEnabled(true);
  r.StartRoutine(r.Waits());
  r.Owner().SetActive(false);
  r.Owner().SetActive(true);
  // The first routine was waiting to log "next", the second to log "half". "begin" staying last
  // shows that hiding ended both.
  Run(60);
  EXPECT_EQ(r.log.back(), "begin");
}

TEST_F(Routines, DelayedCallsRunInSchedulingOrderSurviveHidingAndEndWithTheOwner) {
  Runner& r = Make();
  std::string order;
  r.After(0.1f, [&] { order += "a"; });
  r.After(0.1f, [&] { order += "b"; });
  r.After(0.1f, [&] { order += "c"; });
  r.Owner().SetActive(false);
  Run(7);
  EXPECT_EQ(order, "abc");
  int ticks = 0;
  r.Every(0.1f, [&] { ++ticks; });
  // A tenth of a second is 6 frames, so ticks fall near frames 6 and 12, and the 13th leaves room
  // for rounding.
  Run(13);
  EXPECT_EQ(ticks, 2);
  world.Destroy(r.Owner());
  Run(30);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(world.ScheduledCount(), 0u);
}

}  // namespace
}  // namespace explore::testing
