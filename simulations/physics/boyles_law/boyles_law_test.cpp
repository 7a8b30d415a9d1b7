// A pupil's play-through of the Boyle's-law lab: the piston pushed to two volumes, the gauge read against p = k / V.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/world.h"
#include "simulations/physics/boyles_law/gas.h"
#include "tools/play/player.h"

namespace BoylesLaw {
namespace {

using explore::Player;
using explore::Vec3;

// From the scene: the apparatus's place and units, the cylinder's closed end and the volume scale's litre.
constexpr float kOriginX = -7.25f;
constexpr float kOriginY = -1.1f;
constexpr float kUnit = 0.019f;
constexpr float kClosedEnd = 57;
constexpr float kLitre = 187.33f;
constexpr float kGripX = 277;           // the handle's grip, from the handle
constexpr float kBoyleConstant = 2.1f;  // 1 atm at 2.1 L

float HandleX(Player& p) { return p.GetWorld().Find("Handle")->LocalPosition().x; }
float Volume(float handleX) { return (handleX - kClosedEnd) / kLitre; }  // as the scale's marks read it
float Gauge(Player& p) {
  float z = p.GetWorld().Find("Needle")->LocalEuler().z;
  return DialReading(z > 180 ? z - 360 : z);
}

// A world point as a pointer target, in pixels from the top left.
std::string Pixel(Player& p, float x, float y) { return p.TargetAt({x, y, 0}); }
std::string HandleAt(Player& p, float handleX) { return Pixel(p, kOriginX + (handleX + kGripX) * kUnit, kOriginY); }

TEST(BoylesLaw, PressureTimesVolumeStaysTheSameOnTheGauge) {
  Player pupil("BoylesLaw");
  pupil.Wait(0.5f);
  pupil.Checkpoint("start");
  EXPECT_EQ(HandleX(pupil), 450);
  EXPECT_NEAR(Gauge(pupil), 1.0f, 0.02f) << "2.1 L at 1 atm";
  EXPECT_TRUE(pupil.ShowsText("p = 1.00 atm"));
  EXPECT_TRUE(pupil.ShowsText("V = 2.10 L"));
  EXPECT_TRUE(pupil.ShowsText("p × V = 2.1 atm·L"));

  // Worked by hand: p = 2.1 / V, so 1.05 L reads 2 atm and 0.7 L reads 3 atm.
  pupil.Press(HandleAt(pupil, 450));
  for (float litres : {1.05f, 0.7f}) {
    float target = kClosedEnd + litres * kLitre;
    pupil.Move(HandleAt(pupil, target));
    pupil.Wait(3);  // held still while the needle settles
    float v = Volume(HandleX(pupil));
    EXPECT_NEAR(v, litres, 0.01f) << "the piston follows the finger";
    EXPECT_NEAR(Gauge(pupil), kBoyleConstant / litres, 0.05f) << "at " << litres << " L";
    EXPECT_NEAR(Gauge(pupil) * v, kBoyleConstant, 0.1f);
    if (litres < 1) pupil.Checkpoint("pushed");
  }
  EXPECT_TRUE(pupil.ShowsText("p = 3.00 atm")) << "0.7 L: 2.1 / 0.7 = 3";
  EXPECT_TRUE(pupil.ShowsText("V = 0.70 L"));
  EXPECT_TRUE(pupil.ShowsText("p × V = 2.1 atm·L"));

  // Pushed past the gas's end the piston stops where the gas stops following it.
  pupil.Move(HandleAt(pupil, 100));
  pupil.Frames(2);
  EXPECT_EQ(HandleX(pupil), kHandleMin);

  pupil.Release();
  pupil.Wait(0.5f);
  EXPECT_GT(HandleX(pupil), kHandleMin) << "sliding back";
  EXPECT_LT(HandleX(pupil), 450);
  pupil.Wait(1);
  EXPECT_EQ(HandleX(pupil), 450) << "home after a second";
  pupil.Wait(2);
  EXPECT_NEAR(Gauge(pupil), 1.0f, 0.02f);
  pupil.Checkpoint("back");
}

// While the handle slides home the gauge reads the gas as it is in that frame, not as it was a moment before.
TEST(BoylesLaw, TheGaugeKeepsUpWithThePistonAsItSlidesBack) {
  Player pupil("BoylesLaw");
  pupil.Press(HandleAt(pupil, 450));
  pupil.Move(HandleAt(pupil, kHandleMin));
  pupil.Wait(1);
  pupil.Release();
  int frames = 0;
  while (HandleX(pupil) < 450 && frames < 120) {
    pupil.Frames(1);
    ++frames;
    float x = HandleX(pupil);
    if (auto angle = NeedleTarget(x)) {
      EXPECT_NEAR(Gauge(pupil), DialReading(*angle), 1e-4f) << "x = " << x;
    }
  }
  EXPECT_GT(frames, 30) << "the return takes about a second";
}

TEST(BoylesLaw, MoleculesStayInTheGasAndTheScaleCanBeHidden) {
  Player pupil("BoylesLaw");
  auto molecules = pupil.GetWorld().Find("Molecules");
  ASSERT_TRUE(molecules);
  Vec3 first = molecules->Child(0).Position();
  pupil.Press(HandleAt(pupil, 450));
  pupil.Move(HandleAt(pupil, 200));
  pupil.Wait(4);
  EXPECT_NE(molecules->Child(0).Position().x, first.x) << "molecules keep moving";
  float face = kOriginX + HandleX(pupil) * kUnit;
  for (const auto& m : molecules->Children()) {
    Vec3 p = m->Position();
    EXPECT_GT(p.x, kOriginX + kClosedEnd * kUnit - 0.05f) << m->Name();
    EXPECT_LT(p.x, face + 0.05f) << m->Name() << " is behind the piston";
    EXPECT_LT(std::fabs(p.y - kOriginY), 90 * kUnit + 0.05f) << m->Name();
  }
  pupil.Release();

  EXPECT_TRUE(pupil.ShowsText("0.6"));
  explore::Object* scale = pupil.GetWorld().Find("Volume scale");
  ASSERT_TRUE(scale);
  pupil.Tap("Show scale");
  pupil.Frames(2);
  EXPECT_FALSE(scale->Active());
  EXPECT_FALSE(pupil.ShowsText("0.6")) << "its numbers go with it";
  pupil.Tap("Show scale");
  pupil.Frames(2);
  EXPECT_TRUE(pupil.ShowsText("0.6"));
}

}  // namespace
}  // namespace BoylesLaw
