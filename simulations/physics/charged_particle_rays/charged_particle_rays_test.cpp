// A pupil's play-through of the rays lab: the beam's bend is checked against the force on a moving charge worked
// out by hand (F = qE, F = qv x B with the beam running to the right), then the shadow and the paddle wheel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/scene/world.h"
#include "simulations/physics/charged_particle_rays/rays.h"
#include "tools/play/player.h"

namespace ChargeInMagneticField {
namespace {

using explore::Player;

constexpr float kBeamY = -0.55f;  // the beam's axis, in the middle of the stage's height
constexpr float kObjectX = 2.0f;

SubatomicParticlesManager& Lab(Player& p) { return *p.GetWorld().Find("Lab")->Get<SubatomicParticlesManager>(); }
std::string TurnsToward(Player& p) { return Lab(p).midTrigger->turnPoint->Name(); }
bool Marked(Player& p, const char* control) { return p.GetWorld().Find(control)->Child(0).ActiveSelf(); }

// Particles that have passed the middle of the tube, by where they are heading.
int Heading(Player& p, const char* place) {
  int n = 0;
  explore::Vec3 goal = p.GetWorld().Find(place)->Position();
  for (auto* particle : p.GetWorld().FindAll<Particles>())
    if (particle->Owner().Position().x > 0 && particle->target == goal) ++n;
  return n;
}

TEST(ChargedParticleRays, PlatesAndPolesBendCathodeAndPositiveRaysOppositeWays) {
  Player pupil("ChargedParticleRays");
  EXPECT_TRUE(Marked(pupil, "Rays/Cathode")) << "cathode rays at the start";
  EXPECT_EQ(TurnsToward(pupil), "Screen middle");
  pupil.Wait(3);
  EXPECT_GT(Heading(pupil, "Screen middle"), 3) << "with no experiment the beam runs straight";
  // Rows that do not apply yet are dimmed; picking the plates brings their faces to full strength.
  auto alpha = [&](const char* row) { return pupil.GetWorld().Find(row)->Get<explore::CanvasGroup>()->alpha; };
  EXPECT_EQ(alpha("Plates choice"), kUnusedAlpha);
  EXPECT_EQ(alpha("Poles choice"), kUnusedAlpha);
  EXPECT_EQ(alpha("Objects"), kUnusedAlpha);
  pupil.Checkpoint("start");

  struct Step {
    const char* tap;
    const char* turn;
    const char* why;
  } steps[] = {
      {"Plates", "Screen middle", "no plates face either way until the pupil picks"},
      // + plate on top: E points down, F = -eE lifts electrons toward the + plate.
      {"+ on top", "Screen top", "electrons are drawn to the positive plate"},
      {"− on top", "Screen bottom", "reversed plates reverse the bend"},
      {"Positive", "Screen top", "positive ions bend the other way from electrons"},
      {"Magnet", "Screen middle", "the beam stays straight until the poles are placed"},
      // N behind, S in front: B out of the screen. F = qv x B: for +q, x cross z = -y, down.
      // And far heavier than electrons, positive rays turn on a much larger circle: only a little.
      {"N behind", "Screen a little low", "B out of the screen pushes positive rays down"},
      {"Cathode", "Screen top", "and electrons up"},
      {"S behind", "Screen bottom", "B into the screen pushes electrons down"},
      {"Neutral", "Screen middle", "neutral rays are not deflected"},
  };
  for (auto& s : steps) {
    pupil.Tap(s.tap);
    pupil.Frames(1);
    EXPECT_EQ(TurnsToward(pupil), s.turn) << "after " << s.tap << ": " << s.why;
    if (std::string(s.tap) == "+ on top") {
      EXPECT_TRUE(pupil.GetWorld().Find("Plates NP"));
      EXPECT_TRUE(Marked(pupil, "Plates choice/Positive on top"));
      EXPECT_EQ(alpha("Plates choice"), 1);
      EXPECT_EQ(alpha("Poles choice"), kUnusedAlpha);
      pupil.Wait(3.5f);
      EXPECT_GT(Heading(pupil, "Screen top"), 3) << "the beam on screen bends up";
      // Between the plates (x from -1.5 to 2.5) a steady force across the beam bends it into a parabola,
      // y = c x² from the plates' edge; beyond them it runs straight along the tangent to the screen's top place,
      // 0.85 above the axis at x = 6.1: c × 4² + 2 c × 4 × 3.6 = 0.85, so c = 0.85 / 44.8.
      constexpr float c = 0.85f / 44.8f, edge = -1.5f;
      int between = 0;
      for (auto* p : pupil.GetWorld().FindAll<Particles>()) {
        explore::Vec3 at = p->Owner().Position();
        if (at.x > edge + 0.3f && at.x < 2.5f) {
          ++between;
          EXPECT_NEAR(at.y - kBeamY, c * (at.x - edge) * (at.x - edge), 0.01f) << at.x;
        }
        if (at.x > 4) {
          EXPECT_GT(at.y, kBeamY + 0.3f);
        }
      }
      EXPECT_GT(between, 3) << "particles curving between the plates";
      pupil.Checkpoint("plates");
    }
    if (std::string(s.tap) == "Magnet") {
      EXPECT_FALSE(pupil.GetWorld().Find("Plates PN")) << "a new experiment clears the plates";
      EXPECT_FALSE(pupil.GetWorld().Find("Poles SN")) << "and places no poles of its own";
      EXPECT_FALSE(Marked(pupil, "Poles choice/N behind"));
      EXPECT_TRUE(Marked(pupil, "Experiment 1/Poles"));
      EXPECT_FALSE(Marked(pupil, "Experiment 1/Plates"));
      pupil.Wait(3.5f);
      EXPECT_GT(Heading(pupil, "Screen middle"), 3) << "the beam runs straight";
      EXPECT_EQ(Heading(pupil, "Screen bottom"), 0);
    }
    if (std::string(s.tap) == "Positive") {
      // Positive rays are made in the gas and pass through the hole of the cathode, so the holed disc is the
      // cathode and the rays start there, not at the solid disc at the end.
      EXPECT_TRUE(pupil.GetWorld().Find("Positive ray electrodes"));
      EXPECT_FALSE(pupil.GetWorld().Find("Cathode ray electrodes"));
      auto* source = pupil.GetWorld().Find("Positive rays");
      auto* holed = pupil.GetWorld().Find("Positive ray electrodes/Holed electrode");
      EXPECT_NEAR(source->Position().x, holed->Position().x, 0.01f);
    }
    if (std::string(s.tap) == "Cathode") {
      // The positive rays go with their switch: none is left in flight to take the electrons' turn up.
      int protons = 0;
      for (auto* p : pupil.GetWorld().FindAll<Particles>())
        if (p->isStartMove && p->Owner().Name().find("Proton") != std::string::npos) ++protons;
      EXPECT_EQ(protons, 0);
      EXPECT_TRUE(pupil.GetWorld().Find("Cathode ray electrodes")) << "cathode rays leave the solid cathode";
      EXPECT_LT(pupil.GetWorld().Find("Cathode rays")->Position().x,
                pupil.GetWorld().Find("Cathode ray electrodes/Holed electrode")->Position().x);
    }
    if (std::string(s.tap) == "N behind") {
      EXPECT_TRUE(pupil.GetWorld().Find("Poles SN"));
      pupil.Wait(3.5f);
      pupil.Checkpoint("poles");
    }
  }
  EXPECT_FALSE(pupil.GetWorld().Find("Start")) << "neutral rays are not steered";
  EXPECT_TRUE(pupil.GetWorld().Find("Neutral rays"));
  EXPECT_FALSE(pupil.GetWorld().Find("Cathode rays"));
  pupil.Wait(3.5f);
  EXPECT_GT(Heading(pupil, "Screen middle"), 3);
  EXPECT_EQ(Heading(pupil, "Screen bottom"), 0);
}

// At 4:3 the world is drawn smallest while the names keep their size: each ray's electrode names, with the magnet's or
// the plates' field name, still stand clear of each other and of the supply's leads, whichever way the field faces.
TEST(ChargedParticleRays, TheNamesStandClearAtFourByThree) {
  Player pupil("ChargedParticleRays");
  pupil.SetScreenSize(960, 720);
  pupil.Frames(2);
  pupil.Checkpoint("start at 4:3");
  struct Step {
    const char* tap;
    const char* checkpoint;
  } steps[] = {
      {"Positive", nullptr},
      {"Magnet", nullptr},
      {"S behind", "positive rays, field into the screen, at 4:3"},
      {"N behind", "positive rays, field out of the screen, at 4:3"},
      {"Plates", nullptr},
      {"+ on top", "positive rays, field down, at 4:3"},
      {"− on top", "positive rays, field up, at 4:3"},
      {"Cathode", "cathode rays, field up, at 4:3"},
      {"Magnet", nullptr},
      {"S behind", "cathode rays, field into the screen, at 4:3"},
  };
  for (auto& s : steps) {
    pupil.Tap(s.tap);
    pupil.Wait(0.5f);
    if (s.checkpoint) pupil.Checkpoint(s.checkpoint);
  }
}

TEST(ChargedParticleRays, AnObjectCastsAShadowAndTheBeamTurnsAWheel) {
  Player pupil("ChargedParticleRays");
  pupil.Tap("Box button");
  pupil.Frames(1);
  EXPECT_FALSE(pupil.GetWorld().Find("Box")) << "objects wait for the shadow experiment";

  pupil.Tap("Shadow");
  pupil.Tap("Football button");
  pupil.Frames(1);
  EXPECT_TRUE(pupil.GetWorld().Find("Football"));
  EXPECT_TRUE(pupil.GetWorld().Find("Football shadow"));
  pupil.Tap("Box button");
  pupil.Frames(1);
  EXPECT_FALSE(pupil.GetWorld().Find("Football"));
  EXPECT_TRUE(pupil.GetWorld().Find("Box"));
  EXPECT_TRUE(pupil.GetWorld().Find("Box shadow"));
  EXPECT_TRUE(Marked(pupil, "Objects/Box button")) << "the chosen object's button shows it is chosen";
  EXPECT_FALSE(Marked(pupil, "Objects/Football button"));
  pupil.Wait(4);
  for (auto* p : pupil.GetWorld().FindAll<Particles>())
    EXPECT_LT(p->Owner().Position().x, kObjectX) << "the object stops the beam: rays travel in straight lines";
  pupil.Checkpoint("shadow");
  pupil.Tap("Shadow");
  pupil.Frames(1);
  EXPECT_TRUE(pupil.GetWorld().Find("Box")) << "picking the shadow experiment again keeps the object";

  pupil.Tap("Wheel");
  pupil.Frames(1);
  EXPECT_FALSE(pupil.GetWorld().Find("Box"));
  EXPECT_FALSE(Marked(pupil, "Objects/Box button")) << "no object in the beam, none chosen";
  Object* wheel = pupil.GetWorld().Find("Paddle wheel/Wheel");
  ASSERT_TRUE(wheel);
  float before = wheel->LocalEuler().z;
  float x = wheel->Position().x;
  float rails = pupil.GetWorld().Find("Paddle wheel/Rails")->Position().x;
  pupil.Wait(0.5f);
  float turned = std::fmod(before - wheel->LocalEuler().z + 360, 360);
  EXPECT_NEAR(turned, 75, 1) << "the beam turns the wheel clockwise, pushing its upper paddles on";
  // Rolling without slipping on an axle of radius 0.08: 75° is 1.309 rad, so 0.105 along the rails.
  EXPECT_NEAR(wheel->Position().x - x, 1.309f * 0.08f, 0.005f) << "it rolls away from the cathode";
  EXPECT_FLOAT_EQ(pupil.GetWorld().Find("Paddle wheel/Rails")->Position().x, rails) << "on rails that stay put";
  EXPECT_TRUE(Marked(pupil, "Experiment 2/Wheel"));
  EXPECT_FALSE(Marked(pupil, "Experiment 2/Shadow"));
  pupil.Checkpoint("wheel");
}

}  // namespace
}  // namespace ChargeInMagneticField
