// A pupil's play-through of the AC generator: the needle, glow and electrons are checked against the EMF worked out
// by hand from the magnet's angle on screen, through the loops, the flip, the bulb and a still magnet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "simulations/common/flow_path.h"
#include "simulations/physics/ac_generator/generator.h"
#include "tools/play/player.h"

namespace AC_GENERATOR_LAB {
namespace {

using explore::Player;

float Angle(Player& p) { return p.GetWorld().Find("Rotor")->LocalEuler().z; }
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }
float NeedleAngle(Player& p) { return Signed(p.GetWorld().Find("Galvanometer/Needle")->LocalEuler().z); }
ACGeneratorCurrentFlowController& Current(Player& p) {
  return *p.GetWorld().Find("Current")->Get<ACGeneratorCurrentFlowController>();
}
// By hand: e = cos(angle) x strength x speed x loops / 3 x area x 50.
float HandEmf(float angle, float strength, float speed, float loops, float area) {
  return std::cos(angle * 3.14159265f / 180) * strength * speed * loops / 3 * area * 50;
}
// Runs until the magnet's angle is within `window` degrees of `target`.
void WaitForAngle(Player& p, float target, float window = 2) {
  for (int i = 0; i < 400; ++i) {
    if (std::fabs(Signed(std::fmod(Angle(p) - target + 360, 360))) < window) return;
    p.Frames(1);
  }
  FAIL() << "the magnet never reached " << target;
}
int Markers(Player& p) {
  return static_cast<int>(p.GetWorld().Find("Electrons")->ChildCount() +
                          p.GetWorld().Find("Electron pool", true)->ChildCount());
}

TEST(AcGenerator, TheEmfPeaksWithTheMagnetAcrossTheCoilAndAlternates) {
  Player pupil("AcGenerator");
  pupil.Checkpoint("start");
  for (const char* text : {"75 %", "50 %", "3", "60 %"}) EXPECT_TRUE(pupil.ShowsText(text)) << text;
  pupil.Slide("Strength", 1);
  pupil.Slide("Speed", 1);
  pupil.Slide("Area", 1);
  EXPECT_TRUE(pupil.ShowsText("100 %"));

  // Magnet across the coil's axis: the peak, +50; a quarter turn on, along the axis: nothing; half a turn: -50.
  for (float target : {0.0f, 90.0f, 180.0f, 270.0f}) {
    WaitForAngle(pupil, target);
    float e = HandEmf(Angle(pupil), 1, 1, 3, 1);
    EXPECT_NEAR(NeedleAngle(pupil), e, 0.05f) << "at " << target << " degrees";
    EXPECT_NEAR(Current(pupil).NormalizedPeak, e, 0.05f);
    if (target == 0) {
      EXPECT_GT(e, 49.5f);
      pupil.Checkpoint("peak");
    }
    if (target == 180) {
      EXPECT_LT(e, -49.5f);
    }
    if (target == 90 || target == 270) {
      EXPECT_LT(std::fabs(e), 2.5f);
    }
  }

  // The electrons stand shifted by the whole part of the EMF, facing backward while it is negative.
  WaitForAngle(pupil, 160);
  auto& current = Current(pupil);
  float e = current.NormalizedPeak;
  ASSERT_LT(e, -40);
  int n = static_cast<int>(current.pos.size());
  ASSERT_EQ(current.Arrows.size(), static_cast<size_t>(explore::flow::MarkerCount(n)));
  auto place = explore::flow::PlaceMarker(1, explore::flow::WholeShift(e), n, false);
  EXPECT_EQ(current.Arrows[1]->Position(), current.pos[static_cast<size_t>(place.at)]);

  // Turning faster: the needle swings both ways more often (180 degrees a second at full flow).
  float start = Angle(pupil);
  pupil.Wait(0.5f);
  EXPECT_NEAR(std::fmod(Angle(pupil) - start + 360, 360), 90, 1);

  // The markers are recycled, not piled up.
  int markers = Markers(pupil);
  pupil.Wait(1);
  EXPECT_EQ(Markers(pupil), markers);
}

TEST(AcGenerator, FlippedPolesReverseTheEmfAndOneLoopGivesAThird) {
  Player pupil("AcGenerator");
  pupil.Slide("Strength", 1);
  pupil.Slide("Speed", 1);
  pupil.Slide("Area", 1);
  auto& grid = *pupil.GetWorld().Find("Field")->Get<MagneticFieldLines>();
  Object* compass = grid.allPoints[grid.allPoints.size() / 2].Get();
  WaitForAngle(pupil, 30);
  float before = Signed(compass->LocalEuler().z);

  pupil.Tap("Flip the poles");
  pupil.Frames(1);
  float e = HandEmf(Angle(pupil), 1, 1, 3, 1);
  EXPECT_NEAR(NeedleAngle(pupil), -e, 0.05f) << "flipped poles swing the needle the other way";
  float after = Signed(compass->LocalEuler().z);
  EXPECT_NEAR(std::fabs(Signed(after - before)), 180, 8) << "and every compass turns round";
  EXPECT_EQ(pupil.GetWorld().Find("Rotor/Magnet")->Get<explore::SpriteRenderer>()->sprite->name,
            "kit:art/bar_magnet_swapped.svg");
  pupil.Tap("Flip the poles");

  pupil.Slide("Loops", 1);
  pupil.Frames(1);
  EXPECT_TRUE(pupil.ShowsText("1"));
  Object* coil = pupil.GetWorld().Find("Coil/Coil group");
  EXPECT_NEAR(coil->LocalPosition().x, 0.56f, 1e-5f);
  auto shown = [&](const char* path) { return coil->Find(path)->Active(); };
  EXPECT_TRUE(shown("Segment 1") && shown("Segment 0/Lead") && shown("Segment 1/Lead"));
  EXPECT_FALSE(shown("Segment 2") || shown("Segment 5") || shown("Segment 5/Lead"));
  WaitForAngle(pupil, 0);
  EXPECT_NEAR(NeedleAngle(pupil), HandEmf(Angle(pupil), 1, 1, 1, 1), 0.05f);
  EXPECT_NEAR(NeedleAngle(pupil), 16.67f, 0.2f);

  pupil.Tap("Bulb");
  // With one loop the coil sits further right, and its leads still end where the bulb's wires begin, so no wire
  // runs on past them and no electron rides a bit of path that is not drawn.
  auto leadEnd = [&](const char* lead) {
    Object* o = coil->Find(lead);
    return o->LocalToWorld().TransformPoint(o->Get<explore::LineRenderer>()->points.back());
  };
  auto wireStart = [&](const char* wire) {
    return pupil.GetWorld().Find(wire)->Get<explore::LineRenderer>()->points.front();
  };
  EXPECT_NEAR(leadEnd("Segment 0/Lead").x, wireStart("Bulb/Wire to bulb 1").x, 1e-3f);
  EXPECT_NEAR(leadEnd("Segment 1/Lead").x, wireStart("Bulb/Wire to bulb 2").x, 1e-3f);
  WaitForAngle(pupil, 180);
  EXPECT_FALSE(pupil.GetWorld().Find("Galvanometer"));
  auto* glow = pupil.GetWorld().Find("Bulb/Glow")->Get<explore::SpriteRenderer>();
  EXPECT_NEAR(glow->color.a, std::fabs(HandEmf(Angle(pupil), 1, 1, 1, 1)) / 50, 0.005f);
  pupil.Checkpoint("bulb");

  pupil.Tap("Electrons toggle");
  pupil.Frames(1);
  EXPECT_FALSE(pupil.GetWorld().Find("Electrons"));

  // A still magnet induces nothing.
  pupil.Slide("Speed", 0);
  pupil.Frames(2);
  float angle = Angle(pupil);
  pupil.Wait(0.5f);
  EXPECT_EQ(Angle(pupil), angle);
  EXPECT_EQ(glow->color.a, 0);
}

}  // namespace
}  // namespace AC_GENERATOR_LAB
