// The slider version of the capacitor lab, played by pointer: readings worked out by hand, the sign and charge kept
// by parted plates, and an exponential discharge whose energy falls as the square of the charge.
#include "simulations/physics/capacitor_slider_variant/slider_capacitor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "tools/play/player.h"

namespace CapacitorLab {
namespace {

using explore::Player;

explore::Object* Obj(Player& p, const std::string& path) { return p.GetWorld().Find(path, true); }
Capacitor& Model(Player& p) { return *Obj(p, "Capacitor")->Get<Capacitor>(); }
// Swings the blades by taking the upper one by its knob and letting go where it points at `degrees`: 50 on the
// battery's contact, 0 open, -50 on the bulb's.
void SwingTo(Player& p, float degrees) {
  explore::Object* blade = Obj(p, "Upper blade");
  explore::Vec3 hinge = blade->Position();
  float r = degrees / 57.29578f;
  p.Drag(p.TargetAt(hinge + blade->Up() * 0.8f),
         p.TargetAt(hinge + explore::Vec3{-std::sin(r), std::cos(r), 0} * 0.8f));
}
void Probe(Player& p, const char* end, explore::Vec3 tip) {
  std::string handle = std::string("Voltmeter/") + end + " end";
  p.Drag(p.TargetAt(Obj(p, handle)->Position()), p.TargetAt(tip + explore::Vec3{0, 0.58f, 0}));
  p.Wait(0.1f);
}

TEST(CapacitorSliderVariant, PartedPlatesKeepTheirSignAndCharge) {
  Player pupil("CapacitorSliderVariant");
  pupil.Checkpoint("start");
  // 200 mm² at 2 + 8 / 3 mm: C = 200e-6 × 8.854e-12 ÷ 4.667e-3 = 0.379 pF.
  EXPECT_TRUE(pupil.ShowsText("200 mm²"));
  EXPECT_TRUE(pupil.ShowsText("4.67 mm"));
  EXPECT_TRUE(pupil.ShowsText("0.38 pF"));
  EXPECT_TRUE(pupil.ShowsText("0.38 pC")) << "it starts with the battery at 1 V, so the plates hold a charge";
  pupil.Slide("Battery voltage", -6);
  Capacitor& c = Model(pupil);
  EXPECT_FLOAT_EQ(c.plateCharge, -1.5f);
  EXPECT_TRUE(pupil.ShowsText("0.57 pC"));  // 0.379 × 1.5
  auto signs = [&pupil] { return Obj(pupil, "Upper charges")->Get<SpacedGrid>()->Visible(); };
  pupil.Frames(1);
  EXPECT_EQ(signs(), 14) << "one sign for each 0.04 pC";
  EXPECT_TRUE(pupil.ShowsText("0.43 pJ"));  // ½ × 0.379 × 1.5²

  SwingTo(pupil, 0);  // open
  EXPECT_FALSE(c.isConnected);
  pupil.Tap("Meter tray");
  // Near the inner edges of the plates' faces, which the plates leave as they part: the wire ends ride with them.
  Probe(pupil, "Red", Obj(pupil, "Plates/Upper plate")->Position() + explore::Vec3{0.6f, -0.25f, 0});
  Probe(pupil, "Black", Obj(pupil, "Plates/Lower plate")->Position() + explore::Vec3{0.6f, 0.25f, 0});
  pupil.Frames(2);
  EXPECT_EQ(c.MeterText(), "−1.500 V") << "red on the negative plate";
  EXPECT_NE(std::find(pupil.Texts().begin(), pupil.Texts().end(), "−1.500 V"), pupil.Texts().end());

  // Widened to 10 mm with the charge kept: V = -1.5 × 10 ÷ 4.667 = -3.214 V, U = ½ × 0.177 × 3.214² = 0.91 pJ.
  pupil.Slide("Separation", 30);
  pupil.Frames(2);
  EXPECT_EQ(c.MeterText(), "−3.214 V");
  EXPECT_TRUE(pupil.ShowsText("0.57 pC")) << "the charge stays";
  EXPECT_TRUE(pupil.ShowsText("0.91 pJ"));
  EXPECT_TRUE(pupil.ShowsText("−3.214 V")) << "the meter's wire ends stay on the plates";
  EXPECT_EQ(signs(), 14) << "the same charge, the same signs";
  EXPECT_EQ(Obj(pupil, "Upper charges/Charge 1")->Get<explore::SpriteRenderer>()->sprite->name,
            "kit:art/charge_minus.svg");
  pupil.Checkpoint("parted");
}

TEST(CapacitorSliderVariant, TheBulbDrainsTheHeldChargeExponentially) {
  Player pupil("CapacitorSliderVariant");
  Capacitor& c = Model(pupil);
  pupil.Tap("Light bulb");
  ASSERT_TRUE(c.isBulbEnable);
  pupil.Slide("Battery voltage", 6);
  SwingTo(pupil, 0);  // from the battery to the open position
  ASSERT_FALSE(c.isConnected);
  ASSERT_FLOAT_EQ(c.plateCharge, 1.5f);
  pupil.Slide("Battery voltage", 0);  // what the battery shows no longer matters

  // The read-outs play no part in the physics: with them switched off the model still follows the area. Doubled to
  // 400 mm², C doubles to 0.759 pF and the parted plates' voltage halves to 0.75 V.
  Obj(pupil, "Capacitor")->Get<BarGraph>()->SetEnabled(false);
  pupil.Slide("Area", 30);
  EXPECT_NEAR(c.Capacitance_pF(), 0.7589, 1e-3);
  EXPECT_NEAR(c.plateCharge, 0.75f, 1e-4f);
  Obj(pupil, "Capacitor")->Get<BarGraph>()->SetEnabled(true);

  double u0 = c.Energy_pJ();  // ½ × 0.759 × 0.75² = 0.213 pJ
  EXPECT_NEAR(u0, 0.2134, 1e-3);
  SwingTo(pupil, -42);  // let go near the bulb's contact: it snaps on to it
  ASSERT_TRUE(c.isBulbConnected) << "the held voltage, not the battery, lets the bulb light";
  EXPECT_TRUE(Obj(pupil, "Bulb/Glow")->Active());
  pupil.Wait(1);
  // τ = √(400 ÷ 4.667) × 1 Ω × 0.759 pF = 7.03 s: after about a second the charge keeps e^(-1/7.03) = 0.87 of itself.
  double k = c.plateCharge / 0.75;
  EXPECT_NEAR(k, std::exp(-1 / 7.026), 0.01);
  EXPECT_NEAR(c.Energy_pJ() / u0, k * k, 1e-4) << "energy falls as the square of the charge";
  pupil.Frames(1);
  EXPECT_TRUE(pupil.ShowsText(Round2Text(c.Energy_pJ()) + " pJ"));
  auto& arrow = *Obj(pupil, "Bulb arrow top")->Get<explore::SpriteRenderer>();
  EXPECT_EQ(arrow.color.a, 1);
  EXPECT_NEAR(Obj(pupil, "Bulb arrow top")->LocalEuler().z, 180, 0.01f) << "from the positive plate to the bulb";
  pupil.Checkpoint("discharging");

  pupil.Wait(20);
  EXPECT_EQ(c.plateCharge, 0);
  EXPECT_FALSE(Obj(pupil, "Bulb/Glow")->Active());
  EXPECT_EQ(arrow.color.a, 0);

  // An empty capacitor does not light the bulb, even with the battery turned up.
  SwingTo(pupil, 0);  // back to open
  pupil.Slide("Battery voltage", 6);
  SwingTo(pupil, -50);
  EXPECT_FALSE(c.isBulbConnected);
  EXPECT_FALSE(Obj(pupil, "Bulb/Glow")->Active());
}

}  // namespace
}  // namespace CapacitorLab
