// The grid snake's rules: swipes, pieces, the wrap and the steering lock at the borders.
#include "simulations/english/punctuation_snake/snake_rules.h"

#include <gtest/gtest.h>

namespace SnakeP {
namespace {

// The cases sit on both sides of the threshold of 50: a swipe of 50 gives no turn, one of 51 does.
// {40, 40} turns although neither part passes 50, because the whole length of about 56.6 does.
// Horizontal wins only when it is the larger part, as 60 against 59; a tie goes to vertical.
TEST(SnakeRules, SwipesLongerThanTheThresholdTurnAndDiagonalsCountAsVertical) {
  struct Case {
    Vec2 d;
    std::optional<Vec2> dir;
  };
  const Case cases[] = {
      {{50, 0}, std::nullopt}, {{51, 0}, kRight}, {{-51, 0}, kLeft},   {{0, 51}, kUp},
      {{0, -80}, kDown},       {{40, 40}, kUp},   {{-40, -40}, kDown}, {{60, -59}, kRight},
  };
  for (const Case& c : cases) {
    auto got = SwipeDirection(c.d, 50);
    ASSERT_EQ(got.has_value(), c.dir.has_value()) << c.d.x << "," << c.d.y;
    if (got) {
      EXPECT_TRUE(SameDirection(*got, *c.dir)) << c.d.x << "," << c.d.y;
    }
  }
}

// A corner is named after the sides it opens to: a snake going right came in from the left, so
// turning up joins left and top. Going down and then left crosses the same two sides and gives the
// same piece.
TEST(SnakeRules, CornersJoinTheTwoSidesTheSnakePassesThrough) {
  EXPECT_EQ(CornerFor(kRight, kUp), Piece::BodyTopLeft);
  EXPECT_EQ(CornerFor(kLeft, kUp), Piece::BodyTopRight);
  EXPECT_EQ(CornerFor(kRight, kDown), Piece::BodyBottomLeft);
  EXPECT_EQ(CornerFor(kLeft, kDown), Piece::BodyBottomRight);
  EXPECT_EQ(CornerFor(kUp, kRight), Piece::BodyBottomRight);
  EXPECT_EQ(CornerFor(kDown, kRight), Piece::BodyTopRight);
  EXPECT_EQ(CornerFor(kUp, kLeft), Piece::BodyBottomLeft);
  EXPECT_EQ(CornerFor(kDown, kLeft), Piece::BodyTopLeft);
  // Two equal directions make no corner, yet a piece still comes back; this pins which one.
  EXPECT_EQ(CornerFor(kUp, kUp), Piece::BodyTopLeft);
  // The tail that follows a corner points back the way the snake came.
  EXPECT_EQ(TailForCorner(kRight), Piece::TailLeft);
  EXPECT_EQ(TailForCorner(kUp), Piece::TailDown);
  EXPECT_EQ(HeadFor(kDown), Piece::HeadDown);
}

TEST(SnakeRules, TheHeadStepsHalfAUnitAndWrapsAWholeUnitBeforeABorder) {
  // The order is top, bottom, right, left.
  Field f{2.54f, -3.87f, 7.5f, -7.5f};
  EXPECT_FLOAT_EQ(NextHeadPosition({0, 1.5f}, kUp, f).y, 2.0f);  // 2.5 < 2.54
  // 2.0 + 1 passes 2.54, so the head comes in at the bottom.
  EXPECT_FLOAT_EQ(NextHeadPosition({0, 2.0f}, kUp, f).y, -3.87f);
  EXPECT_FLOAT_EQ(NextHeadPosition({6.0f, 0}, kRight, f).x, 6.5f);
  // 6.5 + 1 lands exactly on 7.5, and reaching the border is enough to wrap.
  EXPECT_FLOAT_EQ(NextHeadPosition({6.5f, 0}, kRight, f).x, -7.5f);
  EXPECT_FLOAT_EQ(NextHeadPosition({-6.5f, 1}, kLeft, f).x, 7.5f);
  EXPECT_FLOAT_EQ(NextHeadPosition({0, -3.0f}, kDown, f).y, 2.54f);
  ASSERT_TRUE(BordersFor(kDown));
  EXPECT_FLOAT_EQ(BordersFor(kDown)->top, 1.66f);
  EXPECT_FALSE(BordersFor(kLeft));
}

TEST(SnakeRules, SteeringStopsAtTheBorderAheadAndReturnsAtTheOpposite) {
  // There are three answers: false locks steering, true gives it back, and nullopt, for a border
  // beside the path or another object, asks for no change.
  EXPECT_EQ(TouchEnableAfterBorder(kUp, "top"), false);
  EXPECT_EQ(TouchEnableAfterBorder(kUp, "bottom"), true);
  EXPECT_EQ(TouchEnableAfterBorder(kRight, "right"), false);
  EXPECT_EQ(TouchEnableAfterBorder(kRight, "left"), true);
  EXPECT_EQ(TouchEnableAfterBorder(kLeft, "top"), std::nullopt);
  EXPECT_EQ(TouchEnableAfterBorder(kDown, "Food 3"), std::nullopt);
}

}  // namespace
}  // namespace SnakeP
