/*
 * Drives a TouchReport by hand and checks the ids, phases and movement it hands back. TakeFrame
 * closes a frame, so the order of Down, Move, Up and TakeFrame calls is what the cases test. The
 * last case needs no report: it checks the geometry of two touches built on the spot.
 */
#include "engine/input/touches.h"

#include <gtest/gtest.h>

namespace explore {
namespace {

using Phase = TouchPhase;

TEST(Touches, FingersTakeTheLowestFreeIdAndGoThroughEveryPhase) {
  TouchReport report;
  report.Down(7, {10, 10});  // a source's own finger numbers do not matter
  auto frame = report.TakeFrame();
  ASSERT_EQ(frame.size(), 1u);
  EXPECT_EQ(frame[0].id, 0);
  EXPECT_EQ(frame[0].phase, Phase::kBegan);
  EXPECT_EQ(frame[0].delta, (Vec2{}));

  EXPECT_EQ(report.Down(3, {50, 10}), 1);
  report.Move(7, {14, 13});
  frame = report.TakeFrame();
  ASSERT_EQ(frame.size(), 2u);
  EXPECT_EQ(frame[0].phase, Phase::kMoved);
  // Movement is measured from the last frame's position: (14, 13) less (10, 10).
  EXPECT_EQ(frame[0].delta, (Vec2{4, 3}));
  EXPECT_EQ(frame[1].phase, Phase::kBegan);

  report.Up(7, {14, 13});
  frame = report.TakeFrame();
  ASSERT_EQ(frame.size(), 2u);  // the lifted finger still counts in the frame it ends in
  EXPECT_EQ(frame[0].phase, Phase::kEnded);
  EXPECT_EQ(frame[1].phase, Phase::kStationary);

  // The ended finger was forgotten after the last frame. The finger that stays keeps id 1 and does
  // not move down to 0.
  frame = report.TakeFrame();
  ASSERT_EQ(frame.size(), 1u);
  EXPECT_EQ(frame[0].id, 1);
  EXPECT_EQ(report.Down(9, {0, 0}), 0) << "a new finger takes the id set free";
}

TEST(Touches, AFingerDownAndUpInOneFrameBeginsThenEndsInTheNext) {
  TouchReport report;
  report.Down(0, {5, 5});
  report.Up(0, {5, 5});
  auto frame = report.TakeFrame();
  ASSERT_EQ(frame.size(), 1u);
  EXPECT_EQ(frame[0].phase, Phase::kBegan);
  frame = report.TakeFrame();
  ASSERT_EQ(frame.size(), 1u);
  EXPECT_EQ(frame[0].phase, Phase::kEnded);
  EXPECT_TRUE(report.TakeFrame().empty());
}

TEST(Touches, MovesAndLiftsOfFingersThatAreNotDownAreIgnored) {
  TouchReport report;
  EXPECT_EQ(report.Move(0, {1, 1}), -1);  // a mouse moved with its button up
  EXPECT_EQ(report.Up(2, {1, 1}), -1);
  EXPECT_FALSE(report.AnyDown());
  EXPECT_TRUE(report.TakeFrame().empty());
}

TEST(Touches, TwoFingersGiveTheirSpanAndMidpoint) {
  // The touches lie 300 across and 400 up from one another, a 3-4-5 triangle with 500 as its long
  // side.
  TwoFingers pinch = Between({0, {100, 100}}, {1, {400, 500}});
  EXPECT_FLOAT_EQ(pinch.distance, 500);
  EXPECT_EQ(pinch.centre, (Vec2{250, 300}));
}

}  // namespace
}  // namespace explore
