// A pupil's play-through of the circular-motion lab: the arrows on screen against v = ωr, a_c = ω²r and a_t = αr,
// worked out by hand, and the right-hand rule for ω seen from the side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_layout.h"
#include "simulations/common/tilt_view.h"
#include "simulations/physics/circular_motion/circular_motion_controller.h"
#include "simulations/physics/circular_motion/decorations.h"
#include "simulations/physics/circular_motion/vector_arrow.h"
#include "tools/play/player.h"

namespace CircularMotion {
namespace {

using explore::Player;
using explore::Vec2;
using explore::Vec3;

Vec3 At(Player& p, const std::string& path) { return p.GetWorld().Find(path)->Position(); }
Vec2 OnScreen(Player& p, const std::string& path) { return explore::Camera::Main()->WorldToScreen(At(p, path)).XY(); }
float Length(Vec2 v) { return std::hypot(v.x, v.y); }
Vec2 Unit(Vec2 v) { return v * (1 / Length(v)); }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// An arrow as the pupil sees it in the top view: from its base to its tip, in world units of the screen plane.
Vec2 ArrowSeen(Player& p, const std::string& name) { return (At(p, name + "/Tip") - At(p, name)).XY(); }

// The picture of the axial vectors seen end on.
std::string DiscFace(Player& p) {
  auto* sprite = p.GetWorld().Find("Axis disc")->Get<explore::SpriteRenderer>();
  return sprite && sprite->sprite ? sprite->sprite->name : "";
}

// The view switches that are lit, by name.
std::string SwitchesOn(Player& p) {
  std::string on;
  for (const char* name : {"Top", "Slow", "Side"})
    if (p.GetWorld().Find(std::string("View switches/") + name)->Get<explore::Toggle>()->IsOn()) on += name;
  return on;
}

explore::Rect ScreenRect(Player& p, const std::string& path) {
  return p.GetWorld().Find(path)->Get<explore::RectLayout>()->ScreenRect();
}
bool Meet(const explore::Rect& a, const explore::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
bool Inside(const explore::Rect& a, const explore::Rect& b) {
  return a.x >= b.x && a.y >= b.y && a.x + a.width <= b.x + b.width && a.y + a.height <= b.y + b.height;
}
// A picture of the stage as the screen shows it.
explore::Rect SeenBox(Player& p, const std::string& path) {
  auto* sprite = p.GetWorld().Find(path)->Get<explore::SpriteRenderer>();
  explore::Rect b = sprite->WorldBounds();
  float z = sprite->Owner().Position().z;
  Vec3 low = explore::Camera::Main()->WorldToScreen({b.x, b.y, z});
  Vec3 high = explore::Camera::Main()->WorldToScreen({b.x + b.width, b.y + b.height, z});
  return {std::min(low.x, high.x), std::min(low.y, high.y), std::fabs(high.x - low.x), std::fabs(high.y - low.y)};
}
const char* const kArrows[] = {"Velocity", "Tangential", "Centripetal", "Omega", "Alpha"};

CircularMotionController& Lab(Player& p) { return *p.GetWorld().Find("Lab")->Get<CircularMotionController>(); }
float Tilt(Player& p) { return p.GetWorld().Find("View")->Get<explore::TiltView>()->Tilt(); }

TEST(CircularMotion, ArrowsFollowTheFormulasAndTheRightHandRule) {
  Player pupil("CircularMotion");
  pupil.Checkpoint("start");
  EXPECT_TRUE(pupil.ShowsText("1 m"));
  EXPECT_TRUE(pupil.ShowsText("1 rad/s"));

  // r = 1.5, ω = 1.5 to start with and α = 0.5, seen from the top.
  pupil.Slide("Radius", 15);
  pupil.Slide("Omega slider", 15);
  pupil.Slide("Alpha slider", 5);
  pupil.Tap("View switches/Top");
  pupil.Wait(1);
  EXPECT_EQ(Tilt(pupil), 0);
  EXPECT_TRUE(pupil.ShowsText("1.5 m"));
  EXPECT_TRUE(pupil.ShowsText("0.5 rad/s²"));

  pupil.Tap("Clock buttons/Play");
  pupil.Wait(1);
  pupil.Tap("Clock buttons/Play");
  float w = Lab(pupil).InitialOmega;
  EXPECT_NEAR(w, 1.5f + 0.5f * 1, 0.05f) << "ω grew by α t in about a second";
  EXPECT_TRUE(pupil.ShowsText("1.5 rad/s")) << "the read-out is the starting ω";
  // Seen from above, ω and α point up the axis, at the viewer: a dot, named for both.
  EXPECT_NE(DiscFace(pupil).find("disc_out"), std::string::npos) << DiscFace(pupil);
  EXPECT_TRUE(pupil.ShowsText("ω, α"));
  pupil.Checkpoint("top view");

  // Worked by hand: 0.9 world units per unit of each quantity at arrow scale 1, r = 1.5. v = ωr = 3 m/s would be
  // 2.7 world units, more than the 2.2 the stage has room for: v and ω are drawn at half the scale, and the stage
  // says so.
  constexpr float r = 1.5f, alpha = 0.5f;
  ASSERT_GT(kVectorUnit * w * r, kArrowRoom);
  ASSERT_LE(kVectorUnit / 2 * w * r, kArrowRoom);
  const float k = kVectorUnit / 2;
  EXPECT_TRUE(pupil.ShowsText("v and ω arrows × 1/2"));
  Vec2 radial = Unit((At(pupil, "Rim") - At(pupil, "Turning")).XY());
  Vec2 ahead{-radial.y, radial.x};  // anticlockwise, the way a positive ω turns
  Vec2 v = ArrowSeen(pupil, "Velocity"), ac = ArrowSeen(pupil, "Centripetal"), at = ArrowSeen(pupil, "Tangential");
  EXPECT_NEAR(Length(v), k * w * r, 1e-3f) << "v = ωr, on the shared scale";
  // a_c = ω²r = 6 m/s² would be 5.4 world units at this scale, more than the 2.8-unit radius: it is drawn at a
  // quarter of it (2.7 at half would still pass 0.9 of the radius, 2.5), so it stops short of the centre.
  EXPECT_NEAR(Length(ac), kVectorUnit / 4 * w * w * r, 1e-3f) << "a_c at a quarter of the scale";
  EXPECT_LT(Length(ac), kCentreReach * kRadiusUnit * r) << "a_c reaches towards the centre, not past it";
  EXPECT_TRUE(pupil.ShowsText("a<sub>c</sub> arrow × 1/4"));
  // a_t = αr = 0.75 m/s² keeps the pupil's scale, 0.68 world units, long enough to show its way; on a_c's quarter
  // scale it would be a stub of a sixth of a unit.
  EXPECT_NEAR(Length(at), kVectorUnit * alpha * r, 1e-3f) << "a_t on its own scale";
  EXPECT_FALSE(pupil.ShowsText("a<sub>t</sub> arrow × 1/4"));
  EXPECT_NEAR(Dot(Unit(v), ahead), 1, 1e-3f) << "v along the tangent, the way the body moves";
  EXPECT_NEAR(Dot(Unit(ac), radial), -1, 1e-3f) << "a_c towards the centre";
  EXPECT_NEAR(Dot(Unit(at), ahead), 1, 1e-3f) << "speeding up: a_t along v";
  // a_t is short beside v, but runs outside it rather than under it, and is named.
  Vec2 apart = (At(pupil, "Tangential") - At(pupil, "Velocity")).XY();
  EXPECT_GT(Dot(apart, radial), 0.2f) << "a_t beside v, outside the circle";
  EXPECT_TRUE(pupil.GetWorld().Find("Tangential label")->Active());
  EXPECT_FALSE(pupil.GetWorld().Find("Omega", true)->Active()) << "seen end on, ω is the disc";
  EXPECT_TRUE(pupil.GetWorld().Find("Axis disc")->Active());

  // From the side, anticlockwise seen from above: ω and α point up, |ω| long.
  pupil.Tap("View switches/Side");
  pupil.Wait(1);
  EXPECT_EQ(Tilt(pupil), 90);
  Vec3 centre = At(pupil, "Turning");
  float perUnit = Length(
      (explore::Camera::Main()->WorldToScreen(centre + Vec3{0, 1, 0}) - explore::Camera::Main()->WorldToScreen(centre))
          .XY());
  Vec2 omegaSeen = OnScreen(pupil, "Omega/Tip") - OnScreen(pupil, "Omega");
  EXPECT_GT(omegaSeen.y, 0) << "right-hand rule: up";
  EXPECT_NEAR(Length(omegaSeen) / perUnit, k * w, 0.01f) << "|v| : |ω| = r";
  EXPECT_GT((OnScreen(pupil, "Alpha/Tip") - OnScreen(pupil, "Alpha")).y, 0);
  pupil.Checkpoint("side view");

  // Turning the other way, steadily: ω points down and v turns round.
  // A negative reading carries a minus sign and fits its box (the checkpoint lints it).
  pupil.Slide("Alpha slider", -9);
  EXPECT_TRUE(pupil.ShowsText("\u22120.9 rad/s²"));
  pupil.Checkpoint("slowing");
  pupil.Slide("Alpha slider", 0);
  pupil.Slide("Omega slider", -20);
  EXPECT_TRUE(pupil.ShowsText("\u22122 rad/s"));
  EXPECT_LT((OnScreen(pupil, "Omega/Tip") - OnScreen(pupil, "Omega")).y, 0) << "clockwise from above: down";
  pupil.Tap("View switches/Top");
  pupil.Wait(1);
  pupil.Tap("Clock buttons/Step forward");
  pupil.Wait(0.5f);
  radial = Unit((At(pupil, "Rim") - At(pupil, "Turning")).XY());
  v = ArrowSeen(pupil, "Velocity");
  EXPECT_NEAR(Dot(Unit(v), Vec2{radial.y, -radial.x}), 1, 1e-3f) << "clockwise";
  EXPECT_NEAR(Length(v), k * 2 * r, 1e-3f) << "v = 3 m/s again, at half the scale";
  EXPECT_FLOAT_EQ(Lab(pupil).InitialOmega, -2) << "without α, ω stays";
  EXPECT_NE(DiscFace(pupil).find("disc_in"), std::string::npos) << "clockwise: ω points away, a cross";
  EXPECT_TRUE(pupil.ShowsText("ω"));

  float angle = Lab(pupil).BodyAngle();
  pupil.Tap("Clock buttons/Reset");
  pupil.Frames(2);
  EXPECT_EQ(Lab(pupil).BodyAngle(), angle) << "the body keeps its place";
  float turn = pupil.GetWorld().Find("Turning")->LocalEuler().z;
  EXPECT_NEAR(turn > 180 ? turn - 360 : turn, -30, 1e-3f) << "the view turns back as it opened";
  EXPECT_TRUE(pupil.ShowsText("1 m"));
  EXPECT_TRUE(pupil.ShowsText("1 rad/s"));
  EXPECT_TRUE(pupil.ShowsText("0 rad/s²"));
  EXPECT_FLOAT_EQ(Lab(pupil).InitialOmega, 1);
}

TEST(CircularMotion, ASpinThatAlphaDrivesOnKeepsItsArrowsOnTheStage) {
  Player pupil("CircularMotion");
  pupil.Slide("Alpha slider", -7);
  pupil.Tap("View switches/Side");
  pupil.Tap("Clock buttons/Play");
  pupil.Wait(10);
  // ω = 1 − 0.7 × 10 = −6 rad/s: the body has turned back and spins faster and faster.
  EXPECT_NEAR(Lab(pupil).InitialOmega, -6, 0.05f);
  // v = 6 m/s and ω = 6 rad/s would be 5.4 world units long, and 2.7 at half the scale: both are drawn at a
  // quarter of it, inside the stage, and the stage says so.
  float w = std::fabs(Lab(pupil).InitialOmega);
  EXPECT_NEAR((At(pupil, "Velocity/Tip") - At(pupil, "Velocity")).Length(), kVectorUnit / 4 * w, 1e-3f);
  EXPECT_NEAR((At(pupil, "Omega/Tip") - At(pupil, "Omega")).Length(), kVectorUnit / 4 * w, 1e-3f);
  EXPECT_LE(kVectorUnit / 4 * w, kArrowRoom);
  EXPECT_TRUE(pupil.ShowsText("v and ω arrows × 1/4"));
  pupil.Checkpoint("spinning fast");
}

TEST(CircularMotion, AStepMovesForAFifthOfASecondAndBackAgain) {
  Player pupil("CircularMotion");
  auto& lab = Lab(pupil);
  float before = lab.BodyAngle();
  pupil.Tap("Clock buttons/Step forward");
  pupil.Wait(0.5f);
  float stepped = lab.BodyAngle() - before;
  // ω = 1 rad/s for at least 0.2 s, less than a frame more.
  EXPECT_GE(stepped, 0.2f * 57.29578f - 1e-3f);
  EXPECT_LT(stepped, (0.2f + 1.0f / 30) * 57.29578f);
  pupil.Wait(0.5f);
  EXPECT_FLOAT_EQ(lab.BodyAngle() - before, stepped) << "and stops";
  pupil.Tap("Clock buttons/Step back");
  pupil.Wait(0.5f);
  EXPECT_NEAR(lab.BodyAngle(), before, 1.0f / 30 * 57.29578f);

  // A drag tilts the view five degrees a world unit and lets every view switch go: none of their views is shown.
  float tilt = Tilt(pupil);
  Vec2 centre = OnScreen(pupil, "Turning");
  Vec2 up = explore::Camera::Main()->WorldToScreen(At(pupil, "Turning") + Vec3{0, 2, 0}).XY();
  auto px = [&](Vec2 s) { return std::to_string(int(s.x)) + "," + std::to_string(pupil.Height() - int(s.y)); };
  pupil.Drag(px(centre), px(up));
  EXPECT_NEAR(Tilt(pupil), tilt + 10, 1.0f);
  EXPECT_EQ(SwitchesOn(pupil), "");
}

// Seen from the top at its largest radius, the circle keeps a margin inside the stage at every shape, and stands
// clear of the buttons in its corners.
TEST(CircularMotion, TheLargestCircleSeenFromTheTopStandsInsideTheStage) {
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{960, 720}, std::pair{1600, 720}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    Player pupil("CircularMotion");
    pupil.SetScreenSize(width, height);
    pupil.Slide("Radius", 15);
    pupil.Tap("View switches/Top");
    pupil.Wait(1);
    ASSERT_EQ(Tilt(pupil), 0);
    auto* cam = explore::Camera::Main();
    explore::Rect stage = cam->ViewportPixels();
    Vec3 centre = At(pupil, "Turning");
    float reach = kRadiusUnit * 1.5f;
    float radius = cam->WorldToScreen(centre + Vec3{reach, 0, 0}).x - cam->WorldToScreen(centre).x;
    float top = cam->WorldToScreen(centre + Vec3{0, reach, 0}).y;
    float bottom = cam->WorldToScreen(centre - Vec3{0, reach, 0}).y;
    EXPECT_GE(bottom - stage.y, 12) << "a margin under the circle";
    EXPECT_GE(stage.y + stage.height - top, 12) << "and over it";
    // Clear of the buttons in the stage's corners, with a_t outside the circle: where the circle and the arrow beside
    // it come level with a row of buttons, they lie beside it.
    Vec2 middle = cam->WorldToScreen(centre).XY();
    float outer = radius * (kRadiusUnit * 1.5f + 0.45f) / (kRadiusUnit * 1.5f);
    for (const char* buttons : {"View switches", "Clock buttons"}) {
      explore::Rect b = ScreenRect(pupil, buttons);
      float level = std::clamp(middle.y, b.y, b.y + b.height) - middle.y;
      float across = std::sqrt(std::max(0.0f, outer * outer - level * level));
      EXPECT_GT(middle.x - across, b.x + b.width) << buttons;
    }
  }
}

// As the body goes round, in the tilted view and from the side, no arrow's name stands on the hand that holds the
// tube, and each stands inside the stage: one that would cover the hand steps aside. (In the tilted view the body
// starts where v's name came over the fist.)
TEST(CircularMotion, NoArrowsNameStandsOnTheHand) {
  for (const char* view : {"Slow", "Side"}) {
    for (auto [width, height] : {std::pair{1280, 720}, std::pair{960, 720}}) {
      SCOPED_TRACE(std::string(view) + " " + std::to_string(width) + "x" + std::to_string(height));
      Player pupil("CircularMotion");
      pupil.SetScreenSize(width, height);
      pupil.Tap(std::string("View switches/") + view);
      pupil.Wait(1);
      pupil.Tap("Clock buttons/Play");
      for (int step = 0; step < 16; ++step) {
        pupil.Frames(1);
        for (const char* arrow : kArrows) {
          std::string name = std::string(arrow) + " label";
          if (!pupil.GetWorld().Find(name)) continue;  // not shown
          explore::Rect r = ScreenRect(pupil, name + " backing");
          EXPECT_FALSE(Meet(r, SeenBox(pupil, "Hand"))) << name << " on the hand at step " << step;
          EXPECT_TRUE(Inside(r, explore::Camera::Main()->ViewportPixels())) << name;
        }
        pupil.Wait(0.4f);
      }
      pupil.Checkpoint(std::string("names ") + view + " " + std::to_string(width));
    }
  }
}

// Seen pointing mostly into the picture, an arrow's head is drawn longer along it, so that it still reads as a head.
TEST(CircularMotion, AForeshortenedArrowsHeadStillReadsAsAHead) {
  EXPECT_FLOAT_EQ(TipStretch(1, 2, kTipLength), 1) << "seen side on, as drawn";
  EXPECT_FLOAT_EQ(TipStretch(0.45f, 2, kTipLength), 2) << "0.9 of its length seen at 0.45";
  EXPECT_FLOAT_EQ(TipStretch(0.05f, 2, kTipLength), kTipStretchMost);
  EXPECT_FLOAT_EQ(TipStretch(0.1f, 0.48f, kTipLength), 1.5f) << "never back past the arrow's start";
  Player pupil("CircularMotion");
  pupil.Tap("Clock buttons/Play");
  int foreshortened = 0;
  for (int step = 0; step < 40; ++step) {
    pupil.Wait(0.15f);
    auto* cam = explore::Camera::Main();
    explore::Object& tip = *pupil.GetWorld().Find("Velocity/Tip");
    explore::Object& arrow = *pupil.GetWorld().Find("Velocity");
    float length = arrow.Get<VectorArrow>()->Length();
    Vec2 end = cam->WorldToScreen(tip.Position()).XY();
    Vec2 back = cam->WorldToScreen(tip.LocalToWorld().TransformPoint({-kTipLength, 0, 0})).XY();
    Vec2 start = cam->WorldToScreen(arrow.Position()).XY();
    float perUnit = Length(cam->WorldToScreen(arrow.Position() + Vec3{1, 0, 0}).XY() - start);
    float seen = Length(end - start) / (length * perUnit);  // the arrow's foreshortening
    if (seen < kTipSeenShare) ++foreshortened;
    float wanted = std::min(kTipSeenShare, std::min(kTipStretchMost * seen, length / kTipLength * seen));
    EXPECT_GE(Length(end - back) / (kTipLength * perUnit), 0.95f * wanted) << "step " << step;
  }
  EXPECT_GT(foreshortened, 0) << "v came to point into the picture";
}

// From the side, a_t seen nearly end on, shorter than its name, is not named, as the other arrows are not.
TEST(CircularMotion, SeenNearlyEndOnFromTheSideTheTangentialArrowIsNotNamed) {
  Player pupil("CircularMotion");
  pupil.Slide("Alpha slider", 10);
  pupil.Tap("View switches/Side");
  pupil.Wait(1);
  pupil.Tap("Clock buttons/Play");
  int short_ = 0;
  for (int step = 0; step < 60; ++step) {
    pupil.Wait(0.1f);
    float seen = Length(OnScreen(pupil, "Tangential/Tip") - OnScreen(pupil, "Tangential"));
    if (seen >= kLabelledArrowPixels) continue;
    if (seen > 4) ++short_;
    EXPECT_FALSE(pupil.GetWorld().Find("Tangential label")) << "seen " << seen << " px long at step " << step;
  }
  EXPECT_GT(short_, 0) << "the arrow came nearly end on";
}

// Seen end on from the top, ω (and α) are named on a pill fitted to the words, which grow when α points the other
// way.
TEST(CircularMotion, TheEndOnDiscsNameStandsOnAPillFittedToItsWords) {
  Player pupil("CircularMotion");
  pupil.Tap("View switches/Top");
  pupil.Wait(1);
  ASSERT_TRUE(pupil.ShowsText("ω"));
  explore::Rect words = ScreenRect(pupil, "Axis disc label"), pill = ScreenRect(pupil, "Axis disc label backing");
  EXPECT_NEAR(pill.Center().x, words.Center().x, 1);
  EXPECT_NEAR(pill.Center().y, words.Center().y, 2);
  EXPECT_LT(pill.width, 80) << "a pill for one letter";
  pupil.Slide("Alpha slider", -5);
  pupil.Wait(0.5f);
  ASSERT_TRUE(pupil.ShowsText("ω (α the other way)"));
  explore::Rect wider = ScreenRect(pupil, "Axis disc label backing");
  EXPECT_GT(wider.width, 2 * pill.width);
  auto* label = pupil.GetWorld().Find("Axis disc label")->Get<explore::Label>();
  EXPECT_FALSE(label->Measure().overflow);
  EXPECT_LT(label->Measure().ink.x, wider.width) << "the words on the pill";
  pupil.Checkpoint("alpha the other way");
}

// The notes of the arrows' scales stand in the stage's corners, outside the largest circle seen from the top, at every
// shape, and the arrows' names inside the stage; the slider of α names its quantity in full.
TEST(CircularMotion, TheScaleNotesStandClearOfTheLargestCircle) {
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{960, 720}, std::pair{1600, 720}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    Player pupil("CircularMotion");
    pupil.SetScreenSize(width, height);
    EXPECT_TRUE(pupil.ShowsText("Angular acceleration"));
    pupil.Slide("Radius", 15);
    pupil.Slide("Omega slider", 20);  // v = ωr = 3 m/s, 2.7 world units at scale 1: drawn at half
    pupil.Tap("View switches/Top");
    pupil.Wait(1);
    ASSERT_TRUE(pupil.ShowsText("v and ω arrows × 1/2"));
    ASSERT_TRUE(pupil.ShowsText("a<sub>c</sub> arrow × 1/4"));
    Vec2 centre = OnScreen(pupil, "Turning");
    float radius = Length(
        explore::Camera::Main()->WorldToScreen(At(pupil, "Turning") + Vec3{kRadiusUnit * 1.5f, 0, 0}).XY() - centre);
    for (const char* note : {"Velocity scale note", "Acceleration scale note"}) {
      auto* label = pupil.GetWorld().Find(note)->Get<explore::Label>();
      explore::Rect r = ScreenRect(pupil, note);
      // The words, right-aligned in their box: the nearest point of them to the centre lies outside the circle.
      float inkLeft = r.x + r.width - label->Measure().ink.x * r.height / 28;
      Vec2 nearest{std::clamp(centre.x, inkLeft, r.x + r.width), std::clamp(centre.y, r.y, r.y + r.height)};
      EXPECT_GT(Length(nearest - centre), radius + 4) << note;
    }
    // The arrows' names read whole inside the stage as the body goes round, even v's at the edge.
    pupil.Tap("Clock buttons/Play");
    for (int step = 0; step < 12; ++step) {
      pupil.Wait(0.25f);
      for (const char* arrow : kArrows) {
        std::string name = std::string(arrow) + " label";
        if (!pupil.GetWorld().Find(name)) continue;
        EXPECT_TRUE(Inside(ScreenRect(pupil, name), explore::Camera::Main()->ViewportPixels())) << name << " " << step;
      }
    }
    pupil.Checkpoint("notes " + std::to_string(width));
  }
}

TEST(CircularMotion, TheViewSwitchesShowTheViewTheyNameAndOneIsLitAtATime) {
  Player pupil("CircularMotion");
  EXPECT_EQ(SwitchesOn(pupil), "Slow");
  pupil.Tap("View switches/Side");
  pupil.Wait(1);
  EXPECT_EQ(Tilt(pupil), 90);
  EXPECT_EQ(SwitchesOn(pupil), "Side");
  // A clock button over the stage is pressed, not the view behind it.
  pupil.Tap("Clock buttons/Play");
  pupil.Wait(0.5f);
  EXPECT_EQ(Tilt(pupil), 90);
  EXPECT_EQ(SwitchesOn(pupil), "Side");
  // From the side, 45° swings the view back, and tapped again stays chosen.
  pupil.Tap("View switches/Slow");
  pupil.Wait(1);
  EXPECT_NEAR(Tilt(pupil), 45, 2);
  EXPECT_EQ(SwitchesOn(pupil), "Slow");
  pupil.Tap("View switches/Slow");
  EXPECT_EQ(SwitchesOn(pupil), "Slow");
  pupil.Tap("View switches/Top");
  pupil.Tap("View switches/Top");
  pupil.Wait(1);
  EXPECT_EQ(Tilt(pupil), 0);
  EXPECT_EQ(SwitchesOn(pupil), "Top");
}

}  // namespace
}  // namespace CircularMotion
