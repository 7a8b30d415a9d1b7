// A pupil's play-through of the Faraday's-law lab, through the real shell road and pointer input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "simulations/common/field_lines.h"
#include "simulations/physics/faradays_law/coil.h"
#include "simulations/physics/faradays_law/induction.h"
#include "simulations/physics/faradays_law/pole_lines.h"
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

// Faraday's law worked by hand from the magnet's positions, frame by frame, from its left turning point (where the
// current has died away) until it is 3.2 units from the coil's centre: the flux through the coil is
// 10000 / d / 1847 × 3 for the S pole d units from the coil's centre, the current 0.08 × the flux's change a second,
// and the meter follows that current at 10 a second. Returns the current it works out.
float HandCurrent(Player& p) {
  auto* m = p.GetWorld().Find("Magnet")->Get<MovementController>();
  for (int i = 0; i < 600 && !(m->Still() && m->dir == Direction::right); ++i) p.Frames(1);
  for (int i = 0; i < 600 && m->Still(); ++i) p.Frames(1);
  constexpr float dt = 1.0f / 60;
  auto flux = [&] { return 10000 / (kCoilX - (MagnetX(p) + kPoleOffset)) / 1847 * 3; };
  float last = flux(), current = 0;
  for (int i = 0; i < 600 && kCoilX - (MagnetX(p) + kPoleOffset) > 3.2f; ++i) {
    p.Frames(1);
    float now = flux();
    current += (0.08f * (now - last) / dt - current) * 10 * dt;
    last = now;
  }
  return current;
}

// Which way the current runs down the front of the coil, where the markers are drawn over the turns' front halves:
// +1 up, -1 down, 0 if none moves there.
int FrontFlow(Player& p) {
  int front = p.GetWorld().Find("Coil front")->Get<explore::SpriteRenderer>()->sortingOrder;
  auto onFront = [&](explore::Object& o) {
    auto* s = o.Get<explore::SpriteRenderer>();
    explore::Vec3 at = o.Position();
    return o.Name() == "Marker" && o.Active() && s && s->color.a > 0 && s->sortingOrder > front &&
           std::fabs(at.x - kCoilX) < 1.5f && std::fabs(at.y - kCoilY) < 0.8f;
  };
  std::vector<std::pair<explore::Object*, float>> before;
  for (auto* s : p.GetWorld().FindAll<explore::SpriteRenderer>())
    if (onFront(s->Owner())) before.push_back({&s->Owner(), s->Owner().Position().y});
  p.Frames(4);
  float up = 0;
  for (auto& [o, y] : before)
    if (onFront(*o)) up += o->Position().y - y;
  return up > 0.05f ? 1 : up < -0.05f ? -1 : 0;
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

  float current = HandCurrent(pupil);
  ASSERT_GT(current, 0.1f) << "close enough to induce";
  EXPECT_NEAR(NeedleAngle(pupil), 45 * current, 1.5f) << "a right-hand winding swings the needle one way";
  EXPECT_NEAR(Pole(pupil, "Coil right").Charge, 0.5f * current, 0.02f) << "the far end north";
  EXPECT_NEAR(Pole(pupil, "Coil left").Charge, -0.5f * current, 0.02f)
      << "the near face south: it repels the approaching S pole";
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
      // A coil's face is its first turn, a little inside the end of its picture.
      float inset = pole.Through ? kCoilFaceInset : 0;
      if (pole.Charge < 0 && std::fabs(p.x - at.x) < 0.2f + inset && std::fabs(p.y - at.y) < pole.FaceHeight / 2 + 0.2f)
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
  EXPECT_NEAR(Pole(pupil, "Coil right").Charge, 0, 0.01f) << "and the coil's poles have faded with it";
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
  EXPECT_NEAR(Pole(pupil, "Coil right").Charge, 0, 1e-4f);
  EXPECT_NEAR(NeedleAngle(pupil), 0, 0.5f) << "the needle returns to zero";

  // Lift the magnet off the coil's axis: it follows the finger and stays inside the stage.
  pupil.Drag("Magnet", "400,20");
  float y = pupil.GetWorld().Find("Magnet")->Position().y;
  EXPECT_GT(y, 2.5f);
  float top = pupil.GetWorld().Find("Dragging")->Get<InputController>()->RightTopPoint.y;
  EXPECT_LE(y + 0.35f, top + 1e-3f) << "kept inside the stage card";
  EXPECT_GT(top, 4.5f);

  // Pushed at the coil, the magnet stops at the coil's face and stays where it is let go: it never passes through
  // the coil and jumps back.
  auto* magnet = pupil.GetWorld().Find("Magnet")->Get<MovementController>();
  auto pixel = [&](explore::Vec3 w) { return pupil.TargetAt(w); };
  explore::Vec3 at = pupil.GetWorld().Find("Magnet")->Position();
  pupil.Press(pixel(at));
  pupil.Move(pixel({kCoilX + 3, at.y, 0}));
  pupil.Frames(3);
  EXPECT_LE(MagnetX(pupil), magnet->Max + 1e-4f) << "held beyond the coil, it waits at the coil's face";
  pupil.Release();
  pupil.Frames(2);
  float dropped = MagnetX(pupil);
  EXPECT_LE(dropped, magnet->Max + 1e-4f);
  pupil.Wait(0.5f);
  EXPECT_FLOAT_EQ(MagnetX(pupil), dropped) << "speed 0: it stays where it was let go";

  pupil.Tap("Bulb");
  pupil.Frames(2);
  EXPECT_FALSE(pupil.GetWorld().Find("Galvanometer"));
  EXPECT_TRUE(pupil.GetWorld().Find("Bulb"));
  pupil.Tap("Slow motion");
  EXPECT_EQ(explore::Time::Scale(), 0.25f);
  pupil.Checkpoint("bulb");
}

// The right-hand grip rule read off the drawing: seen from the coil's left end its front is on the right, so a current
// running down the front runs clockwise seen from the left, which makes the left end south and the right end north.
// The current drawn must make the poles that the field lines show, for either winding, as the magnet nears and as it
// leaves.
TEST(FaradaysLaw, TheCurrentDrawnRoundTheCoilMakesThePolesItsLinesShow) {
  Player pupil("FaradaysLaw");
  pupil.Slide("Speed", 10);
  auto* magnet = pupil.GetWorld().Find("Magnet")->Get<MovementController>();
  for (const char* winding : {"Winding/Choices/Right", "Winding/Choices/Left"}) {
    pupil.Tap(winding);
    WaitForApproach(pupil, 3.3f);
    ASSERT_GT(Pole(pupil, "Coil right").Charge, 0) << winding << ": nearing, the far end is north";
    EXPECT_EQ(FrontFlow(pupil), -1) << winding << ": so the front carries the current down";
    for (int i = 0; i < 600 && (magnet->dir == Direction::right || magnet->Still()); ++i) pupil.Frames(1);
    pupil.Wait(0.15f);
    ASSERT_LT(Pole(pupil, "Coil right").Charge, 0) << winding << ": leaving, the near end is north";
    EXPECT_EQ(FrontFlow(pupil), 1) << winding << ": so the front carries the current up";
  }
}

// The coil's poles are its current's: they grow and fade with it, never jumping, even at a turning point, and its
// lines stand in mirror pairs about its axis.
TEST(FaradaysLaw, TheCoilsFieldGrowsAndFadesWithItsCurrent) {
  Player pupil("FaradaysLaw");
  auto* magnet = pupil.GetWorld().Find("Magnet")->Get<MovementController>();
  auto& right = Pole(pupil, "Coil right");
  float last = right.Charge, biggest = 0, largestStep = 0;
  bool stood = false;
  for (int i = 0; i < 300; ++i) {
    pupil.Frames(1);
    largestStep = std::max(largestStep, std::fabs(right.Charge - last));
    biggest = std::max(biggest, std::fabs(right.Charge));
    last = right.Charge;
    stood = stood || magnet->Still();
    int above = 0, below = 0;
    for (int k = 0; k < right.LineCount(); ++k) {
      const auto& line = right.Traced(k);
      if (line.size() < 2) continue;
      (line[1].y > kCoilY ? above : below) += 1;
    }
    ASSERT_EQ(above, below) << "frame " << i;
  }
  ASSERT_TRUE(stood) << "the run passed a turning point";
  EXPECT_GT(biggest, 0.15f);
  // It changes most in a frame where the magnet sets off from rest (it used to fall from full strength to nothing
  // in one frame as the magnet stopped).
  EXPECT_LT(largestStep, 0.25f * biggest) << "no jump in the coil's field";
}

// At either end the magnet stands still: the needle comes back to zero before it moves off. Dragged fast past the
// coil, the needle stops at the end of its scale.
// Every head on one pole's lines stands apart from the others, as the magnet nears the coil and as it leaves, and
// the coil's lines carry heads as soon as they are long enough to.
TEST(FaradaysLaw, TheArrowheadsOnTheLinesNeverClump) {
  Player pupil("FaradaysLaw");
  int coilHeads = 0;
  for (int frame = 0; frame < 200; ++frame) {
    pupil.Frames(1);
    std::vector<explore::SpriteRenderer*> heads;
    for (auto* s : pupil.GetWorld().FindAll<explore::SpriteRenderer>())
      if (s->Owner().Name() == "Arrow" && s->Owner().Active()) heads.push_back(s);
    for (size_t a = 0; a < heads.size(); ++a)
      for (size_t b = a + 1; b < heads.size(); ++b) {
        if (!(heads[a]->color.r == heads[b]->color.r && heads[a]->color.b == heads[b]->color.b)) continue;
        EXPECT_GE(explore::Distance(heads[a]->Owner().Position(), heads[b]->Owner().Position()), kArrowSpacing - 1e-3f)
            << "frame " << frame;
      }
    for (auto* h : heads) coilHeads += h->color.r > h->color.b;  // the coil's lines are orange
  }
  EXPECT_GT(coilHeads, 0);
}

TEST(FaradaysLaw, TheNeedleRestsAtZeroAtBothEndsAndStaysOnItsScale) {
  Player pupil("FaradaysLaw");
  auto* magnet = pupil.GetWorld().Find("Magnet")->Get<MovementController>();
  for (float end : {magnet->Max, magnet->Min}) {
    for (int i = 0; i < 600 && !(magnet->Still() && MagnetX(pupil) == end); ++i) pupil.Frames(1);
    for (int i = 0; i < 600 && magnet->Still(); ++i) {
      float before = NeedleAngle(pupil);
      pupil.Frames(1);
      if (!magnet->Still()) {
        EXPECT_NEAR(before, 0, 0.5f) << "at " << end;
      }
    }
  }
  pupil.Slide("Speed", 0);
  pupil.Wait(1);
  float widest = 0;
  // The fastest hand: the magnet jerked from far off to the coil's face in one frame, and held there.
  pupil.Press("Magnet");
  pupil.Move("40,380");
  pupil.Frames(2);
  pupil.Move("900,380");
  for (int i = 0; i < 30; ++i) {
    pupil.Frames(1);
    widest = std::max(widest, std::fabs(NeedleAngle(pupil)));
  }
  pupil.Release();
  EXPECT_GT(widest, 25) << "a fast hand swings the needle far";
  EXPECT_LE(widest, kScaleEndDegrees + 0.01f) << "and no further";
}

}  // namespace
}  // namespace FaradaysLaw
