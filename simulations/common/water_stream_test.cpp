/*
 * Runs a level jet 1.25 above a floor in a small world and follows it from no stream, through
 * flowing and landing, to stopped and cleared. The steps build on one another: the stop is tested
 * while drops are still in the air.
 */
#include "simulations/common/water_stream.h"

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace explore {
namespace {

TEST(WaterStream, SizeZeroStopsTheStreamAndDropsSplashWhereTheyLand) {
  World world;
  Object& spout = world.CreateObject("Spout");
  spout.SetPosition({0, 1.25f, 0});
  auto& drops = spout.Add<ParticleSystem>();
  drops.angle = 0;
  drops.spread = 0;
  drops.gravity = {0, -10};
  drops.rate = 60;
  drops.lifetime = 5;
  drops.hasFloor = true;
  drops.floor = 0;
  auto& splash = world.CreateObject("Splash").Add<ParticleSystem>();
  // Neither playing at start nor having a rate, this system gets its particles from the stream's
  // landings.
  splash.playOnStart = false;
  splash.rate = 0;
  splash.speed = 0;
  auto& stream = spout.Add<WaterStream>();
  stream.drops = Ref<ParticleSystem>(&drops);
  stream.splash = Ref<ParticleSystem>(&splash);
  stream.minSize = 0.05f;
  stream.sizePerDrop = 1;
  stream.maxSize = 0.12f;
  world.Frame(1.0f / 60);
  EXPECT_FALSE(drops.Emitting()) << "no stream until the lab gives it a size";

  stream.SetDropSpeed(6);
  stream.SetDropSize(0.04f);
  EXPECT_TRUE(stream.Flowing());
  EXPECT_TRUE(drops.Emitting());
  // 0.05 + 0.04 × 1 = 0.09; a size of 1 would give 1.05 and is held at 0.12.
  EXPECT_FLOAT_EQ(drops.startSize, 0.09f);
  EXPECT_FLOAT_EQ(stream.DrawnSize(1), 0.12f) << "a drawn drop has a largest size";
  EXPECT_EQ(drops.speed, 6);
  for (int i = 0; i < 40; ++i) world.Frame(1.0f / 60);  // the first drops fall 1.25 m in 0.5 s
  ASSERT_FALSE(splash.Particles().empty()) << "drops that land splash";
  // A drop flies level at 6 for the 0.5 s of its fall, so it lands at 6 × 0.5 = 3.
  EXPECT_NEAR(splash.Particles().front().position.x, 3, 1e-3f);

  stream.SetDropSize(0);
  EXPECT_FALSE(drops.Emitting());
  EXPECT_FALSE(drops.Particles().empty()) << "the drops already out fall on";
  stream.Restore();
  EXPECT_TRUE(drops.Particles().empty());
  EXPECT_TRUE(splash.Particles().empty());
}

}  // namespace
}  // namespace explore
