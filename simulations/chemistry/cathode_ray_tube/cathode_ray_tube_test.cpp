// A pupil's play-through of the discharge tube: each bend is checked against the force on the ray's particles worked
// out by hand (F = qE, F = qv × B, the rays running to the right), then the shadow and the paddle wheel.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "simulations/chemistry/cathode_ray_tube/rules.h"
#include "simulations/chemistry/cathode_ray_tube/tube.h"
#include "tools/play/player.h"

namespace CathodeRayTube {
namespace {

using explore::Player;
using ::testing::HasSubstr;

constexpr float kBeamY = 0.4f;
constexpr float kFieldStart = -2.15f, kFieldEnd = 5.07f, kScreenX = 5.25f;
constexpr float kObjectX = 1.7f;

SubatomicParticlesManager& Lab(Player& p) { return *p.GetWorld().Find("Lab")->Get<SubatomicParticlesManager>(); }
std::string TurnsToward(Player& p) { return Lab(p).midTrigger->turnPoint->Name(); }
bool Marked(Player& p, const char* button) { return p.GetWorld().Find(button)->Child(0).ActiveSelf(); }
std::string Finding(Player& p) { return p.GetWorld().Find("Finding")->Get<explore::Label>()->Text(); }
bool Shown(Player& p, const char* name) {
  explore::Object* o = p.GetWorld().Find(name);
  return o && o->Active();
}

// The screen glows where the rays strike it, and only there: on its edge at the place's height, and on its face
// seen from the end, half as far from the middle as the place is from the axis.
const char* const kPlaces[] = {"Screen top", "Screen middle", "Screen bottom", "Screen a little high",
                               "Screen a little low"};
void ExpectGlowAt(Player& p, const std::string& place) {
  for (const char* other : kPlaces) {
    bool lit = place == other;
    std::string spot = std::string("Screen face/") + other + " spot";
    EXPECT_EQ(Shown(p, (std::string(other) + "/Glow").c_str()), lit) << other << " while the rays reach " << place;
    EXPECT_EQ(Shown(p, spot.c_str()), lit) << other << " while the rays reach " << place;
    if (!lit) continue;
    float rise = p.GetWorld().Find(other)->Position().y - kBeamY;
    EXPECT_NEAR(p.GetWorld().Find((std::string(other) + "/Glow").c_str())->Position().y, kBeamY + rise, 1e-4f);
    EXPECT_NEAR(p.GetWorld().Find(spot.c_str())->LocalPosition().y, rise * 0.5f, 1e-4f) << other;
  }
  EXPECT_FALSE(Shown(p, "Lit screen"));
}

// Particles past the middle of the tube that are on their way to a place: heading for it or for a point of its path.
int Heading(Player& p, const char* place) {
  explore::Object* goal = p.GetWorld().Find(place);
  std::vector<explore::Vec3> way = {goal->Position()};
  for (auto& child : goal->Children())
    if (child->Name() == "Path")
      for (auto& point : child->Children()) way.push_back(point->Position());
  int n = 0;
  for (auto* particle : p.GetWorld().FindAll<Particles>())
    if (particle->Owner().Position().x > 0 && std::find(way.begin(), way.end(), particle->target) != way.end()) ++n;
  return n;
}

// Every particle between the plates or poles lies on the beam's curve to the screen `rise` above the axis.
void ExpectOnTheCurve(Player& p, float rise) {
  int between = 0;
  for (auto* particle : p.GetWorld().FindAll<Particles>()) {
    explore::Vec3 at = particle->Owner().Position();
    if (at.x < kFieldStart + 0.3f || at.x > kScreenX - 0.3f) continue;
    ++between;
    EXPECT_NEAR(at.y - kBeamY, BeamRise(at.x, kFieldStart, kFieldEnd, kScreenX, rise), 0.02f) << at.x;
  }
  EXPECT_GT(between, 3) << "particles on their way to the screen";
}

TEST(CathodeRayTube, ThePlatesAndTheMagnetBendEachRayAsItsChargeSays) {
  Player pupil("CathodeRayTube");
  // The lab opens on the magnet, S in front and N behind: B points out of the screen. For an electron moving to the
  // right, v × B = x × z = −y, and q = −e turns it round: up.
  EXPECT_TRUE(Marked(pupil, "Rays/Cathode"));
  EXPECT_TRUE(Marked(pupil, "Fields/Magnet"));
  EXPECT_TRUE(Marked(pupil, "Poles choice/S in front"));
  EXPECT_TRUE(pupil.GetWorld().Find("Poles SN"));
  EXPECT_EQ(TurnsToward(pupil), "Screen top");
  EXPECT_FALSE(Shown(pupil, "Screen top/Glow")) << "the screen is dark until the rays get there";
  pupil.Wait(3.5f);
  EXPECT_GT(Heading(pupil, "Screen top"), 3);
  ExpectOnTheCurve(pupil, 0.85f);
  EXPECT_THAT(Finding(pupil), HasSubstr("negatively charged"));
  ExpectGlowAt(pupil, "Screen top");
  EXPECT_TRUE(Shown(pupil, "Poles choice")) << "the card shows the set-up in use";
  EXPECT_FALSE(Shown(pupil, "Objects")) << "and not the objects of the shadow experiment";
  pupil.Checkpoint("start");

  struct Step {
    const char* tap;
    const char* turn;
    const char* why;
  } steps[] = {
      // N in front: B into the screen; x × (−z) = +y, and −e makes it down.
      {"N in front", "Screen bottom", "reversed poles bend electrons down"},
      // +e: up, and hydrogen ions are 1836 times heavier than electrons: a much wider circle.
      {"Positive", "Screen a little high", "positive rays bend the other way, and less"},
      // The plates come with the positive plate on top: E points down and F = +eE pushes ions down.
      {"Plates", "Screen bottom", "positive ions are pushed toward the negative plate"},
      {"− on top", "Screen top", "and up when the plates turn over"},
      {"Cathode", "Screen bottom", "electrons are drawn to the positive plate, now below"},
      {"S in front", "Screen bottom", "magnet poles do nothing in the plates experiment"},
      {"Plates", "Screen bottom", "choosing the plates again leaves them as they are"},
      {"+ on top", "Screen top", "electrons rise toward the positive plate"},
      {"Neutral", "Screen middle", "no charge, no force"},
  };
  for (const Step& s : steps) {
    // In the plates experiment the poles' row is not shown: the handler itself must ignore a pick of the poles.
    if (std::string(s.tap) == "S in front" && Lab(pupil).isElectricRays) {
      EXPECT_FALSE(pupil.GetWorld().Find("Poles choice"));
      Lab(pupil).Toggle_SN(true);
    } else {
      pupil.Tap(s.tap);
    }
    pupil.Frames(1);
    EXPECT_EQ(TurnsToward(pupil), s.turn) << "after " << s.tap << ": " << s.why;
    if (std::string(s.tap) == "N in front") {
      EXPECT_TRUE(pupil.GetWorld().Find("Poles NS"));
      EXPECT_FALSE(pupil.GetWorld().Find("Poles SN"));
      pupil.Wait(3.5f);
      ExpectOnTheCurve(pupil, -0.85f);
      pupil.Checkpoint("poles");
    }
    if (std::string(s.tap) == "Positive") {
      // The old ray's electrons leave with it: none is left in flight to take the ions' turn.
      for (auto* p : pupil.GetWorld().FindAll<Particles>())
        EXPECT_EQ(p->Owner().Name().find("Electron"), std::string::npos);
      EXPECT_LT(std::abs(pupil.GetWorld().Find("Positive rays/Spawn 2")->Position().x + 3.46f), 0.01f)
          << "positive rays come through the hole of the cathode";
      pupil.Wait(3.5f);
      ExpectOnTheCurve(pupil, 0.55f);
      EXPECT_THAT(Finding(pupil), HasSubstr("heavier"));
    }
    if (std::string(s.tap) == "− on top") {
      EXPECT_TRUE(Marked(pupil, "Plates choice/Negative on top"));
      EXPECT_FALSE(Marked(pupil, "Plates choice/Positive on top"));
      EXPECT_THAT(Finding(pupil), HasSubstr("positively charged"));
    }
    if (std::string(s.tap) == "+ on top") {
      EXPECT_TRUE(pupil.GetWorld().Find("Plates NP"));
      pupil.Wait(3.5f);
      EXPECT_GT(Heading(pupil, "Screen top"), 3);
      ExpectOnTheCurve(pupil, 0.85f);
      pupil.Checkpoint("plates");
    }
    // The rays already past the middle land where they were heading; then the screen glows where the new ones land.
    pupil.Wait(3);
    ExpectGlowAt(pupil, s.turn);
  }
  EXPECT_FALSE(pupil.GetWorld().Find("Start")) << "neutral rays are not gathered";
  pupil.Wait(3.5f);
  EXPECT_GT(Heading(pupil, "Screen middle"), 3);
  EXPECT_EQ(Heading(pupil, "Screen top"), 0);
  EXPECT_THAT(Finding(pupil), HasSubstr("no charge"));
  pupil.Checkpoint("neutral");
}

TEST(CathodeRayTube, AnObjectCastsASharpShadowAndTheRaysTurnAWheel) {
  Player pupil("CathodeRayTube");
  EXPECT_FALSE(Shown(pupil, "Objects")) << "objects wait for the shadow experiment";
  Lab(pupil).Box(true);
  pupil.Frames(1);
  EXPECT_FALSE(pupil.GetWorld().Find("Box")) << "and the handler itself ignores a pick of one";

  pupil.Tap("Shadow");
  pupil.Frames(1);
  EXPECT_TRUE(pupil.GetWorld().Find("Star")) << "the shadow experiment starts with the star";
  EXPECT_TRUE(pupil.GetWorld().Find("Star shadow"));
  // The screen glows round the shadow, and seen face on the shadow has the star's outline.
  EXPECT_TRUE(Shown(pupil, "Lit screen"));
  EXPECT_TRUE(Shown(pupil, "Screen face/Lit"));
  EXPECT_TRUE(Shown(pupil, "Star shadow/Face on"));
  pupil.Wait(3);
  for (const char* place : kPlaces) EXPECT_FALSE(Shown(pupil, (std::string(place) + "/Glow").c_str())) << place;
  EXPECT_FALSE(Shown(pupil, "Set-up")) << "no plates or poles in this experiment";
  EXPECT_FALSE(Shown(pupil, "Set-up caption"));
  EXPECT_FALSE(pupil.GetWorld().Find("Poles SN"));
  EXPECT_EQ(TurnsToward(pupil), "Screen middle");
  pupil.Tap("Football button");
  pupil.Frames(1);
  EXPECT_FALSE(pupil.GetWorld().Find("Star"));
  EXPECT_TRUE(pupil.GetWorld().Find("Football"));
  EXPECT_TRUE(pupil.GetWorld().Find("Football shadow"));
  EXPECT_TRUE(Marked(pupil, "Objects/Football button"));
  EXPECT_FALSE(Marked(pupil, "Objects/Star button"));
  pupil.Wait(4);
  for (auto* p : pupil.GetWorld().FindAll<Particles>())
    EXPECT_LT(p->Owner().Position().x, kObjectX) << "the object stops the rays: they travel in straight lines";
  EXPECT_THAT(Finding(pupil), HasSubstr("straight lines"));
  pupil.Checkpoint("shadow");

  pupil.Tap("Wheel");
  pupil.Frames(1);
  EXPECT_FALSE(pupil.GetWorld().Find("Football"));
  EXPECT_FALSE(pupil.GetWorld().Find("Football shadow"));
  EXPECT_FALSE(Shown(pupil, "Football shadow/Face on"));
  EXPECT_FALSE(Shown(pupil, "Objects"));
  EXPECT_FALSE(Shown(pupil, "Lit screen")) << "the wheel stops the rays: the screen is dark";
  explore::Object* wheel = pupil.GetWorld().Find("Paddle wheel/Wheel");
  ASSERT_TRUE(wheel);
  float before = wheel->LocalEuler().z, x = wheel->Position().x;
  pupil.Wait(0.5f);
  float turned = std::fmod(before - wheel->LocalEuler().z + 360, 360);
  EXPECT_NEAR(turned, 75, 1) << "150° a second, clockwise: the rays push the upper paddles on";
  // Rolling without slipping on an axle of radius 0.08: 75° is 1.309 rad, so 0.105 along the rails.
  EXPECT_NEAR(wheel->Position().x - x, 1.309f * 0.08f, 0.005f) << "it rolls away from the cathode";
  EXPECT_THAT(Finding(pupil), HasSubstr("momentum"));
  pupil.Checkpoint("wheel");
  pupil.Tap("Positive");
  pupil.Wait(2);
  pupil.Checkpoint("wheel positive");
}

}  // namespace
}  // namespace CathodeRayTube
