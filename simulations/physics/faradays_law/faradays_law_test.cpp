// A pupil's play-through of the Faraday's-law lab, through the real shell road and pointer input.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "simulations/common/field_lines.h"
#include "simulations/physics/faradays_law/coil.h"
#include "simulations/physics/faradays_law/induction.h"
#include "tools/play/player.h"

namespace FaradaysLaw {
namespace {

using explore::Player;

constexpr float kCoilX = 3.5f;  // the coil's measuring point, from the scene
constexpr float kCoilY = 0.5f;
constexpr float kPoleOffset = 1.0f;  // the magnet's S pole sits this far right of its centre

ChargeController& Pole(Player& p, const char* name) { return *p.GetWorld().Find(name)->Get<ChargeController>(); }
float MagnetX(Player& p) { return p.GetWorld().Find("Magnet")->Position().x; }
float NeedleAngle(Player& p) {
  float z = p.GetWorld().Find("Needle")->LocalEuler().z;
  return z > 180 ? z - 360 : z;
}

// Which way the current markers run down the coil's first lead (at x = 2.2, below the coil): +1 up, -1 down, 0 if no
// marker moves there. Each marker is followed over a few frames.
int LeadFlow(Player& p) {
  auto onLead = [](explore::Vec3 at) { return std::fabs(at.x - 2.2f) < 0.05f && at.y > -3.3f && at.y < -0.6f; };
  std::vector<std::pair<explore::Object*, float>> before;
  for (auto* s : p.GetWorld().FindAll<explore::SpriteRenderer>()) {
    explore::Object& o = s->Owner();
    if (o.Name() == "Marker" && o.Active() && onLead(o.Position())) before.push_back({&o, o.Position().y});
  }
  p.Frames(6);
  float up = 0;
  for (auto& [o, y] : before)
    if (onLead(o->Position())) up += o->Position().y - y;
  return up > 0 ? 1 : up < 0 ? -1 : 0;
}

// Runs until the magnet's next approach brings it within `distance` of the coil: first it must be on its way out.
void WaitForApproach(Player& p, float distance) {
  auto* m = p.GetWorld().Find("Magnet")->Get<MovementController>();
  for (int i = 0; i < 600 && m->dir == Direction::right; ++i) p.Frames(1);
  for (int i = 0; i < 600; ++i) {
    if (m->dir == Direction::right && kCoilX - (MagnetX(p) + kPoleOffset) < distance) return;
    p.Frames(1);
  }
  FAIL() << "the magnet never came close";
}

TEST(FaradaysLaw, InducedPolesAndNeedleFollowTheFormulaAndLenzsLaw) {
  Player pupil("FaradaysLaw");
  pupil.Checkpoint("start");
  auto texts = pupil.Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "30 cm/s"), texts.end()) << "12 steps of 2.5 cm/s";

  pupil.Slide("Speed", 10);  // 5 units a second: the needle has time to follow
  WaitForApproach(pupil, 4.5f);
  pupil.Wait(0.15f);

  // Worked by hand: pole strength 1 at distance d gives I = 10000 / d; the coil's far end takes c, its near end -c.
  float sx = MagnetX(pupil) + kPoleOffset;
  float d = std::hypot(kCoilX - sx, 0.0f);
  float c = (10000 / d - 1415) / 1847 * 3;
  ASSERT_GT(c, 1) << "close enough to induce";
  EXPECT_NEAR(Pole(pupil, "Coil right").Charge, c, 0.05f);
  EXPECT_NEAR(Pole(pupil, "Coil left").Charge, -c, 0.05f) << "the near face repels the approaching S pole";
  EXPECT_GT(NeedleAngle(pupil), 1) << "a right-hand winding swings the needle one way";
  // Field lines carry arrowheads the way the field runs, from N to S: along the field the poles make together.
  std::vector<explore::field::Source> poles;
  for (const char* name : {"Magnet/Left", "Magnet/Right", "Coil left", "Coil right"}) {
    auto& pole = Pole(pupil, name);
    poles.push_back({pole.Owner().Position(), pole.Charge});
  }
  int arrows = 0;
  for (auto* head : pupil.GetWorld().FindAll<explore::SpriteRenderer>()) {
    explore::Object& o = head->Owner();
    if (o.Name() != "Arrow" || !o.Active()) continue;
    float a = o.LocalEuler().z / 57.29578f;
    explore::Vec3 along{std::cos(a), std::sin(a), 0};
    explore::Vec3 field = explore::field::Direction(explore::field::FieldAt(o.Position(), poles));
    EXPECT_GT(explore::Dot(along, field), 0.8f) << "at " << o.Position().x << "," << o.Position().y;
    ++arrows;
  }
  EXPECT_GE(arrows, 8) << "an arrow on each of the magnet's long lines and the coil's";
  int flow = LeadFlow(pupil);
  EXPECT_NE(flow, 0) << "the current runs in the leads";
  // Every line leaves a north pole, curves round (off the stage and back, if need be) and ends on a south face: none
  // runs off for good, and none is drawn from a south pole.
  auto onSouthFace = [&](explore::Vec3 p) {
    for (const char* name : {"Magnet/Left", "Magnet/Right", "Coil left", "Coil right"}) {
      auto& pole = Pole(pupil, name);
      explore::Vec3 at = pole.Owner().Position();
      if (pole.Charge < 0 && std::fabs(p.x - at.x) < 0.2f && std::fabs(p.y - at.y) < pole.FaceHeight / 2 + 0.2f)
        return true;
    }
    return false;
  };
  int closed = 0;
  for (const char* name : {"Magnet/Left", "Magnet/Right", "Coil left", "Coil right"}) {
    auto& pole = Pole(pupil, name);
    for (int k = 0; k < pole.LineCount(); ++k) {
      const auto& line = pole.Traced(k);
      if (pole.Charge <= 0 || k >= pole.maxLines) {
        EXPECT_TRUE(line.empty()) << name << " line " << k;
        continue;
      }
      ASSERT_FALSE(line.empty()) << name << " line " << k;
      EXPECT_TRUE(onSouthFace(line.back()))
          << name << " line " << k << " ends at " << line.back().x << "," << line.back().y;
      ++closed;
    }
  }
  EXPECT_GE(closed, 12) << "the magnet's lines and the coil's";
  pupil.Checkpoint("approach");

  pupil.Tap("Winding/Choices/Left");  // the other winding (the magnet has a part named "Left" too)
  WaitForApproach(pupil, 4.5f);
  pupil.Wait(0.15f);
  EXPECT_LT(NeedleAngle(pupil), -1) << "and the left-hand winding the other way";
  // Wound the other way, the coil drives the current round the meter the other way too: the markers in the leads
  // agree with the needle.
  EXPECT_EQ(LeadFlow(pupil), -flow);
  (void)kCoilY;
}

// Faraday's law: the current follows the rate of change of the flux, so it stops while the magnet stands at its
// turning point, closest to the coil, and flows the other way as the magnet leaves.
TEST(FaradaysLaw, TheCurrentStopsWhileTheMagnetStandsAndReversesAsItLeaves) {
  Player pupil("FaradaysLaw");
  pupil.Slide("Speed", 10);
  auto* magnet = pupil.GetWorld().Find("Magnet")->Get<MovementController>();
  WaitForApproach(pupil, 4.5f);
  pupil.Wait(0.15f);
  EXPECT_GT(NeedleAngle(pupil), 1) << "nearing: one way";
  for (int i = 0; i < 600 && magnet->dir == Direction::right; ++i) pupil.Frames(1);
  ASSERT_TRUE(magnet->Still()) << "standing at its turning point";
  pupil.Wait(kTurnPause - 0.1f);
  float x = MagnetX(pupil);
  EXPECT_FLOAT_EQ(x, magnet->Max);
  EXPECT_NEAR(NeedleAngle(pupil), 0, 1.5f) << "the flux is largest but steady: no current";
  EXPECT_EQ(Pole(pupil, "Coil right").Charge, 0) << "nor induced poles";
  pupil.Checkpoint("turning point");
  pupil.Wait(0.3f);
  EXPECT_LT(MagnetX(pupil), x);
  EXPECT_LT(NeedleAngle(pupil), -1) << "leaving: the other way";
}

TEST(FaradaysLaw, AStillMagnetInducesNothingAndTheBulbTakesOver) {
  Player pupil("FaradaysLaw");
  pupil.Slide("Speed", 0);
  pupil.Wait(1.5f);
  float x = MagnetX(pupil);
  pupil.Wait(0.5f);
  EXPECT_EQ(MagnetX(pupil), x) << "speed 0 stands still";
  EXPECT_EQ(Pole(pupil, "Coil right").Charge, 0);
  EXPECT_NEAR(NeedleAngle(pupil), 0, 0.5f) << "the needle returns to zero";

  // Lift the magnet off the coil's axis: it follows the finger and stays inside the stage.
  pupil.Drag("Magnet", "400,20");
  float y = pupil.GetWorld().Find("Magnet")->Position().y;
  EXPECT_GT(y, 2.5f);
  float top = pupil.GetWorld().Find("Dragging")->Get<InputController>()->RightTopPoint.y;
  EXPECT_LE(y + 0.35f, top + 1e-3f) << "kept inside the stage card";
  EXPECT_GT(top, 4.5f);

  pupil.Tap("Bulb");
  pupil.Frames(2);
  EXPECT_FALSE(pupil.GetWorld().Find("Galvanometer"));
  EXPECT_TRUE(pupil.GetWorld().Find("Bulb"));
  pupil.Tap("Slow motion");
  EXPECT_EQ(explore::Time::Scale(), 0.25f);
  pupil.Checkpoint("bulb");
}

}  // namespace
}  // namespace FaradaysLaw
