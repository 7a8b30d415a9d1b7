// A pupil's play-through of the stress lab: the dent follows force over area, checked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/blend_shape.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "simulations/physics/stress_on_elastic_block/stress_controller.h"
#include "tools/play/player.h"

namespace STRESS_LAB {
namespace {

using explore::Player;

constexpr float kTravel = 1.2f;  // from the scene: Max at the block's top, Min this far below
constexpr float kStep = kTravel / 10;

// How deep the stack has pressed in: the block's top at the centre of the block drawn now, and the stack's base.
struct Reading {
  float blockDent, stackDrop;
};

Reading Read(Player& p) {
  explore::World& world = p.GetWorld();
  explore::Object* shown = world.Find("Horizontal block", true);
  if (!shown->ActiveSelf()) shown = world.Find("Vertical block", true);
  explore::MeshData m = shown->Get<explore::BlendShape>()->Blended();
  float top = 0;
  for (Vec3 v : m.positions)
    if (std::abs(v.x) < 1e-4f && v.y > -2) top = std::min(top, v.y);
  return {-top, -world.Find("Stack")->LocalPosition().y};
}

TEST(StressOnElasticBlock, TheDentIsProportionalToForceOverArea) {
  Player pupil("StressOnElasticBlock");
  pupil.Wait(5);
  pupil.Checkpoint("start");
  // One flat box: load 1 (weight over the wide face), one step down.
  Reading oneFlat = Read(pupil);
  EXPECT_NEAR(oneFlat.blockDent, kStep, 1e-3f);
  EXPECT_NEAR(oneFlat.stackDrop, kStep, 1e-3f) << "the box sits in the dent";
  EXPECT_TRUE(pupil.ShowsText("Stress = 1000 Pa"));

  // The same box upright: half the area, twice the stress, twice as deep.
  pupil.Tap("Turn the boxes");
  pupil.Wait(5);
  Reading oneUpright = Read(pupil);
  EXPECT_NEAR(oneUpright.blockDent, 2 * oneFlat.blockDent, 1e-3f);
  EXPECT_NEAR(oneUpright.stackDrop, 2 * kStep, 1e-3f);
  EXPECT_TRUE(pupil.ShowsText("Area = 0.01 m²"));
  EXPECT_TRUE(pupil.ShowsText("Stress = 2000 Pa"));
  EXPECT_TRUE(pupil.GetWorld().Find("Vertical block", true)->ActiveSelf());
  EXPECT_FALSE(pupil.GetWorld().Find("Horizontal block", true)->ActiveSelf());

  // Five upright boxes: five times the force, all the way down to the lower marker.
  pupil.Slide("Boxes", 5);
  pupil.Wait(5);
  pupil.Checkpoint("five upright");
  Reading fiveUpright = Read(pupil);
  EXPECT_NEAR(fiveUpright.blockDent, 5 * oneUpright.blockDent, 2e-3f);
  EXPECT_NEAR(fiveUpright.blockDent, kTravel, 2e-3f);
  EXPECT_TRUE(pupil.ShowsText("Force = 100 N"));
  EXPECT_TRUE(pupil.ShowsText("Stress = 10\u00A0000 Pa")) << "five figures in groups of three";

  // Three boxes laid flat again: three times the one flat box.
  pupil.Slide("Boxes", 3);
  pupil.Tap("Turn the boxes");
  pupil.Wait(5);
  pupil.Checkpoint("three flat");
  Reading threeFlat = Read(pupil);
  EXPECT_NEAR(threeFlat.blockDent, 3 * oneFlat.blockDent, 2e-3f);
  EXPECT_NEAR(threeFlat.stackDrop, 3 * kStep, 2e-3f);
  EXPECT_TRUE(pupil.ShowsText("Stress = 3000 Pa"));
}

TEST(StressOnElasticBlock, TurningTwiceRestoresEveryBoxAndTheStackEasesInSmoothly) {
  Player pupil("StressOnElasticBlock");
  pupil.Slide("Boxes", 4);
  pupil.Frames(2);
  explore::World& world = pupil.GetWorld();
  std::vector<std::pair<Vec3, Vec3>> before;
  for (int k = 1; k <= 5; ++k) {
    explore::Object* box = world.Find("Box " + std::to_string(k), true);
    before.push_back({box->LocalPosition(), box->LocalScale()});
    EXPECT_EQ(box->ActiveSelf(), k <= 4);
  }
  pupil.Tap("Turn the boxes");
  EXPECT_EQ(world.Find("Box 3")->LocalScale().y, 2);
  EXPECT_FLOAT_EQ(world.Find("Box 3")->LocalPosition().y, 5) << "box k centred at k - 0.5 upright box heights";
  pupil.Tap("Turn the boxes");
  for (int k = 1; k <= 5; ++k) {
    explore::Object* box = world.Find("Box " + std::to_string(k), true);
    EXPECT_FLOAT_EQ(box->LocalPosition().y, before[k - 1].first.y);
    EXPECT_EQ(box->LocalScale().x, before[k - 1].second.x);
  }
  // On its way the stack moves a share of the remaining distance each frame: never past its goal.
  auto* controller = world.Find("Controller")->Get<StressController>();
  float goal = controller->target.y, last = world.Find("Stack")->LocalPosition().y;
  for (int i = 0; i < 30; ++i) {
    pupil.Frames(1);
    float y = world.Find("Stack")->LocalPosition().y;
    EXPECT_LE(y, last + 1e-6f);
    EXPECT_GE(y, goal - 1e-6f);
    last = y;
  }
}

}  // namespace
}  // namespace STRESS_LAB
