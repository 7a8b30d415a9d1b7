// A pupil's play-through of the bar-magnet lab: the compasses' headings and glow are checked against the field of
// the two poles worked out by hand, then the pupil flips the poles, fades the field and drags the magnet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/world.h"
#include "simulations/physics/bar_magnet_field/magnetic_field.h"
#include "tools/play/player.h"

namespace MagneticField {
namespace {

using explore::Player;
using explore::Vec3;

constexpr float kMaxV = 1.11f;
constexpr float kPole = 1.25f;  // the poles sit this far either side of the magnet's centre

MagneticFieldLines& Grid(Player& p) { return *p.GetWorld().Find("Field")->Get<MagneticFieldLines>(); }

Object* CompassAt(Player& p, float x, float y) {
  for (auto& c : Grid(p).allPoints)
    if (c && c->Position().x == x && c->Position().y == y) return c.Get();
  return nullptr;
}

float Heading(const Object& o) {
  float z = o.LocalEuler().z;
  return z > 180 ? z - 360 : z;
}

float Glow(Object& compass) { return compass.Child(0).Get<explore::SpriteRenderer>()->color.a; }

TEST(BarMagnetField, CompassesPointFromNorthToSouthAndGlowNearThePoles) {
  Player pupil("BarMagnetField");
  pupil.Checkpoint("start");
  EXPECT_TRUE(pupil.ShowsText("75 %"));
  // The stage shows about 12 by 8 units; the grid reaches 2 units past each edge, a compass a unit.
  EXPECT_GE(Grid(pupil).allPoints.size(), 16u * 12u) << "compasses cover the stage";

  // The magnet lies at (-2, 0): N at (-3.25, 0), S at (-0.75, 0).
  // Above its middle at (-2, 2) both poles are 2.358 away: B = ((1.25, 2) + (1.25, -2)) / 2.358^3 points along +x,
  // from N toward S, and a = 2 / 2.358 = 0.848, so the needle glows 0.848 x 0.75 / 1.11 = 0.573.
  Object* above = CompassAt(pupil, -2, 2);
  ASSERT_TRUE(above);
  EXPECT_NEAR(Heading(*above), 0, 0.1f);
  EXPECT_NEAR(Glow(*above), 0.848f * 0.75f / kMaxV, 0.005f);
  // Right of the S pole at (0, 0): the near S pole wins, so the needle points back into it.
  EXPECT_NEAR(std::fabs(Heading(*CompassAt(pupil, 0, 0))), 180, 0.1f);
  // Left of the N pole at (-5, 0): it points away from N.
  EXPECT_NEAR(std::fabs(Heading(*CompassAt(pupil, -5, 0))), 180, 0.1f);
  // Below the middle, the field again runs from N to S.
  EXPECT_NEAR(Heading(*CompassAt(pupil, -2, -2)), 0, 0.1f);
  // Far away the glow is faint: at (5, -3) a = 1/8.78 + 1/6.49 = 0.268.
  EXPECT_NEAR(Glow(*CompassAt(pupil, 5, -3)),
              (1 / std::hypot(8.25f, 3.0f) + 1 / std::hypot(5.75f, 3.0f)) * 0.75f / kMaxV, 0.005f);

  // Flipping the poles reverses every compass and swaps the picture; a second flip restores both.
  pupil.Tap("Flip the poles");
  pupil.Frames(1);
  EXPECT_NEAR(std::fabs(Heading(*above)), 180, 0.1f);
  EXPECT_NEAR(Heading(*CompassAt(pupil, 0, 0)), 0, 0.1f) << "now an N pole: pointing away from it";
  EXPECT_NEAR(Glow(*above), 0.848f * 0.75f / kMaxV, 0.005f) << "the glow does not change";
  auto* picture = pupil.GetWorld().Find("Magnet")->Get<explore::SpriteRenderer>();
  EXPECT_EQ(picture->sprite->name, "kit:art/bar_magnet_swapped.svg");
  pupil.Tap("Field inside");
  pupil.Frames(1);
  Object* inside = pupil.GetWorld().Find("Magnet/Field inside");
  ASSERT_TRUE(inside && inside->Active());
  EXPECT_LT(inside->LocalScale().x, 0) << "inside, the field runs from S to N: now to the right";
  pupil.Checkpoint("flipped");
  pupil.Tap("Flip the poles");
  pupil.Frames(1);
  EXPECT_EQ(picture->sprite->name, "kit:art/bar_magnet.svg");
  EXPECT_GT(inside->LocalScale().x, 0);
  EXPECT_NEAR(Heading(*above), 0, 0.1f);

  // Strength: the read-out is truncated, and at 0 every compass fades while still turning.
  Object* big = pupil.GetWorld().Find("Compass/Needle");
  ASSERT_TRUE(big);
  EXPECT_GT(std::fabs(Heading(*big)), 5) << "the big compass turns toward the magnet";
  pupil.Slide("Strength", 0);
  pupil.Frames(1);
  EXPECT_TRUE(pupil.ShowsText("0 %"));
  for (auto& c : Grid(pupil).allPoints) EXPECT_EQ(Glow(*c), 0);
  EXPECT_NEAR(Heading(*above), 0, 0.1f);
  // A magnet of no strength has no field: the big compass shows no needle pointing anywhere, and no field is drawn
  // inside.
  EXPECT_FALSE(big->Get<explore::SpriteRenderer>()->Enabled());
  EXPECT_FALSE(inside->Active());
  pupil.Slide("Strength", 0.5f);
  pupil.Frames(1);
  EXPECT_TRUE(inside->Active()) << "the field inside comes back with the strength";
  EXPECT_TRUE(big->Get<explore::SpriteRenderer>()->Enabled());
  EXPECT_GT(std::fabs(Heading(*big)), 5) << "and the big compass points toward the magnet again";
}

TEST(BarMagnetField, TheMagnetAndTheBigCompassAreDraggedAboveTheFinger) {
  Player pupil("BarMagnetField");
  // Near the stage's foot the lift gives way, so that the magnet can still be laid along the bottom edge.
  auto& drag = *pupil.GetWorld().Find("Dragging")->Get<TouchController>();
  pupil.Drag("Magnet", pupil.TargetAt({0, drag.LeftBottomPoint.y + 0.05f, 0}));
  pupil.Frames(1);
  auto* picture = pupil.GetWorld().Find("Magnet")->Get<explore::SpriteRenderer>();
  ASSERT_TRUE(picture);
  EXPECT_NEAR(picture->WorldBounds().y, drag.LeftBottomPoint.y, 0.05f) << "its lower side on the stage's foot";

  // Higher up, the magnet rides 2 units above where the finger took it.
  pupil.Drag("Magnet", pupil.TargetAt({1.5f, -1, 0}));
  pupil.Frames(1);
  Vec3 m = pupil.GetWorld().Find("Magnet")->Position();
  EXPECT_NEAR(m.x, 1.5f, 0.1f);
  EXPECT_NEAR(m.y, 1, 0.1f);
  EXPECT_EQ(m.z, 0);
  // The big compass at (4.5, 2) worked by hand: from N at (m.x - 1.25, m.y), toward S at (m.x + 1.25, m.y).
  Vec3 c = pupil.GetWorld().Find("Compass")->Position();
  Vec3 fromN = c - Vec3{m.x - kPole, m.y, 0}, toS = Vec3{m.x + kPole, m.y, 0} - c;
  Vec3 B = fromN / std::pow(fromN.Length(), 3.0f) + toS / std::pow(toS.Length(), 3.0f);
  float expected = std::atan2(B.y, B.x) * 180 / 3.14159265f;
  EXPECT_NEAR(Heading(*pupil.GetWorld().Find("Compass/Needle")), expected, 0.2f);
  pupil.Checkpoint("dragged");

  // Past the stage's right edge, the magnet stops with its end on the edge.
  pupil.Drag("Magnet", pupil.TargetAt({40, -4, 0}));
  pupil.Frames(1);
  float right = drag.RightTopPoint.x;
  EXPECT_NEAR(pupil.GetWorld().Find("Magnet")->Position().x + 1.6f, right, 1e-3f);

  pupil.Tap("Compass toggle");
  pupil.Frames(1);
  EXPECT_FALSE(pupil.GetWorld().Find("Compass"));
  EXPECT_FALSE(pupil.ShowsText("Compass")) << "its label goes with it";
}

}  // namespace
}  // namespace MagneticField
