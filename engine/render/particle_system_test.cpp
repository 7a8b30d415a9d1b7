/*
 * Drives emitters through bursts, steady streams, landings and placed particles, and checks the
 * particles that result. Most tests call Play, Emit or Advance directly, which needs no running
 * scene. Those about seeding and showing go through World::Frame, because the start hook seeds the
 * generator and allows replay on enabling. Exact positions can be expected because a step under a
 * steady pull is exact and the spreads are set to zero where they matter.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/scene_renderer.h"
#include "engine/scene/world.h"

namespace explore {
namespace {

// Turning playOnStart off leaves the test in charge of when emission begins, so no burst arrives
// that it did not ask for.
ParticleSystem& MakeEmitter(World& world, Vec3 at = {}) {
  Object& o = world.CreateObject("Emitter");
  o.SetPosition(at);
  auto& p = o.Add<ParticleSystem>();
  p.playOnStart = false;
  return p;
}

TEST(ParticleSystem, BurstsFollowTheirThrowUnderGravityAndDieAtTheEndOfLife) {
  World world;
  auto& jet = MakeEmitter(world, {1, 2, 0});
  jet.burst = 5;
  jet.rate = 0;
  jet.speed = 4;
  jet.angle = 0;
  jet.spread = 0;
  jet.gravity = {0, -10};
  jet.lifetime = 1;
  // Play emits the burst at once, so the particles are there before any time has passed.
  jet.Play();
  ASSERT_EQ(jet.Particles().size(), 5u);

  // Small steps keep the integration close to x = x0 + v t, y = y0 - g t² / 2.
  for (int i = 0; i < 500; ++i) jet.Advance(0.001f);
  for (const Particle& p : jet.Particles()) {
    // After 0.5 s the throw is at x = 1 + 4 * 0.5 = 3 and y = 2 - 5 * 0.25 = 0.75.
    EXPECT_NEAR(p.position.x, 1 + 4 * 0.5f, 1e-3f);
    EXPECT_NEAR(p.position.y, 2 - 0.5f * 10 * 0.25f, 1e-2f);
  }
  // One step more than the 500 that make up the second, since the summed float steps may fall just
  // short of the lifetime. A particle goes once its age reaches its life.
  for (int i = 0; i < 501; ++i) jet.Advance(0.001f);
  EXPECT_TRUE(jet.Particles().empty());
  EXPECT_TRUE(jet.Emitting());  // no duration: emits until stopped
  // Stop leaves live particles alone by default; Alive turns false here because none are left.
  jet.Stop();
  EXPECT_FALSE(jet.Alive());
}

TEST(ParticleSystem, EmitsAtItsRateForItsDurationWithinItsCap) {
  struct Case {
    float rate, duration;
    int cap;
    size_t expected;
  } cases[] = {
      {10, 0, 200, 10},  // 1 s at 10 per second, fractions carried between frames
      {10, 0.5f, 200, 5},
      {100, 0, 30, 30},
  };
  for (auto& c : cases) {
    World world;
    auto& p = MakeEmitter(world);
    p.rate = c.rate;
    p.duration = c.duration;
    p.maxParticles = c.cap;
    // Longer than the second simulated, so no particle dies and the count equals what was emitted.
    p.lifetime = 5;
    p.Play();
    // At 10 per second each step owes about a third of a particle, so one leaves roughly every
    // third step. The fraction is carried over; dropping it would emit none at all.
    for (int i = 0; i < 30; ++i) p.Advance(1.0f / 30);
    EXPECT_EQ(p.Particles().size(), c.expected) << c.rate << " " << c.duration;
    EXPECT_EQ(p.Emitting(), c.duration == 0);
  }
}

TEST(ParticleSystem, FadesAndGrowsOverLifeAndIsDrawnAsOneQuadEach) {
  World world;
  auto& p = MakeEmitter(world);
  p.startColor = Color(1, 1, 1, 1);
  p.endColor = Color(1, 1, 1, 0);
  p.startSize = 0.2f;
  p.endSize = 0.6f;
  p.speed = 0;
  p.burst = 3;
  p.rate = 0;
  p.lifetime = 2;
  p.Play();
  // Half of the two second life: alpha goes from 1 to 0.5 and size from 0.2 to 0.2 + 0.4 * 0.5 =
  // 0.4.
  p.Advance(1);
  const Particle& first = p.Particles().front();
  EXPECT_NEAR(p.ColorAt(first).a, 0.5f, 1e-4f);
  EXPECT_NEAR(p.SizeAt(first), 0.4f, 1e-4f);

  world.CreateObject("Camera").Add<Camera>();
  SceneRenderer renderer;
  DrawList list;
  renderer.Build(list);
  EXPECT_EQ(list.Indices().size(), 3u * 6);  // two triangles a particle
}

TEST(ParticleSystem, TheSameSeedGivesTheSameStream) {
  auto run = [](int seed) {
    World world;
    auto& p = MakeEmitter(world);
    p.seed = seed;
    p.spread = 90;
    p.speedSpread = 0.5f;
    p.playOnStart = true;
    // The first frame runs the start hook, which seeds the generator, so the seed must be set
    // before it. Calling Play by hand would skip the seeding.
    world.Frame(0.1f);
    p.Advance(0.5f);
    // The position is returned by value because the world and its particles end with this call.
    return p.Particles().front().position;
  };
  Vec2 a = run(7), b = run(7), c = run(8);
  EXPECT_EQ(a.x, b.x);
  EXPECT_EQ(a.y, b.y);
  EXPECT_NE(a.x, c.x);
}

TEST(ParticleSystem, AJetLandsOnTheFloorWhereTheTextbookSaysAtAnyFrameRate) {
  // Thrown level at 6 m/s from 1.25 m above the floor under g = 10: it falls for 0.5 s and lands 3 m out.
  for (float dt : {1.0f / 60, 1.0f / 25, 0.1f}) {
    World world;
    auto& jet = MakeEmitter(world, {1, 1.25f, 0});
    jet.burst = 1;
    jet.rate = 0;
    jet.speed = 6;
    jet.angle = 0;
    jet.spread = 0;
    jet.gravity = {0, -10};
    jet.lifetime = 5;
    jet.hasFloor = true;
    jet.floor = 0;
    jet.Play();
    std::vector<Vec2> landed;
    // Stops at the first landing and copies the list, since the next Advance clears it.
    for (int i = 0; i < 100 && landed.empty(); ++i) {
      jet.Advance(dt);
      landed = jet.Landings();
    }
    ASSERT_EQ(landed.size(), 1u) << dt;
    // At 1/25 s a step the fall ends inside the 13th step. After 12 steps the drop is 0.098 above
    // the floor, falling at 4.8, and the solved time of 0.02 s gives x = 1 + 6 * (0.48 + 0.02) =
    // 4.
    EXPECT_NEAR(landed[0].x, 1 + 3, 1e-3f) << dt;
    // An exact match is right here, as a landing is recorded with the floor's own height and not a
    // computed one.
    EXPECT_EQ(landed[0].y, 0);
    EXPECT_TRUE(jet.Particles().empty()) << "a landed drop ends";
    jet.Advance(dt);
    EXPECT_TRUE(jet.Landings().empty()) << "each landing is reported once";
  }
}

TEST(ParticleSystem, EmitsFromAGivenPointForASplash) {
  World world;
  auto& splash = MakeEmitter(world, {5, 5, 0});
  splash.speed = 0;
  // The point replaces the emitter's position of (5, 5). With no speed and a zero emitSize nothing
  // shifts the particles, so they can be compared exactly.
  splash.EmitAt({-2, 0.5f}, 3);
  ASSERT_EQ(splash.Particles().size(), 3u);
  for (const Particle& p : splash.Particles()) {
    EXPECT_EQ(p.position.x, -2);
    EXPECT_EQ(p.position.y, 0.5f);
  }
}

TEST(ParticleSystem, PlacedParticlesStayWhereCodePutsThemUntilPlacedAgain) {
  World world;
  auto& air = MakeEmitter(world);
  air.maxParticles = 3;
  air.startSize = air.endSize = 0.1f;
  std::vector<Vec2> points{{1, 2}, {3, 4}, {5, 6}, {7, 8}};
  air.Place(points);
  ASSERT_EQ(air.Particles().size(), 3u) << "no more than the cap";
  // Placed particles are stepped like others, but they have no velocity and an infinite life. Play
  // was never called, so Advance adds none of its own.
  for (int i = 0; i < 100; ++i) air.Advance(1);
  ASSERT_EQ(air.Particles().size(), 3u) << "placed particles never die of age";
  EXPECT_EQ(air.Particles()[2].position.x, 5);
  EXPECT_EQ(air.Particles()[2].position.y, 6);
  // An age divided by an infinite life is 0, so a placed particle keeps its start size and colour.
  EXPECT_NEAR(air.SizeAt(air.Particles()[0]), 0.1f, 1e-6f);
  air.Place(std::span(points).first(1));
  ASSERT_EQ(air.Particles().size(), 1u) << "the new points replace the old";
  EXPECT_EQ(air.Particles()[0].position.y, 2);
}

TEST(ParticleSystem, ParticlesLeaveAtTheStartRotationCodeSets) {
  World world;
  auto& smoke = MakeEmitter(world);
  smoke.rate = 0;
  smoke.startRotation = -25;
  // Emit works without Play and whatever the rate. Each particle takes its rotation as it leaves,
  // so the later change does not turn these two.
  smoke.Emit(2);
  smoke.startRotation = -50;  // a darker smoke, set between puffs
  smoke.Emit(1);
  ASSERT_EQ(smoke.Particles().size(), 3u);
  EXPECT_EQ(smoke.Particles()[0].rotation, -25);
  EXPECT_EQ(smoke.Particles()[1].rotation, -25);
  EXPECT_EQ(smoke.Particles()[2].rotation, -50);
}

TEST(ParticleSystem, AnEmitterThatPlaysOnStartPlaysAgainEachTimeItIsShown) {
  World world;
  Object& o = world.CreateObject("Pow");
  auto& pow = o.Add<ParticleSystem>();
  pow.burst = 4;
  pow.rate = 0;
  pow.lifetime = 0.2f;
  // Enabling comes before the start and must not play by itself yet, or there would be eight
  // particles and not four.
  world.Frame(1 / 60.0f);
  EXPECT_EQ(pow.Particles().size(), 4u) << "its start plays it once";
  // Twenty frames last a third of a second, past the 0.2 s lifetime.
  for (int i = 0; i < 20; ++i) world.Frame(1 / 60.0f);
  EXPECT_TRUE(pow.Particles().empty());
  o.SetActive(false);
  EXPECT_FALSE(pow.Emitting());
  // Enabling replays the burst at once, with no frame in between, because the emitter has already
  // started.
  o.SetActive(true);
  EXPECT_EQ(pow.Particles().size(), 4u) << "shown again, it bursts again";
  o.SetActive(false);
  EXPECT_TRUE(pow.Particles().empty()) << "hiding clears what was out";

  auto& quiet = MakeEmitter(world);  // not marked to play
  // Lets the emitter start first, so that it stays quiet because of playOnStart and not for want
  // of a start.
  world.Frame(1 / 60.0f);
  quiet.Owner().SetActive(false);
  quiet.Owner().SetActive(true);
  EXPECT_FALSE(quiet.Emitting());
}

}  // namespace
}  // namespace explore
