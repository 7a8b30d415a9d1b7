// A pupil's play-through of the balance beam: weights hung by pointer, the moments read off the card and the beam's
// tilt compared with the principle of moments worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>

#include "engine/physics_scene/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_layout.h"
#include "simulations/physics/equilibrium_of_torques/beam.h"
#include "tools/play/player.h"

namespace Torque {
namespace {

using explore::Player;
using explore::Vec3;

constexpr float kLift = 1.0f;  // a picked-up weight rides this far above the finger (the scene's value)

explore::Object& Find(Player& p, const std::string& name) { return *p.GetWorld().Find(name); }
Info& Weight(Player& p, int i) { return *Find(p, "Weight " + std::to_string(i)).Get<Info>(); }

// The middle of a weight's picture, where a finger takes it.
Vec3 Grip(Player& p, int weight) {
  explore::Rect b =
      Find(p, "Weight " + std::to_string(weight) + "/Picture").Get<explore::SpriteRenderer>()->WorldBounds();
  return {b.Center().x, b.Center().y, 0};
}
void TapWeight(Player& p, int weight) {
  p.Tap(p.TargetAt(Grip(p, weight)));
  p.Frames(2);
}

// Takes a weight by its middle and lets go where it will hang from the hook.
void Hang(Player& p, int weight, const std::string& hook) {
  explore::Object& w = Find(p, "Weight " + std::to_string(weight));
  Vec3 grip = Grip(p, weight);
  Vec3 to = Find(p, hook).Position() + (grip - w.Position()) - Vec3{0, kLift, 0};
  p.Drag(p.TargetAt(grip), p.TargetAt(to));
  p.Frames(2);
}

float BeamAngle(Player& p) {
  float z = Find(p, "Beam").LocalEuler().z;
  return z > 180 ? z - 360 : z;
}
float StopAngle(Player& p) { return Find(p, "Beam").Get<TorqueController>()->StopAngle; }

// A beam turned as far as it goes lies on the stop under its low end: the stop's top meets the beam's underside
// above it (within a pixel or so), so the pupil sees what holds it there.
void ExpectRestingOn(Player& p, const std::string& stop) {
  explore::Object& beam = Find(p, "Beam");
  explore::Object& post = Find(p, stop);
  EXPECT_TRUE(post.Active()) << stop;
  float a = BeamAngle(p) * std::numbers::pi_v<float> / 180;
  float halfThickness = beam.Get<explore::SpriteRenderer>()->size.y * beam.LossyScale().y / 2;
  float x = post.Position().x;
  float underside = beam.Position().y + x * std::tan(a) - halfThickness / std::cos(a);
  explore::Rect b = post.Get<explore::SpriteRenderer>()->WorldBounds();
  float top = b.y + b.height;
  EXPECT_NEAR(top, underside, 0.03f) << stop;
}

TEST(EquilibriumOfTorques, EqualMomentsBalanceAndTheBiggerMomentTiltsTheBeam) {
  Player pupil("EquilibriumOfTorques");
  pupil.Checkpoint("start");
  // "Pivot" names the point the beam turns about, on top of the stand, not the stand's foot.
  Vec3 pivot = explore::Camera::Main()->WorldToScreen(Find(pupil, "Pivot stand").Position());
  explore::Rect label = Find(pupil, "Pivot label").Get<explore::RectLayout>()->ScreenRect();
  EXPECT_NEAR(label.Center().x, pivot.x, 2);
  EXPECT_GT(label.Center().y, pivot.y) << "just above it";
  EXPECT_LT(label.Center().y - pivot.y, 60);
  // By hand: 10 kg weighs 100 N; at 0.4 m left it turns anticlockwise with 100 × 0.4 = 40 N m. 20 kg (200 N) at
  // 0.2 m right turns clockwise with 200 × 0.2 = 40 N m. Equal moments: the beam stays level.
  Hang(pupil, 2, "Hook L4");
  Hang(pupil, 8, "Hook R2");
  ASSERT_TRUE(Weight(pupil, 2).EngagedNode);
  EXPECT_EQ(Weight(pupil, 8).EngagedNode->Name(), "Hook R2");
  pupil.Wait(5);  // the beam eases onto its angle
  EXPECT_TRUE(pupil.ShowsText("40 N m"));
  EXPECT_TRUE(pupil.ShowsText("Equal moments: balanced"));
  EXPECT_NEAR(BeamAngle(pupil), 0, 0.1f);
  EXPECT_TRUE(pupil.ShowsText("100 N")) << "the hung weight's force";
  // Force arrows as long as their forces: 200 N twice 100 N.
  auto arrow = [&](int w) {
    return Find(pupil, "Weight " + std::to_string(w) + "/Force").Get<explore::SpriteRenderer>()->WorldBounds().height;
  };
  EXPECT_NEAR(arrow(8) / arrow(2), 2, 0.01f);
  pupil.Checkpoint("balanced");

  // 5 kg (50 N) more at 0.2 m right: the hook is taken.
  Hang(pupil, 5, "Hook R2");
  EXPECT_FALSE(Weight(pupil, 5).EngagedNode) << "a hook holds one weight: with no free hook near, it goes home";
  // 10 kg at 0.2 m left: anticlockwise 40 + 20 = 60 N m against 40. A beam pivoted at its middle cannot rest at a
  // slant under unequal moments: it turns until the stop under its low end holds it.
  Hang(pupil, 6, "Hook L2");
  pupil.Wait(3);
  EXPECT_TRUE(pupil.ShowsText("60 N m"));
  EXPECT_NEAR(BeamAngle(pupil), StopAngle(pupil), 0.5f) << "the left side goes down, onto its stop";
  ExpectRestingOn(pupil, "Left stop");
  EXPECT_GT(Find(pupil, "Hook R8").Position().y, Find(pupil, "Hook L8").Position().y);
  pupil.Checkpoint("tilted");

  // Taken off, the 10 kg goes home: 40 N m each way again, and the beam turns back level.
  TapWeight(pupil, 6);
  pupil.Wait(3);
  EXPECT_NEAR(BeamAngle(pupil), 0, 0.1f) << "equal moments again: level";

  // 10 kg at 0.8 m left: anticlockwise 40 + 80 = 120 N m.
  Hang(pupil, 6, "Hook L8");
  pupil.Wait(3);
  EXPECT_NEAR(BeamAngle(pupil), StopAngle(pupil), 0.5f);
  ExpectRestingOn(pupil, "Left stop");
  EXPECT_TRUE(pupil.ShowsText("120 N m"));
  EXPECT_TRUE(pupil.ShowsText("Left side goes down"));
}

// The smallest difference the weights can make, 5 kg at 0.2 m (10 N m), turns the beam onto its stop as surely as
// the largest: the beam never comes to rest at a slant in mid-air.
TEST(EquilibriumOfTorques, EvenTheSmallestDifferenceOfMomentsTurnsTheBeamOntoItsStop) {
  Player pupil("EquilibriumOfTorques");
  Hang(pupil, 5, "Hook R2");
  ASSERT_TRUE(Weight(pupil, 5).EngagedNode);
  pupil.Wait(4);
  EXPECT_TRUE(pupil.ShowsText("10 N m"));
  EXPECT_TRUE(pupil.ShowsText("Right side goes down"));
  EXPECT_NEAR(BeamAngle(pupil), -StopAngle(pupil), 0.5f);
  ExpectRestingOn(pupil, "Right stop");
}

// Each mass is written on a tag of its own, over its weight, on the bench and hung alike, so that at 4:3, where a
// weight is drawn little wider than its mass, the whole mass reads on the tag ("10 kg", never "0 kg"). The Masses
// switch hides the tags with the masses.
TEST(EquilibriumOfTorques, EachMassReadsWholeOnItsTagAndTheSwitchHidesBoth) {
  Player pupil("EquilibriumOfTorques");
  pupil.SetScreenSize(960, 720);
  pupil.Frames(2);
  Hang(pupil, 2, "Hook L4");
  pupil.Wait(3);
  ASSERT_TRUE(Weight(pupil, 2).EngagedNode);
  for (int w = 1; w <= 8; ++w) {
    SCOPED_TRACE(w);
    std::string name = "Weight " + std::to_string(w) + " mass";
    explore::Object& text = Find(pupil, name);
    explore::Object& tag = Find(pupil, name + " backing");
    ASSERT_TRUE(text.Active() && tag.Active());
    explore::Rect t = text.Get<explore::RectLayout>()->ScreenRect();
    explore::Rect b = tag.Get<explore::RectLayout>()->ScreenRect();
    EXPECT_NEAR(t.Center().x, b.Center().x, 1);
    EXPECT_NEAR(t.Center().y, b.Center().y, 2);
    // On its weight, hung plumb from its hook on the tilted beam: the tag's middle over the weight's picture.
    explore::Rect picture =
        Find(pupil, "Weight " + std::to_string(w) + "/Picture").Get<explore::SpriteRenderer>()->WorldBounds();
    Vec3 middle = explore::Camera::Main()->WorldToScreen({picture.Center().x, picture.Center().y, 0});
    EXPECT_NEAR(b.Center().x, middle.x, 1);
    float foot = explore::Camera::Main()->WorldToScreen({picture.Center().x, picture.y, 0}).y;
    float top = explore::Camera::Main()->WorldToScreen({picture.Center().x, picture.y + picture.height, 0}).y;
    EXPECT_GT(b.Center().y, foot) << "on the weight, not below it";
    EXPECT_LT(b.Center().y, top) << "on the weight, not above it";
  }
  pupil.Checkpoint("tags at 4:3");
  pupil.Tap("Masses");
  pupil.Frames(2);
  for (int w = 1; w <= 8; ++w) {
    std::string name = "Weight " + std::to_string(w) + " mass";
    EXPECT_FALSE(pupil.GetWorld().Find(name, true)->Active()) << w;
    EXPECT_FALSE(pupil.GetWorld().Find(name + " backing", true)->Active()) << w;
  }
}

// The beam is as wide as the stage, so a card about as tall as it is wide (4:3) would show the apparatus in a band
// with empty sky over it: there the stand grows, and from the bench's top to the ruler's numbers the apparatus
// spans most of the card's height at every shape, the bench at the card's foot. A beam turned onto its stop still
// rests on the stop's top, which has grown with the stand.
TEST(EquilibriumOfTorques, TheApparatusFillsTheCardsHeightAtEveryShape) {
  float arrowAt16To9 = 0;
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{960, 720}, std::pair{1600, 720}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    Player pupil("EquilibriumOfTorques");
    pupil.SetScreenSize(width, height);
    pupil.Frames(2);
    auto* cam = explore::Camera::Main();
    explore::Rect card = cam->ViewportPixels();
    float bench = cam->WorldToScreen(Find(pupil, "Bench").Position()).y;
    float numbers = 0;
    for (const char* hook : {"Hook L8", "Hook R8"}) {
      explore::Rect r = Find(pupil, std::string(hook) + " distance").Get<explore::RectLayout>()->ScreenRect();
      numbers = std::max(numbers, r.y + r.height);
    }
    EXPECT_GT((numbers - bench) / card.height, 0.62f) << "the apparatus fills the card's height";
    EXPECT_LT(numbers, card.y + card.height) << "its numbers inside the card";
    EXPECT_GT(bench, card.y) << "the bench inside the card";
    EXPECT_LT((bench - card.y) / card.height, 0.2f) << "at its foot";
    // Each weight in the tray is a target of a finger's size, even the lightest at 4:3.
    float perDesignPixel = static_cast<float>(height) / 720;
    for (int w = 1; w <= 8; ++w) {
      explore::Bounds grip = Find(pupil, "Weight " + std::to_string(w)).Get<explore::BoxCollider2D>()->WorldBounds();
      float tall = cam->WorldToScreen({0, grip.max.y, 0}).y - cam->WorldToScreen({0, grip.min.y, 0}).y;
      EXPECT_GE(tall / perDesignPixel, 44) << "weight " << w;
    }
    Hang(pupil, 1, "Hook L8");  // 5 kg at 0.8 m: 50 N × 0.8 m = 40 N m anticlockwise
    pupil.Wait(3);
    ASSERT_TRUE(Weight(pupil, 1).EngagedNode);
    EXPECT_NEAR(BeamAngle(pupil), StopAngle(pupil), 0.5f);
    ExpectRestingOn(pupil, "Left stop");
    // Its 50 N arrow is drawn no shorter than on a 16:9 screen, in design pixels.
    explore::Rect a = Find(pupil, "Weight 1/Force").Get<explore::SpriteRenderer>()->WorldBounds();
    float arrow = (cam->WorldToScreen({0, a.y + a.height, 0}).y - cam->WorldToScreen({0, a.y, 0}).y) / perDesignPixel;
    if (width == 1280) arrowAt16To9 = arrow;
    EXPECT_GE(arrow, 0.95f * arrowAt16To9);
    pupil.Checkpoint("5 kg on Hook L8 " + std::to_string(width));
  }
}

// Two weights on neighbouring hooks: their forces' names stand apart at every shape, even at 4:3, where the hooks
// stand closer on the screen than two names are wide; and the tray's lightest tags stay off the stops beside them.
TEST(EquilibriumOfTorques, NeighboursForceNamesStandApart) {
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{960, 720}, std::pair{1600, 720}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    Player pupil("EquilibriumOfTorques");
    pupil.SetScreenSize(width, height);
    pupil.Frames(2);
    explore::Rect stop = Find(pupil, "Left stop").Get<explore::SpriteRenderer>()->WorldBounds();
    float stopEdge = explore::Camera::Main()->WorldToScreen({stop.x + stop.width, stop.y, 0}).x;
    EXPECT_GT(Find(pupil, "Weight 1 mass backing").Get<explore::RectLayout>()->ScreenRect().x, stopEdge)
        << "the 5 kg's tag clear of the left stop";
    Hang(pupil, 2, "Hook L4");  // 10 kg at 0.4 m and 10 kg at 0.2 m: 100 N each
    Hang(pupil, 6, "Hook L2");
    pupil.Wait(3);
    ASSERT_TRUE(Weight(pupil, 2).EngagedNode && Weight(pupil, 6).EngagedNode);
    explore::Rect a = Find(pupil, "Weight 2 force").Get<explore::RectLayout>()->ScreenRect();
    explore::Rect b = Find(pupil, "Weight 6 force").Get<explore::RectLayout>()->ScreenRect();
    bool meet = a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    EXPECT_FALSE(meet) << "100 N and 100 N apart";
    pupil.Checkpoint("neighbours " + std::to_string(width));
  }
}

TEST(EquilibriumOfTorques, TheLevelLineIsDrawnOverTheBeam) {
  Player pupil("EquilibriumOfTorques");
  pupil.Tap("Supported");
  pupil.Tap("Level line");
  pupil.Frames(2);
  ASSERT_TRUE(pupil.GetWorld().Find("Level mark"));
  EXPECT_GT(Find(pupil, "Level mark").Get<explore::SpriteRenderer>()->sortingOrder,
            Find(pupil, "Beam").Get<explore::SpriteRenderer>()->sortingOrder);
  pupil.Checkpoint("level line");
}

// The heaviest weight on either outer hook of a beam down on its stop, at 16:9, 4:3 and 20:9: its force arrow and
// "200 N" end above the tray, clear of the masses written there (the checkpoint lints the screen).
TEST(EquilibriumOfTorques, TheLongestForceArrowEndsAboveTheTray) {
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{960, 720}, std::pair{1600, 720}}) {
    for (auto [weight, hook, stop] : {std::tuple{4, "Hook L8", "Left stop"}, std::tuple{8, "Hook R8", "Right stop"}}) {
      std::string shape = std::to_string(width) + "x" + std::to_string(height);
      SCOPED_TRACE(shape + " " + hook);
      Player pupil("EquilibriumOfTorques");
      pupil.SetScreenSize(width, height);
      pupil.Frames(2);
      Hang(pupil, weight, hook);  // 20 kg at 0.8 m: 200 N × 0.8 m = 160 N m
      pupil.Wait(3);
      ASSERT_TRUE(Weight(pupil, weight).EngagedNode);
      EXPECT_TRUE(pupil.ShowsText("160 N m"));
      EXPECT_TRUE(pupil.ShowsText("200 N"));
      ExpectRestingOn(pupil, stop);
      pupil.Checkpoint("20 kg on " + std::string(hook) + " " + shape);
    }
  }
}

TEST(EquilibriumOfTorques, ATappedWeightGoesHomeAndTheSupportsHoldTheBeamLevel) {
  Player pupil("EquilibriumOfTorques");
  Vec3 home = Find(pupil, "Weight 4").Position();
  TapWeight(pupil, 4);
  EXPECT_FALSE(Weight(pupil, 4).EngagedNode) << "a tap hangs nothing";
  EXPECT_EQ(Find(pupil, "Weight 4").Position().x, home.x);

  Hang(pupil, 4, "Hook R6");  // 20 kg at 0.6 m: 120 N m clockwise
  pupil.Wait(0.5f);
  ASSERT_TRUE(Weight(pupil, 4).EngagedNode);
  TapWeight(pupil, 4);  // tapped while hung: back to where it started, not onto a missing hook
  EXPECT_FALSE(Weight(pupil, 4).EngagedNode);
  EXPECT_NEAR(Find(pupil, "Weight 4").Position().x, home.x, 1e-4f);
  EXPECT_NEAR(Find(pupil, "Weight 4").Position().y, home.y, 1e-4f);

  Hang(pupil, 4, "Hook R6");
  pupil.Tap("Supported");
  pupil.Wait(1);
  EXPECT_EQ(BeamAngle(pupil), 0) << "the supports hold it level";
  EXPECT_TRUE(pupil.ShowsText("The supports hold it level")) << "held level, no side goes down";
  EXPECT_FALSE(pupil.ShowsText("Right side goes down"));
  EXPECT_TRUE(Find(pupil, "Left support").Active());
  explore::Color tint = Find(pupil, "Right support").Get<explore::SpriteRenderer>()->color;
  EXPECT_GT(tint.g, tint.r) << "green while level";
  EXPECT_GT(tint.g, tint.b);
  pupil.Tap("Free");
  pupil.Wait(3);
  EXPECT_NEAR(BeamAngle(pupil), -StopAngle(pupil), 0.5f) << "freed, it turns clockwise to its stop";
  ExpectRestingOn(pupil, "Right stop");
  EXPECT_FALSE(pupil.GetWorld().Find("Left support"));
  pupil.Checkpoint("free");
}

}  // namespace
}  // namespace Torque
