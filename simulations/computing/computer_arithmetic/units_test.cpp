/*
 * Checks the press, release and on-slot rules as plain functions, with no scene or player. The
 * tables repeat the expected numbers instead of reading them from the rules, so a changed scale or
 * tick position must be changed here as well.
 */
#include "simulations/computing/computer_arithmetic/units.h"

#include <gtest/gtest.h>

namespace Computer_Arithmetics {
namespace {

TEST(ComputerArithmeticRules, APressShowsTheUnitAndShrinksOnlyTheUnitsThatShrink) {
  struct Case {
    int id;
    bool picture;
    float scale;  // 0: unchanged
  } cases[] = {{0, true, 0.4f}, {1, true, 0},  {2, true, 0},  {3, true, 0.5f},
               {4, true, 0.4f}, {5, false, 0}, {-1, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    PressLook look = PressRule(c.id);
    EXPECT_EQ(look.picture, c.picture);
    // A 0 in the table demands an empty optional, not a scale of zero.
    EXPECT_EQ(look.scale.has_value(), c.scale != 0);
    if (look.scale) {
      EXPECT_FLOAT_EQ(*look.scale, c.scale);
    }
  }
}

TEST(ComputerArithmeticRules, OnItsSlotAUnitKeepsItsPictureAndItsTickMoves) {
  struct Case {
    int id;
    float scale;  // 0: unchanged
    float tickScale;
    explore::Vec3 tick;
  } cases[] = {{0, 0.4f, 2, {3, 1, 0}},
               {1, 0, 0.8f, {1.22f, 0.38f, 0}},
               {2, 0, 0.8f, {3, 3.4f, 0}},
               {3, 0.4f, 2, {1.25f, 1.25f, 0}},
               {4, 0.4f, 2, {4.4f, 0.8f, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ReleaseLook look = ReleaseRule(c.id, true);
    EXPECT_TRUE(look.changes);
    EXPECT_TRUE(look.picture);
    EXPECT_EQ(look.scale.has_value(), c.scale != 0);
    if (look.scale) {
      EXPECT_FLOAT_EQ(*look.scale, c.scale);
    }
    // Ends the test when either value is empty, since the lines below dereference both.
    ASSERT_TRUE(look.tickScale && look.tickPosition);
    EXPECT_FLOAT_EQ(*look.tickScale, c.tickScale);
    EXPECT_FLOAT_EQ(look.tickPosition->x, c.tick.x);
    EXPECT_FLOAT_EQ(look.tickPosition->y, c.tick.y);
  }
}

TEST(ComputerArithmeticRules, OffItsSlotAUnitIsANameCardAgainAtFullSize) {
  for (int id : {0, 3, 4}) {
    ReleaseLook look = ReleaseRule(id, false);
    EXPECT_TRUE(look.changes && !look.picture);
    ASSERT_TRUE(look.scale);
    EXPECT_FLOAT_EQ(*look.scale, 1);
    EXPECT_FALSE(look.tickScale || look.tickPosition);
  }
  // The control unit and the arithmetic and logic unit never change size, so their scale must stay
  // empty where the others return to 1.
  for (int id : {1, 2}) {
    ReleaseLook look = ReleaseRule(id, false);
    EXPECT_TRUE(look.changes && !look.picture);
    EXPECT_FALSE(look.scale);
  }
  // Id 7 lies outside the tables, so the slot result makes no difference.
  for (bool onSlot : {true, false}) EXPECT_FALSE(ReleaseRule(7, onSlot).changes);
}

TEST(ComputerArithmeticRules, OnlyTheSlotsOwnPlaceCountsAsOnIt) {
  EXPECT_TRUE(OnSlot({1, 2, 0}, {1, 2, 0}));
  // An offset of 0.001 squares to 1e-6, well above the tolerance of 1e-10. The next line differs
  // in z alone, so depth counts too.
  EXPECT_FALSE(OnSlot({1.001f, 2, 0}, {1, 2, 0}));
  EXPECT_FALSE(OnSlot({1, 2, 0.01f}, {1, 2, 0}));
}

}  // namespace
}  // namespace Computer_Arithmetics
