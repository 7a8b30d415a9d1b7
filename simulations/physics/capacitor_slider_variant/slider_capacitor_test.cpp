// The slider version of the capacitor lab, played by pointer: readings worked out by hand, the sign and charge kept
// by parted plates, and an exponential discharge whose energy falls as the square of the charge.
#include "simulations/physics/capacitor_slider_variant/slider_capacitor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_layout.h"
#include "tools/play/player.h"
#include "tools/play/pointer_targets.h"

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

struct Shape {
  int width, height;
};
constexpr Shape kShapes[] = {{960, 720}, {1280, 720}, {1600, 720}};

// Screen pixels from the bottom left.
explore::Vec2 OnScreen(explore::Vec3 world) {
  explore::Vec3 s = explore::Camera::Main()->WorldToScreen(world);
  return {s.x, s.y};
}
explore::Rect Box(Player& p, const std::string& path) { return *explore::ScreenBox(*Obj(p, path)); }
bool Overlap(const explore::Rect& a, const explore::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
// Whether a lead, drawn as a polyline, passes through a box on the screen.
bool Crosses(const explore::LineRenderer& lead, const explore::Rect& box) {
  constexpr int kSamples = 40;
  for (size_t k = 1; k < lead.points.size(); ++k)
    for (int i = 0; i <= kSamples; ++i) {
      float t = static_cast<float>(i) / kSamples;
      if (box.Contains(OnScreen(lead.points[k - 1] + (lead.points[k] - lead.points[k - 1]) * t))) return true;
    }
  return false;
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

  // The field thins out with the charge: one line for every two signs, whatever the battery's setting was.
  auto lines = [&pupil] {
    int shown = 0;
    for (int k = 1; k <= 40; ++k) shown += pupil.Shows("Field lines/Row 1/Line " + std::to_string(k));
    return shown;
  };
  EXPECT_EQ(lines(), FieldLineCount(c.Charge_pC(), 40));
  pupil.Wait(6);
  EXPECT_EQ(lines(), FieldLineCount(c.Charge_pC(), 40));
  EXPECT_LT(lines(), 4) << "fewer lines than the 0.57 pC held at the start";

  pupil.Wait(20);
  EXPECT_EQ(c.plateCharge, 0);
  EXPECT_EQ(lines(), 0);
  EXPECT_FALSE(Obj(pupil, "Bulb/Glow")->Active());
  EXPECT_EQ(arrow.color.a, 0);

  // An empty capacitor does not light the bulb, even with the battery turned up.
  SwingTo(pupil, 0);  // back to open
  pupil.Slide("Battery voltage", 6);
  SwingTo(pupil, -50);
  EXPECT_FALSE(c.isBulbConnected);
  EXPECT_FALSE(Obj(pupil, "Bulb/Glow")->Active());
}

// Charged at -1.5 V on the largest plates closest together (1.771 pF, 2.656 pC), then parted and pulled to the
// smallest plates furthest apart (0.0885 pF): V = -1.5 × 1.771 ÷ 0.0885 = -30.000 V, the longest reading the lab
// gives. It stands whole in the meter's window, minus sign and unit, at every screen shape.
TEST(CapacitorSliderVariant, TheMeterShowsItsLongestReadingWholeInItsWindow) {
  Player pupil("CapacitorSliderVariant");
  pupil.Slide("Battery voltage", -6);
  pupil.Slide("Area", 30);
  pupil.Slide("Separation", 0);
  SwingTo(pupil, 0);
  pupil.Tap("Meter tray");
  Probe(pupil, "Red", Obj(pupil, "Plates/Upper plate")->Position() + explore::Vec3{0.3f, -0.12f, 0});
  Probe(pupil, "Black", Obj(pupil, "Plates/Lower plate")->Position() + explore::Vec3{0.3f, 0.12f, 0});
  pupil.Slide("Separation", 30);
  pupil.Slide("Area", 0);
  pupil.Frames(2);
  ASSERT_TRUE(pupil.ShowsText("−30.000 V"));
  pupil.Checkpoint("longest reading");

  // The window of the meter's picture is 258 of its 290 pixels wide.
  constexpr float kWindowShare = 258.0f / 290;
  auto& reading = *Obj(pupil, "Labels/Meter reading")->Get<explore::Label>();
  auto& laidOut = *Obj(pupil, "Labels/Meter reading")->Get<explore::RectLayout>();
  for (Shape shape : kShapes) {
    pupil.SetScreenSize(shape.width, shape.height);
    pupil.Frames(2);
    explore::Rect meter = Box(pupil, "Voltmeter/Meter");
    float window = meter.width * kWindowShare;
    float ink = reading.Measure().ink.x * Box(pupil, "Labels/Meter reading").width / laidOut.sizeDelta.x;
    EXPECT_LE(ink + 8, window) << shape.width << "x" << shape.height << ": the reading overflows the window";
    explore::Rect label = Box(pupil, "Labels/Meter reading");
    EXPECT_NEAR(label.Center().x, meter.Center().x, 1) << "centred on the window";
  }
}

// The meter out of its tray: its leads and probes stand clear of every name on the stage, at every shape.
TEST(CapacitorSliderVariant, TheMeterComesOutClearOfTheNames) {
  Player pupil("CapacitorSliderVariant");
  pupil.Tap("Light bulb");  // every name and wire of the stage in view
  pupil.Tap("Meter tray");
  pupil.Frames(2);
  const char* names[] = {"Labels/Battery label", "Labels/Voltmeter label", "Labels/Switch label"};
  for (Shape shape : kShapes) {
    pupil.SetScreenSize(shape.width, shape.height);
    pupil.Frames(2);
    for (const char* name : names) {
      explore::Rect box = Box(pupil, name);
      for (const char* lead : {"Voltmeter/Red lead", "Voltmeter/Black lead"})
        EXPECT_FALSE(Crosses(*Obj(pupil, lead)->Get<explore::LineRenderer>(), box))
            << shape.width << "x" << shape.height << ": " << lead << " runs through " << name;
      for (const char* part : {"Voltmeter/Meter", "Voltmeter/Red end", "Voltmeter/Black end"})
        EXPECT_FALSE(Overlap(Box(pupil, part), box))
            << shape.width << "x" << shape.height << ": " << part << " stands over " << name;
    }
  }
  pupil.Checkpoint("meter out");
}

// Each field line runs from the upper plate's lower edge to the back edge of the lower plate's face, both in the open
// between the plates, so that its head shows whichever way the field points; a head is a finger's width at 16:9.
TEST(CapacitorSliderVariant, FieldLinesShowTheirHeadsBetweenThePlates) {
  Player pupil("CapacitorSliderVariant");
  // The plate picture is 110 pixels tall: its front edge's foot 8 above its bottom, its face's back edge 8 below its
  // top.
  constexpr float kEdge = 8.0f / 110;
  for (float battery : {4.0f, -4.0f})
    for (float gap : {0.0f, 10.0f, 30.0f})
      for (float area : {0.0f, 30.0f}) {
        pupil.Slide("Battery voltage", battery);
        pupil.Slide("Separation", gap);
        pupil.Slide("Area", area);
        pupil.Frames(2);
        auto upper = Obj(pupil, "Plates/Upper plate")->Get<explore::SpriteRenderer>()->WorldBounds();
        auto lower = Obj(pupil, "Plates/Lower plate")->Get<explore::SpriteRenderer>()->WorldBounds();
        auto line = Obj(pupil, "Field lines/Row 1/Line 1")->Get<explore::SpriteRenderer>()->WorldBounds();
        EXPECT_NEAR(line.y + line.height, upper.y + upper.height * kEdge, 0.01f) << gap << " " << area;
        EXPECT_NEAR(line.y, lower.y + lower.height * (1 - kEdge), 0.01f) << gap << " " << area;
        // However many lines crowd on to narrow plates, neighbouring heads keep apart.
        for (int k = 2; pupil.Shows("Field lines/Row 1/Line " + std::to_string(k)); ++k) {
          explore::Rect left = Box(pupil, "Field lines/Row 1/Line " + std::to_string(k - 1));
          explore::Rect right = Box(pupil, "Field lines/Row 1/Line " + std::to_string(k));
          EXPECT_LT(left.x + left.width, right.x)
              << "lines " << k - 1 << " and " << k << " touch at " << gap << " " << area;
        }
      }
  // As the lab opens, five lines stand well apart, their heads a finger's width.
  pupil.Slide("Battery voltage", 4);
  pupil.Slide("Separation", 10);
  pupil.Slide("Area", 10);
  pupil.Frames(2);
  EXPECT_GE(Box(pupil, "Field lines/Row 1/Line 1").width, 16) << "a head wide enough to read";
  pupil.Checkpoint("field");
}

}  // namespace
}  // namespace CapacitorLab
