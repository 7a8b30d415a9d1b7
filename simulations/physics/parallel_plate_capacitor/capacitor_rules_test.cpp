// The capacitor lab's rules, apart from its scene: the read-outs and the voltmeter worked out from the circuit, grid
// sizes and places, signs, the meter's text, drag steps, and the model's charge kept when parted plates are moved.
#include "simulations/physics/parallel_plate_capacitor/capacitor_rules.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "simulations/physics/parallel_plate_capacitor/charge_grids.h"
#include "simulations/physics/parallel_plate_capacitor/game_controller.h"

namespace CapacitorLab {
namespace {

// Worked by hand from C = ε₀A/d with ε₀ = 8.854188e-12 F/m, Q = |CV| and U = ½CV²: joined to the battery the
// charge and energy follow the battery, parted they follow the voltage the plates hold.
TEST(CapacitorRules, ReadOutsFollowTheBatteryWhileJoinedAndTheHeldVoltageOtherwise) {
  struct Case {
    Circuit circuit;
    const char *pF, *pC, *pJ;
    float chargeFill;
    bool positive;
  } cases[] = {
      // 200 mm² at 6.0 mm: C = 200e-6 × 8.854188e-12 ÷ 6e-3 = 0.2951 pF; Q = 0.4427 pC; U = 0.3320 pJ.
      {{1.5f, 1.5f, 200, 6, true, false}, "0.30 pF", "0.44 pC", "0.33 pJ", 0.4427f / 3, true},
      // 400 mm² at 2.0 mm, a reversed battery: C = 1.7708 pF; Q = 2.6563 pC; U = 1.9922 pJ; the bar shows negative.
      {{-1.5f, -1.5f, 400, 2, true, false}, "1.77 pF", "2.66 pC", "1.99 pJ", 2.6563f / 3, false},
      // Parted holding 3.3 V at 4.4 mm, the battery since turned to -1.5 V: C = 0.8049 pF; Q = 0.8049 × 3.3 =
      // 2.6563 pC; U = ½ × 0.8049 × 3.3² = 4.3828 pJ, all from the held voltage.
      {{-1.5f, 3.3f, 400, 4.4f, false, false}, "0.80 pF", "2.66 pC", "4.38 pJ", 2.6563f / 3, true},
      // Joined to the bulb with the plates emptied.
      {{1.5f, 0, 400, 2, false, true}, "1.77 pF", "0.00 pC", "0.00 pJ", 0, false},
      // Before the gap handle has reported there is no capacitance yet.
      {{1.5f, 1.5f, 300, 0, true, false}, "0.00 pF", "0.00 pC", "0.00 pJ", 0, true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.pF);
    ReadOut capacitance = ReadOutFor(ToggleType::capacitor, c.circuit);
    ReadOut charge = ReadOutFor(ToggleType::topPlateCharges, c.circuit);
    ReadOut energy = ReadOutFor(ToggleType::storedEnergy, c.circuit);
    EXPECT_EQ(capacitance.text, c.pF);
    EXPECT_EQ(charge.text, c.pC);
    EXPECT_EQ(energy.text, c.pJ);
    EXPECT_NEAR(charge.fill, c.chargeFill, 1e-4f) << "a full bar is 3 pC";
    EXPECT_EQ(charge.positive, c.positive);
    EXPECT_FALSE(capacitance.positive.has_value()) << "only the charge bar takes the sign's colour";
  }
  EXPECT_NEAR(Capacitance_pF({0, 0, 200, 6, false, false}), 0.2951396, 1e-6);
}

// Where both probes rest decides which voltage the meter reads and its sign. The circuit: the battery at -1.5 V, the
// plates parted holding 3.3 V.
TEST(CapacitorRules, MeterReadsTheVoltageAcrossWhereBothProbesRest) {
  using C = ConnectionType;
  using W = WireType;
  Circuit parted{-1.5f, 3.3f, 400, 4.4f, false, false};
  Circuit joined{-1.5f, -1.5f, 400, 4.4f, true, false};
  Circuit bulb{-1.5f, 3.3f, 400, 4.4f, false, true};
  struct Case {
    ProbeContact red, black;
    Circuit circuit;
    const char* reading;
  } cases[] = {
      {{W::alwaysCharging, C::CorrectPlate}, {W::alwaysCharging, C::CorrectPlate}, parted, "1.500 V"},  // |battery|
      {{W::charging, C::CorrectPlate}, {W::charging, C::CorrectPlate}, parted, "3.300 V"},              // held
      {{W::charging, C::OppositePlate}, {W::charging, C::OppositePlate}, joined, "-1.500 V"},           // battery
      {{W::charging, C::CorrectPlate}, {W::charging, C::OppositePlate}, parted, "0.000 V"},  // one side's parts
      {{W::discharging, C::CorrectPlate}, {W::discharging, C::CorrectPlate}, bulb, "3.300 V"},
      {{W::discharging, C::CorrectPlate}, {W::discharging, C::CorrectPlate}, parted, "?"},  // the bulb not joined
      {{W::charging, C::CorrectPlate}, {W::alwaysCharging, C::CorrectPlate}, parted, "?"},  // across the open switch
      {{}, {W::charging, C::CorrectPlate}, parted, "?"},                                    // red touches nothing
  };
  for (auto& c : cases) EXPECT_EQ(MeterReading(c.red, c.black, c.circuit), c.reading);
}

TEST(CapacitorRules, AProbeIsOnItsOwnPlateWhenItsColourMatchesTheSign) {
  EXPECT_EQ(ProbeSide(Wire::Red, Charges::Positive), ConnectionType::CorrectPlate);
  EXPECT_EQ(ProbeSide(Wire::Red, Charges::Negative), ConnectionType::OppositePlate);
  EXPECT_EQ(ProbeSide(Wire::Black, Charges::Negative), ConnectionType::CorrectPlate);
  EXPECT_EQ(ProbeSide(Wire::Black, Charges::Positive), ConnectionType::OppositePlate);
  EXPECT_EQ(ProbeSide(Wire::Black, Charges::None), ConnectionType::None);
  EXPECT_EQ(ProbeSide(Wire::None, Charges::Positive), ConnectionType::None);
}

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
