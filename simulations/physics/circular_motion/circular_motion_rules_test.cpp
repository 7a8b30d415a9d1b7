// The lab's rules: a frame of motion, the vectors' sizes, the truncated read-outs, the arc and the drawing orders.
#include <gtest/gtest.h>

#include "simulations/physics/circular_motion/circular_motion.h"
#include "simulations/physics/circular_motion/decorations.h"

namespace CircularMotion {
namespace {

// Advance turns the angle by the ω the spin has on entry and only then changes ω, in either
// direction, so a step back restores ω but not quite the angle.
TEST(CircularMotionRules, AStepBackUndoesOmegaAndLeavesTheAngleAlphaDtSquaredLower) {
  constexpr float kAlpha = 0.8f, kDt = 1.0f / 60;
  Spin start{30, 1.5f};
  Spin there = Advance(start, kAlpha, kDt, +1);
  EXPECT_FLOAT_EQ(there.angle, 30 + kDt * 57.29578f * 1.5f) << "the angle moves with the ω it had";
  EXPECT_FLOAT_EQ(there.omega, 1.5f + kAlpha * kDt);
  // This step turns back by the ω already reached, 1.5133 rather than 1.5, so the angle lands
  // about 0.0127° below 30. The tolerance below is tight enough to tell that from an exact return.
  Spin back = Advance(there, kAlpha, kDt, -1);
  EXPECT_FLOAT_EQ(back.omega, start.omega);
  EXPECT_NEAR(back.angle, start.angle - kAlpha * kDt * kDt * 57.29578f, 1e-4f);
}

TEST(CircularMotionRules, VectorSizesFollowTheTextbook) {
  struct Case {
    float omega, alpha, r;
    // Filled by position as velocity, omega, tangential, alpha, centripetal. All are floats, so
    // reordering the fields of VectorSizes would mispair these numbers without a compile error.
    VectorSizes want;
  };
  // The sizes carry no sign: ω −3 and α −1 at r 2 give 6, 3, 2, 1 and 18.
  for (const Case& c : {Case{1, 0, 1, {1, 1, 0, 0, 1}}, Case{2, 0.5f, 1.5f, {3, 2, 0.75f, 0.5f, 6}},
                        Case{-3, -1, 2, {6, 3, 2, 1, 18}}, Case{0, 1, 0.5f, {0, 0, 0.5f, 1, 0}}}) {
    VectorSizes s = Sizes(c.omega, c.alpha, c.r);
    EXPECT_FLOAT_EQ(s.velocity, c.want.velocity) << "v = |ω| r at ω " << c.omega;
    EXPECT_FLOAT_EQ(s.omega, c.want.omega);
    EXPECT_FLOAT_EQ(s.tangential, c.want.tangential) << "a_t = |α| r";
    EXPECT_FLOAT_EQ(s.alpha, c.want.alpha);
    EXPECT_FLOAT_EQ(s.centripetal, c.want.centripetal) << "a_c = ω² r";
  }
}

// The centripetal arrow never runs past the centre; below that the accelerations keep the lab's scale.
TEST(CircularMotionRules, AccelerationsShareAScaleThatKeepsACShortOfTheCentre) {
  // Arrow and radius both grow with r, so r cancels and the limit depends on ω² alone: unit × ω²
  // against kCentreReach × radiusUnit.
  constexpr float unit = 0.7f, radiusUnit = 1.4f;
  EXPECT_FLOAT_EQ(AccelerationUnit(unit, 1, radiusUnit), unit) << "ω = 1: a_c covers half the radius";
  EXPECT_FLOAT_EQ(AccelerationUnit(unit, -1.3f, radiusUnit), unit) << "0.7 × 1.69 = 1.18 of 0.9 × 1.4 = 1.26";
  // Past that the scale is halved until a_c fits: ω = 2 gives 2.8 at the lab's scale, 1.4 at half, 0.7 at a quarter.
  EXPECT_FLOAT_EQ(AccelerationUnit(unit, 2, radiusUnit), unit / 4);
  for (float w : {2.0f, -3.0f, 5.0f}) {
    float r = 1.5f;
    float ac = AccelerationUnit(unit, w, radiusUnit) * w * w * r;
    EXPECT_LE(ac, kCentreReach * radiusUnit * r) << w;
    // The last scale refused was over the limit, so its half is over half the limit. This holds
    // only for an ω that forces a halving; 0.5 would fail here.
    EXPECT_GT(ac, kCentreReach * radiusUnit * r / 2) << w << ": halved no further than it needs";
  }
  EXPECT_FLOAT_EQ(AccelerationUnit(unit, 0, radiusUnit), unit);
}

TEST(CircularMotionRules, AnArrowTooLongForTheStageShrinksWithItsPartner) {
  // {unit, largest quantity, room, expected unit}: within the room the scale stands; past it the scale is halved
  // until the longer arrow fits (4 × 0.9 = 3.6 needs a half; 6 × 1.8 = 10.8 an eighth).
  struct Case {
    // The second case sits just inside the room: 0.9 × 2.4 = 2.16 against 2.2.
    float unit, largest, room, expected;
  } cases[] = {{0.9f, 1, 2.2f, 0.9f},
               {0.9f, 2.4f, 2.2f, 0.9f},
               {0.9f, 4, 2.2f, 0.45f},
               {1.8f, 6, 2.2f, 0.225f},
               {0.9f, 0, 2.2f, 0.9f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(FitUnit(c.unit, c.largest, c.room), c.expected) << c.largest;
}

// The second argument is the share of the chosen scale still in use, not the unit itself. Repeated
// halving keeps it an exact power of two, so the denominator comes out whole.
TEST(CircularMotionRules, TheStageSaysWhenAPairOfArrowsIsDrawnSmaller) {
  EXPECT_EQ(ScaleNote("v and ω arrows", 1), "");
  EXPECT_EQ(ScaleNote("v and ω arrows", 0.5f), "v and ω arrows × 1/2");
  EXPECT_EQ(ScaleNote("a arrow", 0.125f), "a arrow × 1/8") << "every step in one form";
  EXPECT_EQ(ScaleNote("a arrow", 0.0625f), "a arrow × 1/16");
}

TEST(CircularMotionRules, ReadOutsAreCutTowardZeroNotRounded) {
  struct Case {
    float value;
    const char* shown;
  };
  // 1.99999 must read 2, so the cut forgives a value a hair under a tenth, as 2.3f and 0.7f are in
  // binary. −0.55 tells a cut toward zero from a floor, which would give −0.6, and −0.04 must lose
  // its minus sign.
  for (const Case& c : {Case{2.37f, "2.3"}, Case{0.09f, "0"}, Case{2.3f, "2.3"}, Case{1.99999f, "2"},
                        Case{-0.55f, "\u22120.5"}, Case{-0.04f, "0"}, Case{1, "1"}, Case{0.7f, "0.7"}})
    EXPECT_EQ(General(TruncateTenths(c.value)), c.shown) << c.value;
}

TEST(CircularMotionRules, TheArcShowsTheAngleSweptTheWayTheBodyTurns) {
  EXPECT_EQ(SweptAngle(0.05f), 0) << "under a tenth of a degree is none";
  EXPECT_FLOAT_EQ(SweptAngle(-90), 270);
  EXPECT_FLOAT_EQ(SweptAngle(450), 90);
  // The fill is the share of a full turn run in the sense of ω: 90 / 360 anticlockwise, and (360 −
  // 270) / 360 clockwise.
  EXPECT_FLOAT_EQ(ArcFill(90, 1), 0.25f);
  EXPECT_FLOAT_EQ(ArcFill(0, -1), 1) << "turning clockwise, an angle of 0 is a full arc";
  EXPECT_FLOAT_EQ(ArcFill(270, -1), 0.25f);
  EXPECT_EQ(ArcFill(90, 0), 0);

  // The arc ends at the body either way round.
  auto ccw = ArcPoints(90, 1, 1);
  // Fatal, because back() and ccw[1] below would read outside a shorter list.
  ASSERT_GE(ccw.size(), 2u);
  EXPECT_NEAR(ccw.back().x, 0, 1e-4f);
  EXPECT_NEAR(ccw.back().y, 1, 1e-4f);
  // Point 0 lies on the start line at y = 0, so point 1 is the first to show which way the arc
  // runs.
  EXPECT_GT(ccw[1].y, 0) << "anticlockwise from the start line";
  auto cw = ArcPoints(270, -1, 1);
  EXPECT_NEAR(cw.back().y, -1, 1e-4f);
  EXPECT_LT(cw[1].y, 0) << "clockwise from the start line";
  EXPECT_TRUE(ArcPoints(90, 0, 1).empty());
}

TEST(CircularMotionRules, TheShorterArrowIsInFrontAndANegativeOneBehind) {
  struct Case {
    float len1, len2, omega, alpha;
    bool canBeNegative;
    Orders want;
  };
  // With canBeNegative set, signs are judged before lengths: a negative quantity goes behind, and
  // of two negatives the lower goes further back. Otherwise lengths decide, and a tie puts the
  // first arrow in front.
  for (const Case& c :
       {Case{2, 1, 1, 1, false, {2, 3}}, Case{1, 2, 1, 1, false, {3, 2}}, Case{1, 1, 1, 1, false, {3, 2}},
        Case{1, 2, -1, 0.5f, true, {-1, 2}}, Case{1, 2, 1, -0.5f, true, {2, -1}}, Case{1, 2, -0.5f, -1, true, {-1, -2}},
        Case{1, 2, -2, -1, true, {-2, -1}}, Case{2, 1, 1, 0, true, {2, 3}}}) {
    // The last argument is the lower of the two orders when lengths decide. The sign cases return
    // fixed orders; their 2 only happens to equal it.
    Orders o = LayerOrders(c.len1, c.len2, c.omega, c.alpha, c.canBeNegative, 2);
    EXPECT_EQ(o.c1, c.want.c1) << c.len1 << " " << c.len2 << " ω " << c.omega << " α " << c.alpha;
    EXPECT_EQ(o.c2, c.want.c2) << c.len1 << " " << c.len2 << " ω " << c.omega << " α " << c.alpha;
  }
}

TEST(CircularMotionRules, AxialVectorsAreADiscSeenEndOnOnly) {
  EXPECT_TRUE(AxialLookAt(0).endOn);
  EXPECT_FALSE(AxialLookAt(14.9f).arrows);
  // Both limits are strict: 15 already shows the arrows, and 89 does not yet count as side on.
  for (float t : {15.0f, 45.0f, 89.0f}) {
    EXPECT_TRUE(AxialLookAt(t).arrows) << t;
    EXPECT_FALSE(AxialLookAt(t).endOn || AxialLookAt(t).sideOn) << t;
  }
  EXPECT_TRUE(AxialLookAt(90).sideOn);
}

}  // namespace
TEST(CircularMotionRules, SeenEndOnAnAxialVectorIsADotTowardTheViewerAndACrossAway) {
  struct Case {
    float omega, alpha;
    bool shown, toward;
    std::string label;
  } cases[] = {
      {1, 0, true, true, "ω"},
      {-1, 0, true, false, "ω"},
      {1, 1, true, true, "ω, α"},
      {-1, -1, true, false, "ω, α"},
      {1, -1, true, true, "ω (α the other way)"},
      {0, -1, true, false, "α"},
      {0, 0, false, false, ""},
  };
  // ω decides between dot and cross whenever it is not zero; α decides only when alone.
  // MaxRotController passes values already signed toward the viewer, not the lab's raw ω and α.
  for (const Case& c : cases) {
    EndOn look = EndOnLook(c.omega, c.alpha);
    EXPECT_EQ(look.shown, c.shown) << c.omega << " " << c.alpha;
    if (!c.shown) continue;
    EXPECT_EQ(look.towardViewer, c.toward) << c.omega << " " << c.alpha;
    EXPECT_EQ(look.label, c.label) << c.omega << " " << c.alpha;
  }
}

}  // namespace CircularMotion
