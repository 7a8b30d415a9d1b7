// A pupil's play-through of the capacitor lab, by pointer through the real shell: readings worked out by hand from
// C = ε₀A ÷ d, Q = CV and U = ½CV², the charge kept by parted plates, the field's direction and the current's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "simulations/physics/parallel_plate_capacitor/charge_grids.h"
#include "simulations/physics/parallel_plate_capacitor/game_controller.h"
#include "tools/play/player.h"

namespace CapacitorLab {
namespace {

using explore::Player;

explore::Object* Obj(Player& p, const std::string& path) { return p.GetWorld().Find(path, true); }
std::string Reading(Player& p) {
  auto* o = Obj(p, "Labels/Meter reading");
  return o && o->Active() ? o->Get<explore::Label>()->Text() : "(hidden)";
}
GameController& Model(Player& p) { return *Obj(p, "Controller")->Get<GameController>(); }
SpriteRenderer& Sprite(Player& p, const std::string& path) { return *Obj(p, path)->Get<SpriteRenderer>(); }

std::string At(Player& p, const std::string& object) { return p.TargetAt(Obj(p, object)->Position()); }

// Drags a probe so that its tip rests on a point of the world.
void Probe(Player& p, const char* colour, Vec3 tip) {
  std::string handle = std::string("Voltmeter/") + colour + " probe";
  Vec3 offset = Obj(p, std::string("Voltmeter/") + colour + " tip")->Position() - Obj(p, handle)->Position();
  p.Drag(At(p, handle), p.TargetAt(tip - offset));
  p.Wait(0.1f);  // a physics step or two finds the contact
}

// Moves the pointer by (dx, dy) screen pixels over twelve frames, one step of `pixels` a frame at most.
void DragBy(Player& p, const std::string& object, float dx, float dy) {
  Vec3 at = Obj(p, object)->Position();
  p.Press(p.TargetAt(at));
  p.Move(p.TargetAt(at, {dx, dy}));
  p.Release();
}

// A slow drag: the finger moves a quarter of a step at a time, `moves` times, as a careful pupil's does.
void SlowDragBy(Player& p, const std::string& object, float dx, float dy, int moves) {
  Vec3 at = Obj(p, object)->Position();
  p.Press(p.TargetAt(at));
  for (int k = 1; k <= moves; ++k) {
    float t = static_cast<float>(k) / static_cast<float>(moves);
    p.Move(p.TargetAt(at, {dx * t, dy * t}));
  }
  p.Release();
}

// The handles follow the finger's whole movement, however slowly it goes.
TEST(ParallelPlateCapacitor, ASlowDragMovesTheHandlesAsFarAsAQuickOne) {
  Player pupil("ParallelPlateCapacitor");
  // An area step is a quarter of the screen's width over 31 steps; 4 steps in 16 moves of a quarter step each.
  float areaStep = 0.25f * static_cast<float>(pupil.Width()) / 31;
  SlowDragBy(pupil, "Area handle", 4 * areaStep + 0.5f, 0, 16);
  EXPECT_TRUE(pupil.ShowsText("240 mm²")) << "200 mm² and 4 steps of 10 mm²";
  // A gap step is 0.4 of the screen's height over 41; 5 steps up (wider) in 20 moves.
  float gapStep = 0.4f * static_cast<float>(pupil.Height()) / 41;
  SlowDragBy(pupil, "Gap handle", 0, -5 * gapStep - 0.5f, 20);
  EXPECT_TRUE(pupil.ShowsText("7.0 mm")) << "6.0 mm and 5 steps of 0.2 mm";
}

// The hint asks for a tap on the contact by the battery: from the start, that charges the plates.
TEST(ParallelPlateCapacitor, TheHintChargesThePlatesFromTheStart) {
  Player pupil("ParallelPlateCapacitor");
  pupil.Tap("Battery contact top");
  EXPECT_TRUE(pupil.ShowsText("0.30 pC")) << "Q = 0.295 pF × 1.00 V";
  EXPECT_TRUE(Obj(pupil, "Top charges/Charge 1")->Active());
}

// The switch opens as a pupil expects: a tap on its blade or on the contact it is thrown to.
TEST(ParallelPlateCapacitor, ATapOnTheSwitchClosesItAndAnotherOpensIt) {
  Player pupil("ParallelPlateCapacitor");
  GameController& model = Model(pupil);
  auto blade = [&] { return pupil.TargetAt(Obj(pupil, "Top blade")->Position() + Vec3{0, 0.15f, 0}); };
  ASSERT_FALSE(model.isPlateConnected());
  pupil.Tap(blade());
  EXPECT_TRUE(model.isPlateConnected()) << "an open switch closes on the battery";
  EXPECT_GT(Obj(pupil, "Top blade")->LocalEuler().z, 58);
  pupil.Tap(blade());
  EXPECT_FALSE(model.isPlateConnected()) << "a closed one opens";
  EXPECT_NEAR(Obj(pupil, "Top blade")->LocalEuler().z, 0, 0.5f) << "the blade stands on its rest";
  EXPECT_TRUE(pupil.ShowsText("0.30 pC")) << "parted, the plates keep their charge";

  pupil.Tap("Battery contact top");
  EXPECT_TRUE(model.isPlateConnected());
  pupil.Tap("Battery contact top");
  EXPECT_FALSE(model.isPlateConnected()) << "the contact it is thrown to opens it again";
  EXPECT_NEAR(Obj(pupil, "Top blade")->LocalEuler().z, 0, 0.5f);
}

TEST(ParallelPlateCapacitor, CapacitanceFollowsAreaAndGapAndPartedPlatesKeepTheirCharge) {
  Player pupil("ParallelPlateCapacitor");
  pupil.Checkpoint("start");
  // Worked by hand: 200 mm² at 6.0 mm gives C = 200e-6 × 8.854188e-12 ÷ 6e-3 = 0.295 pF.
  EXPECT_TRUE(pupil.ShowsText("200 mm²"));
  EXPECT_TRUE(pupil.ShowsText("6.0 mm"));
  EXPECT_TRUE(pupil.ShowsText("0.30 pF"));
  EXPECT_TRUE(pupil.ShowsText("1.00 V")) << "the battery starts on, so tapping the contact as the hint asks charges";

  pupil.Slide("Battery voltage", 30);
  EXPECT_TRUE(pupil.ShowsText("1.50 V"));
  pupil.Tap("Battery contact top");
  GameController& model = Model(pupil);
  ASSERT_TRUE(model.isPlateConnected());
  EXPECT_FLOAT_EQ(model.GetChargedVolts(), 1.5f);
  // Q = 0.295 pF × 1.5 V = 0.443 pC; U = ½ × 0.295 × 1.5² = 0.332 pJ.
  EXPECT_TRUE(pupil.ShowsText("0.44 pC"));
  EXPECT_TRUE(pupil.ShowsText("0.33 pJ"));
  // The field runs from the positive top plate down to the negative bottom one.
  EXPECT_TRUE(Obj(pupil, "Top charges/Charge 1")->Active());
  EXPECT_EQ(Sprite(pupil, "Top charges/Charge 1").sprite->name, "kit:art/charge_plus.svg");
  EXPECT_EQ(Sprite(pupil, "Bottom charges/Charge 1").sprite->name, "kit:art/charge_minus.svg");
  EXPECT_EQ(Sprite(pupil, "Field lines/Line 1").sprite->name, "kit:art/field_arrow_down.svg");
  EXPECT_TRUE(Obj(pupil, "Top blade")->LocalEuler().z > 58) << "the blades stand on the battery side";

  // The largest plates, 400 mm², closest together, 2.0 mm: C = 400e-6 × 8.854188e-12 ÷ 2e-3 = 1.77 pF.
  DragBy(pupil, "Area handle", 400, 0);
  DragBy(pupil, "Gap handle", 0, 400);
  EXPECT_TRUE(pupil.ShowsText("400 mm²"));
  EXPECT_TRUE(pupil.ShowsText("2.0 mm"));
  EXPECT_TRUE(pupil.ShowsText("1.77 pF"));
  EXPECT_TRUE(pupil.ShowsText("2.66 pC"));
  EXPECT_TRUE(pupil.ShowsText("1.99 pJ"));
  GridController& top = *Obj(pupil, "Top charges")->Get<GridController>();
  EXPECT_EQ(top.CellPositions.size(), 13u * 25u) << "the fullest grid at 2.66 pC";

  // The voltmeter across the plates reads the battery's voltage.
  pupil.Tap("Meter tray");
  EXPECT_EQ(Reading(pupil), "?") << "probes touching nothing";
  float yTop = Obj(pupil, "Top plate")->Position().y;
  float yBottom = Obj(pupil, "Bottom plate")->Position().y;
  Probe(pupil, "Red", {0.8f, yTop, 0});
  Probe(pupil, "Black", {0.8f, yBottom, 0});
  EXPECT_EQ(Reading(pupil), "1.500 V");
  pupil.Checkpoint("charged");

  // Parted from the battery and moved 12 steps apart, to 4.4 mm: C = 400e-6 × 8.854188e-12 ÷ 4.4e-3 = 0.80 pF. The
  // charge stays 2.66 pC, so V = 1.5 × 4.4 ÷ 2.0 = 3.300 V and U = ½ × 0.805 × 3.3² = 4.38 pJ.
  pupil.Tap("Rest top");
  EXPECT_FALSE(model.isPlateConnected());
  float step = 0.4f * static_cast<float>(pupil.Height()) / 41;  // pixels a gap step, as the scene sets it
  DragBy(pupil, "Gap handle", 0, -12 * step + 0.1f);
  EXPECT_TRUE(pupil.ShowsText("4.4 mm"));
  EXPECT_TRUE(pupil.ShowsText("0.80 pF"));
  EXPECT_TRUE(pupil.ShowsText("2.66 pC"));
  EXPECT_TRUE(pupil.ShowsText("4.38 pJ"));
  EXPECT_EQ(Reading(pupil), "3.300 V");
  pupil.Checkpoint("parted");

  // Probes the other way round read the same voltage with a minus sign.
  Probe(pupil, "Red", {-0.9f, Obj(pupil, "Bottom plate")->Position().y, 0});
  Probe(pupil, "Black", {-0.9f, Obj(pupil, "Top plate")->Position().y, 0});
  EXPECT_EQ(Reading(pupil), "-3.300 V");

  // Back in its tray the meter and its probes are put away.
  pupil.Drag(At(pupil, "Voltmeter/Meter"), At(pupil, "Meter tray"));
  EXPECT_FALSE(Obj(pupil, "Voltmeter")->ActiveSelf());
  EXPECT_FALSE(model._MeterOnDisplay);
}

TEST(ParallelPlateCapacitor, TheBulbEmptiesTheCapacitorWithTheCurrentLeavingThePositivePlate) {
  Player pupil("ParallelPlateCapacitor");
  pupil.Tap("Mode/Choices/Light bulb");
  ASSERT_TRUE(Obj(pupil, "Bulb")->Active());
  pupil.Slide("Battery voltage", 30);
  pupil.Tap("Battery contact top");
  pupil.Slide("Battery voltage", 20);  // eased back to 1.0 V: the last pulse of current ran backwards
  GameController& model = Model(pupil);
  EXPECT_FLOAT_EQ(model.GetChargedVolts(), 1.0f);
  EXPECT_FALSE(Sprite(pupil, "Current arrows/Charging top").flipX) << "charge flowing back to the battery";

  pupil.Tap("Bulb contact top");
  pupil.Frames(2);
  ASSERT_TRUE(model.isBulbConneceted());
  // The top plate is positive, so the current leaves it along the top wire towards the bulb: the arrow points right.
  SpriteRenderer& top = Sprite(pupil, "Current arrows/Discharge top");
  EXPECT_TRUE(top.flipX);
  EXPECT_EQ(top.color.a, 1);
  EXPECT_TRUE(Obj(pupil, "Bulb/Glow")->Active());
  // Worked by hand: (1.0 ÷ 1.5) × (3 + 3 × 1/3 + 3 × (1 − 0.5)) = 3.67 s.
  EXPECT_NEAR(model.TimeToDischargeVolts, 3.6667f, 1e-3f);
  pupil.Wait(1.8f);
  EXPECT_NEAR(model.GetChargedVolts(), 1.0f * (1 - 1.8f / 3.6667f), 0.02f) << "a straight ramp";
  pupil.Checkpoint("discharging");
  pupil.Wait(2.2f);
  EXPECT_EQ(model.GetChargedVolts(), 0);
  EXPECT_EQ(top.color.a, 0) << "no current once the capacitor is empty";
  EXPECT_FALSE(Obj(pupil, "Bulb/Glow")->Active());
  EXPECT_TRUE(pupil.ShowsText("0.00 pC"));
  EXPECT_TRUE(pupil.ShowsText("0.00 pJ"));
  EXPECT_FALSE(Obj(pupil, "Top charges/Charge 1")->Active());

  // Charged the other way, the current leaves the bottom plate and comes back along the top wire: it points left.
  pupil.Slide("Battery voltage", -30);
  pupil.Tap("Battery contact top");
  EXPECT_EQ(Sprite(pupil, "Battery").sprite->name, "kit:art/battery_upright_reversed.svg");
  EXPECT_EQ(Sprite(pupil, "Top charges/Charge 1").sprite->name, "kit:art/charge_minus.svg");
  EXPECT_EQ(Sprite(pupil, "Field lines/Line 1").sprite->name, "kit:art/field_arrow_up.svg");
  pupil.Tap("Bulb contact top");
  pupil.Frames(2);
  EXPECT_FALSE(top.flipX);
  EXPECT_EQ(top.color.a, 1);
  pupil.Checkpoint("reversed");
}

TEST(ParallelPlateCapacitor, SignsFollowTheBatteryAndTheHeldVoltageWhateverIsShown) {
  Player pupil("ParallelPlateCapacitor");
  pupil.Slide("Battery voltage", 30);
  pupil.Tap("Battery contact top");
  pupil.Tap("Rest top");  // parted, holding +1.5 V
  pupil.Tap("Plate charges");
  ASSERT_FALSE(Obj(pupil, "Top charges")->Active());
  pupil.Slide("Battery voltage", -30);

  pupil.Tap("Meter tray");
  Probe(pupil, "Red", Obj(pupil, "Battery top")->Position());
  Probe(pupil, "Black", Obj(pupil, "Battery bottom")->Position());
  EXPECT_EQ(Reading(pupil), "-1.500 V") << "the battery's terminals carry its sign with the switch open";

  float yTop = Obj(pupil, "Top plate")->Position().y;
  float yBottom = Obj(pupil, "Bottom plate")->Position().y;
  Probe(pupil, "Red", {0.6f, yTop, 0});
  Probe(pupil, "Black", {0.6f, yBottom, 0});
  EXPECT_EQ(Reading(pupil), "1.500 V") << "parted plates keep their polarity";

  // Shown again, the plates' charges are those they hold: positive on top, 0.44 pC worth of symbols.
  pupil.Tap("Plate charges");
  GridController& top = *Obj(pupil, "Top charges")->Get<GridController>();
  EXPECT_NEAR(top._inputCharges_pC, 0.4427f, 1e-3f);
  EXPECT_EQ(Sprite(pupil, "Top charges/Charge 1").sprite->name, "kit:art/charge_plus.svg");
  pupil.Checkpoint("meter");
}

}  // namespace
}  // namespace CapacitorLab
