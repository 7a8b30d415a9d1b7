// A pupil's play-through of the circular-motion lab: the arrows on screen against v = ωr, a_c = ω²r and a_t = αr,
// worked out by hand, and the right-hand rule for ω seen from the side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "simulations/common/tilt_view.h"
#include "simulations/physics/circular_motion/circular_motion_controller.h"
#include "tools/play/player.h"

namespace CircularMotion {
namespace {

using explore::Player;
using explore::Vec2;
using explore::Vec3;

Vec3 At(Player& p, const std::string& path) { return p.GetWorld().Find(path)->Position(); }
Vec2 OnScreen(Player& p, const std::string& path) { return explore::Camera::Main()->WorldToScreen(At(p, path)).XY(); }
float Length(Vec2 v) { return std::hypot(v.x, v.y); }
Vec2 Unit(Vec2 v) { return v * (1 / Length(v)); }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// An arrow as the pupil sees it in the top view: from its base to its tip, in world units of the screen plane.
Vec2 ArrowSeen(Player& p, const std::string& name) { return (At(p, name + "/Tip") - At(p, name)).XY(); }

// The picture of the axial vectors seen end on.
std::string DiscFace(Player& p) {
  auto* sprite = p.GetWorld().Find("Axis disc")->Get<explore::SpriteRenderer>();
  return sprite && sprite->sprite ? sprite->sprite->name : "";
}

// The view switches that are lit, by name.
std::string SwitchesOn(Player& p) {
  std::string on;
  for (const char* name : {"Top", "Slow", "Side"})
    if (p.GetWorld().Find(std::string("View switches/") + name)->Get<explore::Toggle>()->IsOn()) on += name;
  return on;
}

CircularMotionController& Lab(Player& p) { return *p.GetWorld().Find("Lab")->Get<CircularMotionController>(); }
float Tilt(Player& p) { return p.GetWorld().Find("View")->Get<explore::TiltView>()->Tilt(); }

TEST(CircularMotion, ArrowsFollowTheFormulasAndTheRightHandRule) {
  Player pupil("CircularMotion");
  pupil.Checkpoint("start");
  EXPECT_TRUE(pupil.ShowsText("1 m"));
  EXPECT_TRUE(pupil.ShowsText("1 rad/s"));

  // r = 1.5, ω = 1.5 to start with and α = 0.5, seen from the top.
  pupil.Slide("Radius", 15);
  pupil.Slide("Omega slider", 15);
  pupil.Slide("Alpha slider", 5);
  pupil.Tap("View switches/Top");
  pupil.Wait(1);
  EXPECT_EQ(Tilt(pupil), 0);
  EXPECT_TRUE(pupil.ShowsText("1.5 m"));
  EXPECT_TRUE(pupil.ShowsText("0.5 rad/s²"));

  pupil.Tap("Clock buttons/Play");
  pupil.Wait(1);
  pupil.Tap("Clock buttons/Play");
  float w = Lab(pupil).InitialOmega;
  EXPECT_NEAR(w, 1.5f + 0.5f * 1, 0.05f) << "ω grew by α t in about a second";
  EXPECT_TRUE(pupil.ShowsText("1.5 rad/s")) << "the read-out is the starting ω";
  // Seen from above, ω and α point up the axis, at the viewer: a dot, named for both.
  EXPECT_NE(DiscFace(pupil).find("disc_out"), std::string::npos) << DiscFace(pupil);
  EXPECT_TRUE(pupil.ShowsText("ω, α"));
  pupil.Checkpoint("top view");

  // Worked by hand: 0.9 world units per unit of each quantity at arrow scale 1, r = 1.5. v = ωr = 3 m/s would be
  // 2.7 world units, more than the 2.2 the stage has room for: v and ω are drawn at half the scale, and the stage
  // says so.
  constexpr float r = 1.5f, alpha = 0.5f;
  ASSERT_GT(kVectorUnit * w * r, kArrowRoom);
  ASSERT_LE(kVectorUnit / 2 * w * r, kArrowRoom);
  const float k = kVectorUnit / 2;
  EXPECT_TRUE(pupil.ShowsText("v and ω arrows × 1/2"));
  Vec2 radial = Unit((At(pupil, "Rim") - At(pupil, "Turning")).XY());
  Vec2 ahead{-radial.y, radial.x};  // anticlockwise, the way a positive ω turns
  Vec2 v = ArrowSeen(pupil, "Velocity"), ac = ArrowSeen(pupil, "Centripetal"), at = ArrowSeen(pupil, "Tangential");
  EXPECT_NEAR(Length(v), k * w * r, 1e-3f) << "v = ωr, on the shared scale";
  // a_c = ω²r = 6 m/s² would be 5.4 world units at this scale, more than the 2.8-unit radius: it is drawn at a
  // quarter of it (2.7 at half would still pass 0.9 of the radius, 2.5), so it stops short of the centre.
  EXPECT_NEAR(Length(ac), kVectorUnit / 4 * w * w * r, 1e-3f) << "a_c at a quarter of the scale";
  EXPECT_LT(Length(ac), kCentreReach * kRadiusUnit * r) << "a_c reaches towards the centre, not past it";
  EXPECT_TRUE(pupil.ShowsText("a<sub>c</sub> arrow × 1/4"));
  // a_t = αr = 0.75 m/s² keeps the pupil's scale, 0.68 world units, long enough to show its way; on a_c's quarter
  // scale it would be a stub of a sixth of a unit.
  EXPECT_NEAR(Length(at), kVectorUnit * alpha * r, 1e-3f) << "a_t on its own scale";
  EXPECT_FALSE(pupil.ShowsText("a<sub>t</sub> arrow × 1/4"));
  EXPECT_NEAR(Dot(Unit(v), ahead), 1, 1e-3f) << "v along the tangent, the way the body moves";
  EXPECT_NEAR(Dot(Unit(ac), radial), -1, 1e-3f) << "a_c towards the centre";
  EXPECT_NEAR(Dot(Unit(at), ahead), 1, 1e-3f) << "speeding up: a_t along v";
  // a_t is short beside v, but runs outside it rather than under it, and is named.
  Vec2 apart = (At(pupil, "Tangential") - At(pupil, "Velocity")).XY();
  EXPECT_GT(Dot(apart, radial), 0.2f) << "a_t beside v, outside the circle";
  EXPECT_TRUE(pupil.GetWorld().Find("Tangential label")->Active());
  EXPECT_FALSE(pupil.GetWorld().Find("Omega", true)->Active()) << "seen end on, ω is the disc";
  EXPECT_TRUE(pupil.GetWorld().Find("Axis disc")->Active());

  // From the side, anticlockwise seen from above: ω and α point up, |ω| long.
  pupil.Tap("View switches/Side");
  pupil.Wait(1);
  EXPECT_EQ(Tilt(pupil), 90);
  Vec3 centre = At(pupil, "Turning");
  float perUnit = Length(
      (explore::Camera::Main()->WorldToScreen(centre + Vec3{0, 1, 0}) - explore::Camera::Main()->WorldToScreen(centre))
          .XY());
  Vec2 omegaSeen = OnScreen(pupil, "Omega/Tip") - OnScreen(pupil, "Omega");
  EXPECT_GT(omegaSeen.y, 0) << "right-hand rule: up";
  EXPECT_NEAR(Length(omegaSeen) / perUnit, k * w, 0.01f) << "|v| : |ω| = r";
  EXPECT_GT((OnScreen(pupil, "Alpha/Tip") - OnScreen(pupil, "Alpha")).y, 0);
  pupil.Checkpoint("side view");

  // Turning the other way, steadily: ω points down and v turns round.
  // A negative reading carries a minus sign and fits its box (the checkpoint lints it).
  pupil.Slide("Alpha slider", -9);
  EXPECT_TRUE(pupil.ShowsText("\u22120.9 rad/s²"));
  pupil.Checkpoint("slowing");
  pupil.Slide("Alpha slider", 0);
  pupil.Slide("Omega slider", -20);
  EXPECT_TRUE(pupil.ShowsText("\u22122 rad/s"));
  EXPECT_LT((OnScreen(pupil, "Omega/Tip") - OnScreen(pupil, "Omega")).y, 0) << "clockwise from above: down";
  pupil.Tap("View switches/Top");
  pupil.Wait(1);
  pupil.Tap("Clock buttons/Step forward");
  pupil.Wait(0.5f);
  radial = Unit((At(pupil, "Rim") - At(pupil, "Turning")).XY());
  v = ArrowSeen(pupil, "Velocity");
  EXPECT_NEAR(Dot(Unit(v), Vec2{radial.y, -radial.x}), 1, 1e-3f) << "clockwise";
  EXPECT_NEAR(Length(v), k * 2 * r, 1e-3f) << "v = 3 m/s again, at half the scale";
  EXPECT_FLOAT_EQ(Lab(pupil).InitialOmega, -2) << "without α, ω stays";
  EXPECT_NE(DiscFace(pupil).find("disc_in"), std::string::npos) << "clockwise: ω points away, a cross";
  EXPECT_TRUE(pupil.ShowsText("ω"));

  float angle = Lab(pupil).BodyAngle();
  pupil.Tap("Clock buttons/Reset");
  pupil.Frames(2);
  EXPECT_EQ(Lab(pupil).BodyAngle(), angle) << "the body keeps its place";
  EXPECT_NEAR(pupil.GetWorld().Find("Turning")->LocalEuler().z, 0, 1e-3f) << "the view turns back";
  EXPECT_TRUE(pupil.ShowsText("1 m"));
  EXPECT_TRUE(pupil.ShowsText("1 rad/s"));
  EXPECT_TRUE(pupil.ShowsText("0 rad/s²"));
  EXPECT_FLOAT_EQ(Lab(pupil).InitialOmega, 1);
}

TEST(CircularMotion, ASpinThatAlphaDrivesOnKeepsItsArrowsOnTheStage) {
  Player pupil("CircularMotion");
  pupil.Slide("Alpha slider", -7);
  pupil.Tap("View switches/Side");
  pupil.Tap("Clock buttons/Play");
  pupil.Wait(10);
  // ω = 1 − 0.7 × 10 = −6 rad/s: the body has turned back and spins faster and faster.
  EXPECT_NEAR(Lab(pupil).InitialOmega, -6, 0.05f);
  // v = 6 m/s and ω = 6 rad/s would be 5.4 world units long, and 2.7 at half the scale: both are drawn at a
  // quarter of it, inside the stage, and the stage says so.
  float w = std::fabs(Lab(pupil).InitialOmega);
  EXPECT_NEAR((At(pupil, "Velocity/Tip") - At(pupil, "Velocity")).Length(), kVectorUnit / 4 * w, 1e-3f);
  EXPECT_NEAR((At(pupil, "Omega/Tip") - At(pupil, "Omega")).Length(), kVectorUnit / 4 * w, 1e-3f);
  EXPECT_LE(kVectorUnit / 4 * w, kArrowRoom);
  EXPECT_TRUE(pupil.ShowsText("v and ω arrows × 1/4"));
  pupil.Checkpoint("spinning fast");
}

TEST(CircularMotion, AStepMovesForAFifthOfASecondAndBackAgain) {
  Player pupil("CircularMotion");
  auto& lab = Lab(pupil);
  float before = lab.BodyAngle();
  pupil.Tap("Clock buttons/Step forward");
  pupil.Wait(0.5f);
  float stepped = lab.BodyAngle() - before;
  // ω = 1 rad/s for at least 0.2 s, less than a frame more.
  EXPECT_GE(stepped, 0.2f * 57.29578f - 1e-3f);
  EXPECT_LT(stepped, (0.2f + 1.0f / 30) * 57.29578f);
  pupil.Wait(0.5f);
  EXPECT_FLOAT_EQ(lab.BodyAngle() - before, stepped) << "and stops";
  pupil.Tap("Clock buttons/Step back");
  pupil.Wait(0.5f);
  EXPECT_NEAR(lab.BodyAngle(), before, 1.0f / 30 * 57.29578f);

  // A drag tilts the view five degrees a world unit and lets every view switch go: none of their views is shown.
  float tilt = Tilt(pupil);
  Vec2 centre = OnScreen(pupil, "Turning");
  Vec2 up = explore::Camera::Main()->WorldToScreen(At(pupil, "Turning") + Vec3{0, 2, 0}).XY();
  auto px = [&](Vec2 s) { return std::to_string(int(s.x)) + "," + std::to_string(pupil.Height() - int(s.y)); };
  pupil.Drag(px(centre), px(up));
  EXPECT_NEAR(Tilt(pupil), tilt + 10, 1.0f);
  EXPECT_EQ(SwitchesOn(pupil), "");
}

TEST(CircularMotion, TheViewSwitchesShowTheViewTheyNameAndOneIsLitAtATime) {
  Player pupil("CircularMotion");
  EXPECT_EQ(SwitchesOn(pupil), "Slow");
  pupil.Tap("View switches/Side");
  pupil.Wait(1);
  EXPECT_EQ(Tilt(pupil), 90);
  EXPECT_EQ(SwitchesOn(pupil), "Side");
  // A clock button over the stage is pressed, not the view behind it.
  pupil.Tap("Clock buttons/Play");
  pupil.Wait(0.5f);
  EXPECT_EQ(Tilt(pupil), 90);
  EXPECT_EQ(SwitchesOn(pupil), "Side");
  // From the side, 45° swings the view back, and tapped again stays chosen.
  pupil.Tap("View switches/Slow");
  pupil.Wait(1);
  EXPECT_NEAR(Tilt(pupil), 45, 2);
  EXPECT_EQ(SwitchesOn(pupil), "Slow");
  pupil.Tap("View switches/Slow");
  EXPECT_EQ(SwitchesOn(pupil), "Slow");
  pupil.Tap("View switches/Top");
  pupil.Tap("View switches/Top");
  pupil.Wait(1);
  EXPECT_EQ(Tilt(pupil), 0);
  EXPECT_EQ(SwitchesOn(pupil), "Top");
}

}  // namespace
}  // namespace CircularMotion
