// The capacitor lab's rules, apart from its scene: grid sizes and places, signs, the meter's text, drag steps, and
// the model's charge kept when parted plates are moved.
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "simulations/physics/parallel_plate_capacitor/charge_grids.h"
#include "simulations/physics/parallel_plate_capacitor/game_controller.h"

namespace CapacitorLab {
namespace {

TEST(CapacitorRules, GridGrowsWithTheCharge) {
  struct Case {
    float pC;
    int rows, columns;
  } cases[] = {{0.05f, 2, 2}, {0.1f, 2, 3}, {0.25f, 3, 5},  {0.5f, 4, 8},    {1, 7, 13},
               {1.5f, 9, 19}, {2, 12, 24},  {2.2f, 13, 25}, {2.66f, 13, 25}, {0.001f, 2, 2}};
  for (auto& c : cases) {
    GridSize n = GridSizeFor(c.pC);
    EXPECT_EQ(n.rows, c.rows) << c.pC;
    EXPECT_EQ(n.columns, c.columns) << c.pC;
  }
}

TEST(CapacitorRules, GridPlacesRowsFromTheBottomEdge) {
  Vec2 bl{0, 0}, br{4, 0}, tl{0.5f, 1}, tr{4.5f, 1};
  auto two = CalculateGridPositions(1, 2, bl, br, {0.5f, 0.4f}, {4.5f, 0.4f});
  ASSERT_EQ(two.size(), 2u);
  EXPECT_FLOAT_EQ(two[0].x, 0.55f) << "two columns start 0.55 in";
  EXPECT_FLOAT_EQ(two[0].y, 0) << "a single row lies on the bottom edge";
  EXPECT_FLOAT_EQ(two[1].x, 2.55f);

  auto wide = CalculateGridPositions(3, 12, bl, br, tl, tr);
  ASSERT_EQ(wide.size(), 36u);
  EXPECT_FLOAT_EQ(wide[0].x, 0) << "twelve or more columns start on the edge";
  EXPECT_FLOAT_EQ(wide[11].x, 11 * 4.0f / 12);
  // The top row starts twice the left edge's slant along, and rows away from the middle close in a little.
  EXPECT_FLOAT_EQ(wide[24].x, 1.0f);
  EXPECT_FLOAT_EQ(wide[24].y, 1 - 0.15f * 0.1f);
  EXPECT_FLOAT_EQ(wide[0].y, 0 + 0.15f * 0.1f);
}

TEST(CapacitorRules, SignsAndMeterText) {
  EXPECT_EQ(SideSign(true, 1.5f), Charges::Positive);
  EXPECT_EQ(SideSign(false, 1.5f), Charges::Negative);
  EXPECT_EQ(SideSign(true, -1.5f), Charges::Negative);
  EXPECT_EQ(SideSign(true, 0), Charges::Positive);
  using C = ConnectionType;
  EXPECT_EQ(MeterText(C::CorrectPlate, C::CorrectPlate, 1.5f), "1.500 V");
  EXPECT_EQ(MeterText(C::OppositePlate, C::OppositePlate, 1.5f), "-1.500 V");
  EXPECT_EQ(MeterText(C::CorrectPlate, C::OppositePlate, 1.5f), "0.000 V") << "both probes on one side";
  EXPECT_EQ(MeterText(C::None, C::CorrectPlate, 1.5f), "?");
}

TEST(CapacitorRules, DragStepsRoundHalfToEven) {
  // A full travel of 31 steps over a quarter of a 1280-pixel screen: 10.32 pixels a step.
  float step = 0.25f * 1280 / 31;
  EXPECT_EQ(DragSteps(step * 0.49f, 0.25f, 1280, 31), 0);
  EXPECT_EQ(DragSteps(-step * 2.4f, 0.25f, 1280, 31), -2) << "a drag back";
  EXPECT_EQ(DragSteps(step * 3, 0.25f, 1280, 31), 3);
  EXPECT_FLOAT_EQ(AreaForStep(30), 400);
  EXPECT_FLOAT_EQ(SeparationForStep(10), 4);
}

// The model on its own: 400 mm² charged to 1.5 V at 2.0 mm, parted, then widened to 4.0 mm.
TEST(CapacitorRules, PartedPlatesKeepTheirChargeWhenWidened) {
  explore::World world;
  auto& model = world.CreateObject("Controller").Add<GameController>();
  std::string meter;
  explore::Subscription reading =
      GameController::Events().UpdateMeterTextAction.Subscribe([&](const std::string& t) { meter = t; });
  model.OnPlateAreaUpdate(400, 1);
  model.OnPlateSeprationUpdate(2, 0);
  model.OnPlateConnectionUpdate(true);
  model.OnUpdateVolt(1.5f);
  EXPECT_EQ(model.GetCapacitance_pF_Str(), "1.77 pF");
  EXPECT_EQ(model.GetTopPlateCharges_pC_Str(), "2.66 pC");
  EXPECT_EQ(model.GetStoredEnergy_pJ_Str(), "1.99 pJ");

  model.OnPlateConnectionUpdate(false);
  model.OnPlateSeprationUpdate(4, 0.25f);
  EXPECT_EQ(model.GetCapacitance_pF_Str(), "0.89 pF");
  EXPECT_NEAR(model.GetChargedVolts(), 3.0f, 1e-5f) << "Q = CV with Q kept";
  EXPECT_EQ(model.GetTopPlatesCharges_ChargedVolts_pC_str(), "2.66 pC");
  EXPECT_EQ(model.GetStoredEnergy_ChargedVolts_pJ_str(), "3.98 pJ");
  EXPECT_EQ(MeterText(ConnectionType::CorrectPlate, ConnectionType::CorrectPlate, model.GetChargedVolts()), "3.000 V");

  // Joined to the battery again, the plates take its voltage back.
  model.OnPlateConnectionUpdate(true);
  EXPECT_FLOAT_EQ(model.GetChargedVolts(), 1.5f);
  // A reversed battery while parted leaves the held voltage and its sign alone.
  model.OnPlateConnectionUpdate(false);
  model.OnUpdateVolt(-1.5f);
  EXPECT_FLOAT_EQ(model.GetChargedVolts(), 1.5f);
  (void)meter;
}

}  // namespace
}  // namespace CapacitorLab
