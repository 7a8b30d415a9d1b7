#include "simulations/physics/vector_addition/vector_rules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vectors {
namespace {

TEST(VectorRules, HeadsSnapToWholePointsAndNeverToTheTail) {
  struct Case {
    Vec2 drag, snapped;
  } cases[] = {
      {{0, 0}, {1, 1}},       {{-0.4f, -0.9f}, {-1, -1}}, {{0.7f, -1}, {1, -1}},
      {{2.5f, 3.5f}, {2, 4}}, {{-5.49f, 1.2f}, {-5, 1}},  {{1.01f, 0}, {1, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(SnapHead(c.drag), c.snapped) << c.drag.x << "," << c.drag.y;
}

TEST(VectorRules, TheGridRunsFromMinus21To22AndMinus14To14) {
  EXPECT_TRUE(OnGrid({22, 14}));
  EXPECT_TRUE(OnGrid({-21, -14}));
  EXPECT_FALSE(OnGrid({22.4f, 0}));
  EXPECT_FALSE(OnGrid({0, -14.1f}));
  EXPECT_EQ(ClampToGrid({30, -20}), (Vec2{22, -14}));
  EXPECT_EQ(RoundEven(21.6f), 22);
}

// Worked by hand: |(10, 5)| = √125 = 11.18 → 11.2 and atan(5/10) = 26.57° → 26.6; |(7, 7)| = 9.899 → 9.9.
TEST(VectorRules, ReadOutsAreRoundedToOneDecimal) {
  struct Case {
    Vec2 v;
    const char *magnitude, *angle;
  } cases[] = {
      {{10, 5}, "11.2", "26.6°"}, {{4, 3}, "5.0", "36.9°"},          {{5, -16}, "16.8", "\u221272.6°"},
      {{7, 7}, "9.9", "45.0°"},   {{1, -1}, "1.4", "\u221245.0°"},   {{-2, 0}, "2.0", "180.0°"},
      {{2, 1}, "2.2", "26.6°"},   {{-7, -7}, "9.9", "\u2212135.0°"}, {{0, 5}, "5.0", "90.0°"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MagnitudeReading(c.v), c.magnitude) << c.v.x << "," << c.v.y;
    EXPECT_EQ(AngleReading(c.v), c.angle) << c.v.x << "," << c.v.y;
  }
  EXPECT_EQ(ComponentReading(-3.0f), "\u22123");
  EXPECT_EQ(ComponentReading(-0.0f), "0");
}

TEST(VectorRules, TheResultantKeepsItsWholeLengthOnTheGrid) {
  EXPECT_EQ(KeepOnGrid({-19, 11}, {10, 5}), (Vec2{-19, 9})) << "its head would stand at y = 16, over the top";
  EXPECT_EQ(KeepOnGrid({-19, 11}, {-4, 2}), (Vec2{-17, 11}));
  EXPECT_EQ(KeepOnGrid({0, 0}, {5, 5}), (Vec2{0, 0})) << "on the grid it stays";
  EXPECT_EQ(KeepOnGrid({0, 0}, {50, 0}), (Vec2{0, 0})) << "longer than the grid: left as it is";
}

// Tails and heads of three vectors laid from a list of tails and components.
Chain Lay(std::array<Vec2, 3> tails, std::array<Vec2, 3> v, std::array<bool, 3> part, int expected) {
  std::array<Vec3, 3> t{}, h{};
  for (int i = 0; i < 3; ++i) {
    t[i] = {tails[i].x, tails[i].y, 0};
    h[i] = {tails[i].x + v[i].x, tails[i].y + v[i].y, 0};
  }
  return FindChain(h, t, part, expected);
}

TEST(VectorRules, AChainNeedsEveryVectorJoinedAndAFirstAndALast) {
  // A: (0,0)->(3,1), B: (3,1)->(5,5), C: (5,5)->(1,7): A first, C last.
  Chain open = Lay({{{0, 0}, {3, 1}, {5, 5}}}, {{{3, 1}, {2, 4}, {-4, 2}}}, {true, true, true}, 4);
  EXPECT_TRUE(open.valid);
  EXPECT_EQ(open.first, 0);
  EXPECT_EQ(open.last, 2);

  // Laid in the other order: C first, A last.
  Chain reversed = Lay({{{5, 5}, {1, 7}, {3, 9}}}, {{{3, 1}, {2, 2}, {-4, 2}}}, {true, true, true}, 4);
  EXPECT_FALSE(reversed.valid) << "C's head (-1, 11) is on nobody's tail";
  Chain cab = Lay({{{4, 3}, {7, 4}, {8, 1}}}, {{{3, 1}, {1, -2}, {-4, 2}}}, {true, true, true}, 4);
  EXPECT_TRUE(cab.valid);
  EXPECT_EQ(cab.first, 2);
  EXPECT_EQ(cab.last, 1);

  // Closed triangle: six flags, no chain.
  Chain closed = Lay({{{0, 0}, {3, 1}, {5, 5}}}, {{{3, 1}, {2, 4}, {-5, -5}}}, {true, true, true}, 4);
  EXPECT_EQ(closed.flags, 6);
  EXPECT_FALSE(closed.valid);

  // Two opposite vectors joined both ways and a loose third: four flags but neither a first nor a last vector.
  Chain opposite = Lay({{{0, 0}, {3, 2}, {10, 10}}}, {{{3, 2}, {-3, -2}, {1, 4}}}, {true, true, true}, 4);
  EXPECT_EQ(opposite.flags, 4);
  EXPECT_FALSE(opposite.valid);

  // Two vectors with the third out of play.
  Chain two = Lay({{{0, 0}, {3, 2}, {-30, -30}}}, {{{3, 2}, {4, -1}, {1, 1}}}, {true, true, false}, 2);
  EXPECT_TRUE(two.valid);
  EXPECT_EQ(two.first, 0);
  EXPECT_EQ(two.last, 1);
  Chain twoBothWays = Lay({{{0, 0}, {3, 2}, {-30, -30}}}, {{{3, 2}, {-3, -2}, {1, 1}}}, {true, true, false}, 2);
  EXPECT_FALSE(twoBothWays.valid);
  EXPECT_FALSE(Lay({{{0, 0}, {9, 9}, {-30, -30}}}, {{{3, 2}, {4, -1}, {1, 1}}}, {true, true, false}, 0).valid);
}

TEST(VectorRules, QuizComponentsAreAtLeastFourLong) {
  struct Case {
    int drawn, component;
  } cases[] = {{-12, -12}, {-4, -4}, {-3, -4}, {-1, -4}, {0, 4}, {3, 4}, {4, 4}, {11, 11}};
  for (const Case& c : cases) EXPECT_EQ(QuizComponent(c.drawn), c.component) << c.drawn;

  explore::Random random(7);
  for (int i = 0; i < 2000; ++i) {
    Vec2 v = RandomComponents(random);
    for (float c : {v.x, v.y}) {
      EXPECT_GE(std::abs(c), 4);
      EXPECT_GE(c, -12);
      EXPECT_LE(c, 11);
    }
  }
}

TEST(VectorRules, QuizTailsKeepTheVectorOnTheGrid) {
  EXPECT_EQ(TailRange(5, 21).low, -21);
  EXPECT_EQ(TailRange(5, 21).high, 11);
  EXPECT_EQ(TailRange(-6, 21).low, -15);
  EXPECT_EQ(TailRange(-6, 21).high, 27);  // right of the grid; the quiz tails' clamp pulls it back
  explore::Random random(3);
  for (int i = 0; i < 2000; ++i) {
    Vec2 v = RandomComponents(random);
    Vec2 t = ClampToGrid(RandomTail(v, random));
    EXPECT_EQ(t.x, std::trunc(t.x));
    EXPECT_TRUE(OnGrid(t + v) || v.x < 0 || v.y < 0) << "a rightward, upward vector ends on the grid";
  }
}

TEST(VectorRules, AChainFitsWhenSomeOrderStaysInsideTheGrid) {
  EXPECT_TRUE(ChainFits({{{11, 11}, {-12, 4}, {0, 0}}}, 2));
  EXPECT_FALSE(ChainFits({{{11, 11}, {11, 11}, {11, 11}}}, 3)) << "33 units up on a grid 28 high";
  EXPECT_TRUE(ChainFits({{{11, 11}, {11, -11}, {-11, 11}}}, 3));
  EXPECT_FALSE(ChainFits({{{11, 10}, {11, 10}, {-4, 9}}}, 3));
}

}  // namespace
TEST(VectorRules, TheHintAsksForTheNextStep) {
  EXPECT_EQ(FreeHint(false, false), kJoinHint);
  EXPECT_EQ(FreeHint(true, false), kLayResultantHint) << "chained: R is next";
  EXPECT_EQ(FreeHint(true, true), kDoneHint);
}

// B = (9, −7) from the origin has its letter 2.6 units to its left, at (6.1, −1.45). C = (−4, 9) run through that
// point would carry B's letter: it moves to a place clear of C; with C away, it stays where it was.
TEST(VectorRules, AVectorsLetterMovesOffAnotherVectorThatRunsAcrossIt) {
  Vec2 tail{0, 0}, b{9, -7};
  Segment c{{8.1f, -5.95f}, {-4, 9}};
  LabelPlace alone = ClearLabelPlace(tail, b, 1, 2.6f, 1.8f, {});
  EXPECT_EQ(alone.along, 0.5f);
  EXPECT_EQ(alone.side, 1);
  LabelPlace moved = ClearLabelPlace(tail, b, 1, 2.6f, 1.8f, {c});
  float length = std::sqrt(130.0f);
  Vec2 at{b.x * moved.along - b.y / length * moved.side * 2.6f, b.y * moved.along + b.x / length * moved.side * 2.6f};
  // The distance from the letter to C's line, |cross(at − tail_c, v_c)| / |v_c|, and it lies within C's length.
  float cross = (at.x - c.tail.x) * c.v.y - (at.y - c.tail.y) * c.v.x;
  EXPECT_GE(std::fabs(cross) / std::sqrt(97.0f), 1.8f) << moved.along << " " << moved.side;
}

}  // namespace vectors
