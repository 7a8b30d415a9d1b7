// A pupil's play-through: the arrow dragged in front of the lens by pointer, the focal length slid, and the image
// and the rays checked on the stage against figures worked out by hand from 1/u + 1/v = 1/f and m = -v/u.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/slider.h"
#include "simulations/physics/convex_lens_ray_diagram/image_note.h"
#include "simulations/physics/convex_lens_ray_diagram/ray_drawings.h"
#include "tools/play/player.h"

namespace {

using explore::Player;
using explore::Vec3;
using ::testing::Contains;
using ::testing::Not;

explore::Object& Find(Player& p, const std::string& path) {
  explore::Object* o = p.GetWorld().Find(path);
  if (!o) throw std::runtime_error("no " + path);
  return *o;
}
Vec3 At(Player& p, const std::string& path) { return Find(p, path).Position(); }

// Drags the arrow by the middle of its shaft so that its foot goes to x on the axis.
void DragObjectTo(Player& p, float x) {
  Vec3 foot = At(p, "Object");
  p.Press(p.TargetAt(foot + Vec3{0, 1, 0}));
  p.Move(p.TargetAt({x, 1, 0}));
  p.Release();
  p.Frames(1);
}

// The image's tip as the camera shows it, against where the hand-worked image lies.
void ExpectImageTipAt(Player& p, float x, float y, float tolerance = 0.12f) {
  Vec3 tip = At(p, "Image/Tip");
  EXPECT_NEAR(tip.x, x, tolerance);
  EXPECT_NEAR(tip.y, y, tolerance);
  Vec3 shown = explore::Camera::Main()->WorldToScreen(tip),
       expected = explore::Camera::Main()->WorldToScreen({x, y, 0});
  EXPECT_NEAR(shown.x, expected.x, 6) << "on the screen";
  EXPECT_NEAR(shown.y, expected.y, 6);
}

float LensWidthOnScreen(Player& p) {
  auto* lens = Find(p, "Lens").Get<explore::SpriteRenderer>();
  explore::Rect b = lens->WorldBounds();
  explore::Camera* c = explore::Camera::Main();
  return c->WorldToScreen({b.x + b.width, 0, 0}).x - c->WorldToScreen({b.x, 0, 0}).x;
}

const std::vector<Vec3>& Points(Player& p, const std::string& drawing, int line) {
  return Find(p, drawing + "/LineRenderer_" + std::to_string(line)).Get<explore::LineRenderer>()->points;
}

// A ray's light carries one arrowhead along its first leg, before the lens, and one along a leg beyond it, each in
// the middle part of its leg and pointing the way the light goes.
void ExpectHeadsAlong(Player& p, const std::string& drawing, int line) {
  const auto& ray = Points(p, drawing, line);
  ASSERT_GE(ray.size(), 3u) << drawing << " " << line;
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(drawing + " line " + std::to_string(line) + " head " + std::to_string(k));
    explore::Object& head = Find(p, drawing + "/LineRenderer_" + std::to_string(line) + "/Head_" + std::to_string(k));
    ASSERT_TRUE(head.Active());
    EXPECT_EQ(head.Position().x > 0, k == 1) << "on the lens's far side for the second";
    bool onALeg = false;
    for (size_t j = 0; j + 1 < ray.size(); ++j) {
      Vec3 leg = ray[j + 1] - ray[j], along = head.Right(), to = head.Position() - ray[j];
      float t = (to.x * leg.x + to.y * leg.y) / (leg.x * leg.x + leg.y * leg.y);
      float off = std::fabs(to.x * leg.y - to.y * leg.x) / std::hypot(leg.x, leg.y);
      if (off > 1e-3f || t < 0.29f || t > 0.71f) continue;
      onALeg = true;
      EXPECT_GT(along.x * leg.x + along.y * leg.y, 0.99f * leg.Length()) << "it points along the light";
    }
    EXPECT_TRUE(onALeg) << "in the middle part of a leg";
  }
}

// No two arrowheads a drawing shows come within a head's length of each other: centre to centre, twice its length.
void ExpectHeadsApart(Player& p, const std::string& drawing) {
  std::vector<Vec3> shown;
  for (int line = 0;; ++line) {
    std::string path = drawing + "/LineRenderer_" + std::to_string(line);
    if (!p.GetWorld().Find(path)) break;
    for (int k = 0; k < 2; ++k)
      if (explore::Object* head = p.GetWorld().Find(path + "/Head_" + std::to_string(k)); head && head->Active())
        shown.push_back(head->Position());
  }
  EXPECT_GT(shown.size(), 2u) << drawing;
  for (size_t a = 0; a < shown.size(); ++a)
    for (size_t b = a + 1; b < shown.size(); ++b)
      EXPECT_GE(std::hypot(shown[a].x - shown[b].x, shown[a].y - shown[b].y), 2 * OpticGeometry::kHeadLength - 1e-3f)
          << drawing << ": heads at (" << shown[a].x << ", " << shown[a].y << ") and (" << shown[b].x << ", "
          << shown[b].y << ")";
}

// Whether any ray of the principal drawing that is shown passes under a screen rectangle.
bool CrossesARay(Player& p, explore::Rect r) {
  explore::Camera* camera = explore::Camera::Main();
  OpticGeometry::View box{r.x, r.y, r.x + r.width, r.y + r.height};
  for (int line = 0; line < 6; ++line) {
    explore::Object* o = p.GetWorld().Find("Principal ray drawing/LineRenderer_" + std::to_string(line));
    if (!o) continue;
    OpticGeometry::Points onScreen;
    for (Vec3 q : o->Get<explore::LineRenderer>()->points) onScreen.push_back(camera->WorldToScreen(q));
    if (OpticGeometry::Crosses(onScreen, box)) return true;
  }
  return false;
}

// Whether c lies on the line through a and b, within a hundredth of a unit.
bool OnLine(Vec3 a, Vec3 b, Vec3 c) {
  float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  return std::fabs(cross) / (b - a).Length() < 0.02f;
}

// An image the stage cannot show is said to lie beyond it, and at u = f there is none: the rays leave parallel.
TEST(ConvexLensRayDiagram, AnImageBeyondTheStageOrNoneAtAllIsSaid) {
  Player pupil("ConvexLensRayDiagram");
  auto* view = Find(pupil, "Image notes").Get<OpticGeometry::ImageNoteView>();
  auto note = [&] {
    bool shown = view->note->Owner().Active();
    EXPECT_EQ(view->backing->Active(), shown) << "the pill goes with the note";
    return shown ? view->note->Text() : std::string();
  };
  EXPECT_EQ(note(), "") << "the image at 2F is in view";
  // f = 5: u = 6 puts the image at v = 6 × 5 / 1 = 30 units, beyond the stage's right edge; u = 5.2 at
  // v = 5.2 × 5 / 0.2 = 130 units, 26 focal lengths: the rays leave almost parallel.
  DragObjectTo(pupil, -6);
  EXPECT_EQ(note(), "The image forms beyond the stage, to the right");
  pupil.Checkpoint("image beyond the stage");
  DragObjectTo(pupil, -5.2f);
  EXPECT_EQ(note(), "Almost parallel rays: the image is very far off");
  Find(pupil, "Object").SetPosition({-5, 0, 0});  // exactly at F′, which a finger seldom finds
  pupil.Frames(2);
  EXPECT_EQ(note(), "No image: the rays leave the lens parallel");
  // u = 4.8: v = −4.8 × 5 / 0.2 = −120, a virtual image very far to the left; u = 4.2: v = −26.25, beyond the
  // stage's left edge. Virtual images switched off, the note says so, in view or not.
  DragObjectTo(pupil, -4.8f);
  EXPECT_EQ(note(), "Almost parallel rays: the image is very far off");
  DragObjectTo(pupil, -4.2f);
  EXPECT_EQ(note(), "The image lies beyond the stage, to the left");
  pupil.Tap("Virtual image");
  pupil.Frames(1);
  EXPECT_EQ(note(), "Virtual image hidden: switch it on to see it");
  DragObjectTo(pupil, -3);
  EXPECT_EQ(note(), "Virtual image hidden: switch it on to see it");
  DragObjectTo(pupil, -10);
  EXPECT_EQ(note(), "");
  // Lifted to (−8, 5): v = 8 × 5 / 3 = 13.33, m = −1.67, the foot at (13.33, −8.33) on the stage and the tip at
  // (13.33, −13.33) below it. The image is not drawn cut by the edge: the note says where its rays meet.
  pupil.Tap("Virtual image");
  pupil.Tap("Keep on axis");
  pupil.Press(pupil.TargetAt(At(pupil, "Object") + Vec3{0, 1, 0}));
  pupil.Move(pupil.TargetAt({-8, 6, 0}));
  pupil.Release();
  pupil.Frames(2);
  ASSERT_NEAR(At(pupil, "Object").y, 5, 0.03f);
  EXPECT_EQ(note(), "The image forms beyond the stage, below");
  EXPECT_FALSE(pupil.Shows("Image/Picture"));
  EXPECT_THAT(pupil.Texts(), Not(Contains("Real\nImage"))) << "its name goes with it";
  EXPECT_NO_THROW(pupil.Lint());
  DragObjectTo(pupil, -10);
  EXPECT_EQ(note(), "");
  EXPECT_TRUE(pupil.Shows("Image/Picture"));
}

// The image's name stands clear of the focal points' names at every focal length and screen shape, the arrow on
// the axis at 2F′ of the longest focal length: at short ones the image is small and lies close to the axis.
TEST(ConvexLensRayDiagram, TheImagesNameKeepsClearOfTheFocalPointsAtEveryFocalLength) {
  Player pupil("ConvexLensRayDiagram");
  for (auto [w, h] : {std::pair{960, 720}, std::pair{1280, 720}, std::pair{1600, 720}}) {
    pupil.SetScreenSize(w, h);
    for (float f : {2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 5.0f}) {
      SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + ", f " + std::to_string(f));
      pupil.Slide("Focal length", f);
      pupil.Frames(2);
      EXPECT_NO_THROW(pupil.Lint());  // no name runs into another
    }
  }
}

TEST(ConvexLensRayDiagram, TheImageLiesWhereTheLensFormulaPutsItForARealAndAVirtualImage) {
  Player pupil("ConvexLensRayDiagram");
  // f = 5 units ("120 cm"), the arrow (3 units tall) standing on the axis at 2F: u = 10, so v = 10 and m = -1.
  EXPECT_THAT(pupil.Texts(), Contains("120 cm"));
  EXPECT_THAT(pupil.Texts(), Contains("60 cm"));
  EXPECT_THAT(pupil.Texts(), Contains("Real\nImage"));
  EXPECT_NEAR(At(pupil, "2F").x, 10, 1e-4f);
  EXPECT_NEAR(At(pupil, "F prime").x, -5, 1e-4f);
  ExpectImageTipAt(pupil, 10, -3, 1e-3f);
  pupil.Checkpoint("start");

  // f = 4 ("96 cm"), and the arrow at u = 6, between F and 2F: v = 6 × 4 / (6 − 4) = 12, m = −12 / 6 = −2, so the
  // image is real, inverted and twice as tall, 12 units behind the lens.
  pupil.Slide("Focal length", 4);
  float f = Find(pupil, "Focal length").Get<explore::Slider>()->Value();
  ASSERT_NEAR(f, 4, 0.01f);
  EXPECT_THAT(pupil.Texts(), Contains("96 cm"));
  DragObjectTo(pupil, -6);
  EXPECT_NEAR(At(pupil, "Object").x, -6, 0.03f);
  EXPECT_NEAR(At(pupil, "Object").y, 0, 0.03f) << "a sideways drag keeps the arrow on the axis";
  ExpectImageTipAt(pupil, 12, -6, 0.25f);
  EXPECT_NEAR(Find(pupil, "Image").LocalScale().x, 2, 0.05f) << "twice as large";
  EXPECT_THAT(pupil.Texts(), Contains("Real\nImage"));
  pupil.Checkpoint("between F and 2F");

  // u = 2, inside F: v = 2 × 4 / (4 − 2) = 4 on the arrow's side, m = 4 / 2 = +2: upright, twice as tall.
  DragObjectTo(pupil, -2);
  EXPECT_NEAR(At(pupil, "Object").x, -2, 0.03f);
  ExpectImageTipAt(pupil, -4, 6, 0.15f);
  EXPECT_THAT(pupil.Texts(), Contains("Virtual\nImage"));
  EXPECT_TRUE(pupil.Shows("Image/Picture")) << "the virtual image is shown while its switch is on";
  pupil.Checkpoint("inside F");
  pupil.Tap("Virtual image");
  EXPECT_FALSE(pupil.Shows("Image/Picture"));
  EXPECT_THAT(pupil.Texts(), Not(Contains("Virtual\nImage"))) << "its name goes with it";
  pupil.Tap("Virtual image");
  EXPECT_TRUE(pupil.Shows("Image/Picture"));
}

// The principal rays drawn on the stage: parallel then through F, through F′ then parallel, and through the centre,
// meeting at the image's tip; for a virtual image they leave the lens forward and their extensions meet behind it.
TEST(ConvexLensRayDiagram, ThePrincipalRaysMeetAtTheImage) {
  Player pupil("ConvexLensRayDiagram");
  EXPECT_FALSE(pupil.Shows("Long collider"));
  pupil.Tap("Principal rays");
  pupil.Wait(0.7f);
  EXPECT_TRUE(pupil.Shows("Long collider")) << "the lens's plane, on which the rays bend beyond the lens";
  Vec3 O = At(pupil, "Object/Tip"), I = At(pupil, "Image/Tip"), F = At(pupil, "F"), Fp = At(pupil, "F prime");
  const auto& parallel = Points(pupil, "Principal ray drawing", 0);
  ASSERT_EQ(parallel.size(), 4u);
  EXPECT_NEAR(parallel[1].y, O.y, 1e-3f) << "parallel to the axis";
  EXPECT_TRUE(OnLine(parallel[1], F, I)) << "then through F to the image";
  const auto& focal = Points(pupil, "Principal ray drawing", 1);
  ASSERT_EQ(focal.size(), 4u);
  EXPECT_TRUE(OnLine(O, Fp, focal[2])) << "through F′ to the lens";
  EXPECT_NEAR(focal[2].y, focal[3].y, 1e-3f) << "then parallel";
  const auto& central = Points(pupil, "Principal ray drawing", 2);
  EXPECT_TRUE(OnLine(central.front(), central.back(), {0, 0, 0}));
  for (int line = 0; line < 3; ++line) ExpectHeadsAlong(pupil, "Principal ray drawing", line);
  pupil.Checkpoint("principal rays");

  DragObjectTo(pupil, -2.5f);  // f = 5: v = 5, m = 2, the image's tip at (−5, 6)
  pupil.Frames(1);
  I = At(pupil, "Image/Tip");
  EXPECT_NEAR(I.x, -5, 0.1f);
  EXPECT_NEAR(I.y, 6, 0.1f);
  const auto& seen = Points(pupil, "Principal ray drawing", 0);
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_GT(seen.back().x, 5) << "the parallel ray leaves through F, forward";
  const auto& back = Points(pupil, "Principal ray drawing", 3);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_TRUE(OnLine(back[1], back[0], F)) << "and traced back, dashed, it comes from the image";
  EXPECT_NEAR(back[1].x, I.x, 1e-3f);
  pupil.Checkpoint("principal rays, virtual image");

  // f = 2 with the arrow at 2F′ of the longest lens: the image lies just beyond F, and the parallel ray's leg from F
  // to it is too short for a head, so its head after the lens stands between the lens and F.
  DragObjectTo(pupil, -10);
  pupil.Slide("Focal length", 2);
  pupil.Frames(2);
  ExpectHeadsAlong(pupil, "Principal ray drawing", 0);
}

// The rays through the lens's top, centre and bottom, and the fan: to a virtual image they go on from the lens,
// forward, with the lines back to the image as their extensions; they never turn back at the lens.
TEST(ConvexLensRayDiagram, RaysToAVirtualImageLeaveTheLensForward) {
  Player pupil("ConvexLensRayDiagram");
  DragObjectTo(pupil, -2);  // f = 5, u = 2: v = 10 / 3, m = 5 / 3, the tip at (−3.33, 5)
  ExpectImageTipAt(pupil, -10.0f / 3, 5, 0.15f);
  pupil.Tap("Rays via lens");
  pupil.Wait(0.7f);
  for (int line = 0; line < 3; ++line) {
    const auto& ray = Points(pupil, "Rays via lens points", line);
    ASSERT_EQ(ray.size(), 3u) << line;
    EXPECT_GT(ray.back().x, 1) << "line " << line << " goes on to the right of the lens";
    EXPECT_TRUE(OnLine(At(pupil, "Image/Tip"), ray[1], ray.back()));
    const auto& back = Points(pupil, "Rays via lens points", line + 3);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_NEAR(back[1].x, At(pupil, "Image/Tip").x, 1e-3f) << "traced back to the image";
    ExpectHeadsAlong(pupil, "Rays via lens points", line);
  }
  pupil.Checkpoint("three rays, virtual image");
  pupil.Tap("Ray fan");
  EXPECT_FALSE(Find(pupil, "Rays via lens points").Get<OpticGeometry::LensRaycastSimulation>()->Enabled());
  pupil.Wait(0.7f);
  int through = 0;
  for (int j = 0; j < 20; ++j) {
    const auto& ray = Points(pupil, "Ray fan drawing", 2 * j);
    if (Points(pupil, "Ray fan drawing", 2 * j + 1).size() == 2) {
      ++through;
      EXPECT_GT(ray.back().x, 1) << "fan ray " << j;
    }
  }
  EXPECT_GT(through, 2) << "some of the fan meets the lens";
  pupil.Checkpoint("fan, virtual image");
}

// Where rays run close, their arrowheads keep apart: the principal rays of a short lens with the arrow far off, where
// the central ray and the ray through F′ leave the lens side by side; the fan's bundles before and after the lens.
TEST(ConvexLensRayDiagram, ArrowheadsOfRaysRunningCloseKeepApart) {
  struct Case {
    float f, x;
    const char* toggle;
    const char* drawing;
  };
  for (Case c :
       {Case{2, -13, "Principal rays", "Principal ray drawing"}, Case{3.5f, -6.25f, "Ray fan", "Ray fan drawing"},
        Case{5, -10, "Ray fan", "Ray fan drawing"}, Case{2, -10, "Rays via lens", "Rays via lens points"}}) {
    SCOPED_TRACE(std::string(c.drawing) + ", f " + std::to_string(c.f) + ", x " + std::to_string(c.x));
    Player pupil("ConvexLensRayDiagram");
    pupil.Slide("Focal length", c.f);
    DragObjectTo(pupil, c.x);
    pupil.Tap(c.toggle);
    pupil.Wait(0.7f);
    ExpectHeadsApart(pupil, c.drawing);
    // The ray straight through the centre keeps both its heads: it is the one a pupil should see pass through.
    if (std::string(c.drawing) == "Principal ray drawing") ExpectHeadsAlong(pupil, c.drawing, 2);
    if (std::string(c.drawing) == "Rays via lens points") ExpectHeadsAlong(pupil, c.drawing, 1);
  }
}

// The arrow's name stands over its tip, away from the rays that leave it towards the lens, even with the arrow at the
// stage's edge; a note about an image beyond the stage stands where no ray runs.
TEST(ConvexLensRayDiagram, TheObjectsNameAndTheNoteKeepOffTheRays) {
  Player pupil("ConvexLensRayDiagram");
  pupil.Tap("Keep on axis");
  pupil.Tap("Principal rays");
  pupil.Wait(0.7f);
  explore::Camera* camera = explore::Camera::Main();
  auto drag = [&](Vec3 to) {
    pupil.Press(pupil.TargetAt(At(pupil, "Object") + Vec3{0, 1, 0}));
    pupil.Move(pupil.TargetAt(to + Vec3{0, 1, 0}));
    pupil.Release();
    pupil.Frames(2);
  };
  for (auto [w, h] : {std::pair{960, 720}, std::pair{1280, 720}, std::pair{1600, 720}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    pupil.SetScreenSize(w, h);
    for (float f : {2.0f, 5.0f}) {
      pupil.Slide("Focal length", f);
      drag({-30, 0, 0});  // as far left as the stage shows
      explore::Rect pill = Find(pupil, "Object label backing").Get<explore::RectLayout>()->ScreenRect();
      Vec3 tip = camera->WorldToScreen(At(pupil, "Object/Tip"));
      EXPECT_GE(pill.y, tip.y) << "over the tip, f " << f;
      EXPECT_FALSE(CrossesARay(pupil, pill)) << "f " << f;
    }
    // f = 5, lifted to (−8.33, 2) or (−7, 3): v = 12.5 or 17.5, beyond a narrow stage's right edge, while the ray
    // through F′ runs back parallel low on the stage.
    for (Vec3 at : {Vec3{-8.33f, 2, 0}, Vec3{-7, 3, 0}}) {
      drag(at);
      if (!pupil.Shows("Image note")) continue;
      explore::Rect note = Find(pupil, "Image note backing").Get<explore::RectLayout>()->ScreenRect();
      EXPECT_FALSE(CrossesARay(pupil, note)) << "the note at (" << at.x << ", " << at.y << ")";
    }
  }
}

// The image's name stays on the stage and off the image's tip, where the rays meet, wherever the arrow is lifted:
// with the tip near the stage's foot, its top, its right edge, and for a virtual image beside the arrow.
TEST(ConvexLensRayDiagram, TheImagesNameNeverCoversWhereTheRaysMeet) {
  Player pupil("ConvexLensRayDiagram");
  pupil.Tap("Keep on axis");
  pupil.Tap("Principal rays");
  pupil.Wait(0.7f);
  explore::Camera* camera = explore::Camera::Main();
  auto apart = [](explore::Rect a, explore::Rect b) {
    return a.x >= b.x + b.width || b.x >= a.x + a.width || a.y >= b.y + b.height || b.y >= a.y + a.height;
  };
  struct Case {
    float f;
    Vec3 at;
    bool lifted = false;  // the image's tip by the stage's edge, its rays coming in from the lens
  };
  // f = 5. (−8.33, 2): v = 12.5, m = −1.5, the tip at (12.5, −7.5), by the stage's foot. (−7, 2): v = 17.5,
  // m = −2.5, the tip at (17.5, −12.5), below the stage. (−10, −3): v = 10, m = −1, the foot at (10, 3) and the tip
  // on the axis. (−3, 1.5): virtual, v = 7.5, m = 2.5, the tip at (−7.5, 11.25). (−2.5, 0): virtual, v = 5, m = 2,
  // the image at F′ beside the arrow, its tip at (−5, 6); at −2, −1.5, −1 and −3.5 it stands nearer the arrow or
  // further off. (−9.5, 0): v = 10.56, m = −1.11, on the axis. (−9, −4.5): v = 11.25, m = −1.25, the tip at
  // (11.25, 1.88). f = 2: (−10, 0): v = 2.5, m = −0.25, a small image just beyond F, by the lens's name.
  std::vector<Case> cases{{5, {-8.33f, 2, 0}, true}, {5, {-9, -4.5f, 0}, true}};
  for (Vec3 at :
       {Vec3{-8.33f, 2, 0}, Vec3{-7, 2, 0}, Vec3{-10, -3, 0}, Vec3{-3, 1.5f, 0}, Vec3{-2.5f, 0, 0}, Vec3{-2, 0, 0},
        Vec3{-1.5f, 0, 0}, Vec3{-1, 0, 0}, Vec3{-3.5f, 0, 0}, Vec3{-9.5f, 0, 0}, Vec3{-9, -4.5f, 0}})
    cases.push_back({5, at});
  cases.push_back({2, {-10, 0, 0}});
  cases.push_back({2, {-8, 0, 0}});
  for (auto [w, h] : {std::pair{960, 720}, std::pair{1280, 720}, std::pair{1600, 720}}) {
    pupil.SetScreenSize(w, h);
    for (Case c : cases) {
      SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + ", f " + std::to_string(c.f) + ", arrow at (" +
                   std::to_string(c.at.x) + ", " + std::to_string(c.at.y) + ")");
      pupil.Slide("Focal length", c.f);
      Vec3 foot = At(pupil, "Object");
      pupil.Press(pupil.TargetAt(foot + Vec3{0, 1, 0}));
      pupil.Move(pupil.TargetAt(c.at + Vec3{0, 1, 0}));
      pupil.Release();
      pupil.Frames(2);
      ASSERT_NEAR(At(pupil, "Object").x, c.at.x, 0.05f);
      ASSERT_NEAR(At(pupil, "Object").y, c.at.y, 0.05f);
      explore::Rect stage = camera->ViewportPixels();
      Vec3 tip = camera->WorldToScreen(At(pupil, "Image/Tip"));
      if (!stage.Contains(tip.XY())) continue;  // an image beyond the stage is told by the note
      EXPECT_NO_THROW(pupil.Lint());
      ASSERT_TRUE(pupil.Shows("Image caption backing"));
      explore::Rect pill = Find(pupil, "Image caption backing").Get<explore::RectLayout>()->ScreenRect();
      explore::Rect around{pill.x - 6, pill.y - 6, pill.width + 12, pill.height + 12};
      EXPECT_FALSE(around.Contains(tip.XY())) << "the pill covers the tip at (" << tip.x << ", " << tip.y << ")";
      for (const char* name : {"Object label backing", "Lens label"})
        EXPECT_TRUE(apart(pill, Find(pupil, name).Get<explore::RectLayout>()->ScreenRect())) << "on " << name;
      if (c.lifted) {
        EXPECT_FALSE(CrossesARay(pupil, pill)) << "the image's name hides the rays it meets";
      }
      EXPECT_GE(pill.x, stage.x);
      EXPECT_GE(pill.y, stage.y);
      EXPECT_LE(pill.x + pill.width, stage.x + stage.width);
      EXPECT_LE(pill.y + pill.height, stage.y + stage.height);
    }
  }
}

TEST(ConvexLensRayDiagram, ALongerFocalLengthIsAThinnerLens) {
  Player pupil("ConvexLensRayDiagram");
  pupil.Slide("Focal length", 2);
  EXPECT_THAT(pupil.Texts(), Contains("48 cm"));
  EXPECT_NEAR(Find(pupil, "Lens").LocalScale().x, 1.5f, 0.01f);
  float shortFocus = LensWidthOnScreen(pupil);
  pupil.Slide("Focal length", 5);
  EXPECT_THAT(pupil.Texts(), Contains("120 cm"));
  EXPECT_NEAR(Find(pupil, "Lens").LocalScale().x, 1.2f, 0.01f);
  EXPECT_LT(LensWidthOnScreen(pupil), shortFocus * 0.85f);
  pupil.Slide("Diameter", 2);
  EXPECT_THAT(pupil.Texts(), Contains("120 cm"));
  EXPECT_NEAR(At(pupil, "Lens/Top").y, 2.5f, 0.02f) << "5 units across: 120 cm at 24 cm a unit, as F at 5 units reads";
}

// The lens's name keeps clear of the arrow however near the lens it stands, at either diameter.
TEST(ConvexLensRayDiagram, TheLensNameKeepsClearOfTheArrowBesideIt) {
  Player pupil("ConvexLensRayDiagram");
  explore::Camera* camera = explore::Camera::Main();
  for (float diameter : {1.0f, 2.0f}) {
    pupil.Slide("Diameter", diameter);
    DragObjectTo(pupil, -1.2f);
    pupil.Frames(1);
    explore::Rect name = Find(pupil, "Lens label").Get<explore::RectLayout>()->ScreenRect();
    explore::Rect b = Find(pupil, "Object").Get<explore::SpriteRenderer>()->WorldBounds();
    Vec3 low = camera->WorldToScreen({b.x, b.y, 0}), high = camera->WorldToScreen({b.x + b.width, b.y + b.height, 0});
    bool apart = name.x > high.x || name.x + name.width < low.x || name.y > high.y || name.y + name.height < low.y;
    EXPECT_TRUE(apart) << diameter;
  }
}

// The arrow's name keeps a gap from the stage's edge when the arrow stands by it, at the narrowest screen.
TEST(ConvexLensRayDiagram, TheArrowsNameKeepsAGapFromTheStagesEdge) {
  Player pupil("ConvexLensRayDiagram");
  pupil.SetScreenSize(960, 720);
  pupil.Wait(0.2f);
  DragObjectTo(pupil, -11.8f);
  pupil.Frames(1);
  explore::Rect stage = explore::Camera::Main()->ViewportPixels();
  explore::Rect pill = Find(pupil, "Object label backing").Get<explore::RectLayout>()->ScreenRect();
  EXPECT_GE(pill.x, stage.x + 8 - 0.5f);
  EXPECT_LE(pill.x + pill.width, stage.x + stage.width - 8 + 0.5f);
}

// Switching a drawing off while its rays still grow leaves the arrow free to drag.
TEST(ConvexLensRayDiagram, SwitchingADrawingOffWhileItGrowsUnlocksTheDrag) {
  Player pupil("ConvexLensRayDiagram");
  pupil.Tap("Principal rays");
  pupil.Frames(2);
  pupil.Tap("Principal rays");
  EXPECT_FALSE(pupil.Shows("Principal ray drawing/LineRenderer_0"));
  EXPECT_FALSE(pupil.Shows("Long collider")) << "the lens's plane goes with the principal rays";
  DragObjectTo(pupil, -9);
  EXPECT_NEAR(At(pupil, "Object").x, -9, 0.03f) << "the arrow moves with no drawing on";
  // While a drawing grows, the arrow stays put.
  pupil.Tap("Ray fan");
  DragObjectTo(pupil, -12);
  EXPECT_NEAR(At(pupil, "Object").x, -9, 0.03f);
  pupil.Wait(0.6f);
  DragObjectTo(pupil, -12);
  EXPECT_NEAR(At(pupil, "Object").x, -12, 0.03f);
  // The lock starts on, so the arrow slides along the axis; switched off, it can be lifted off the axis too.
  auto lift = [&](Vec3 by) {
    Vec3 foot = At(pupil, "Object");
    pupil.Press(pupil.TargetAt(foot + Vec3{0, 1, 0}));
    pupil.Move(pupil.TargetAt(foot + Vec3{0, 1, 0} + by));
    pupil.Release();
  };
  lift({2, 2, 0});
  EXPECT_NEAR(At(pupil, "Object").y, 0, 1e-4f);
  EXPECT_NEAR(At(pupil, "Object").x, -10, 0.03f);
  pupil.Tap("Keep on axis");
  lift({0, 1.5f, 0});
  EXPECT_NEAR(At(pupil, "Object").y, 1.5f, 0.03f);
  lift({0, 9, 0});
  EXPECT_NEAR(At(pupil, "Object").y, 5, 1e-4f) << "no higher than the drag's limit";
}

// At u = f the rays leave parallel and there is no image: it is hidden, and its tip stays finite where it was.
TEST(ConvexLensRayDiagram, AnArrowAtTheFocalPointHasNoImage) {
  Player pupil("ConvexLensRayDiagram");
  pupil.Tap("Principal rays");
  pupil.Wait(0.7f);
  explore::Object& tipObject = Find(pupil, "Image/Tip");
  Vec3 before = tipObject.Position();
  Find(pupil, "Object").SetPosition({-5, 0, 0});
  pupil.Frames(2);
  EXPECT_FALSE(pupil.Shows("Image/Picture"));
  Vec3 tip = tipObject.Position();
  EXPECT_TRUE(std::isfinite(tip.x) && std::isfinite(tip.y));
  EXPECT_NEAR(tip.x, before.x, 1e-4f);
  for (int line = 0; line < 3; ++line)
    for (Vec3 p : Points(pupil, "Principal ray drawing", line)) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

// Zoom: the field of view narrows to 55° and widens to 100° in steps of 5°; the lab's frame rate of 200 ends with it.
TEST(ConvexLensRayDiagram, ZoomStepsTheViewAndTheFrameRateEndsWithTheLab) {
  Player pupil("ConvexLensRayDiagram");
  explore::Camera* camera = explore::Camera::Main();
  EXPECT_EQ(explore::Time::TargetFrameRate(), 200);
  pupil.Tap("Zoom in");
  EXPECT_FLOAT_EQ(camera->fieldOfView, 55);
  pupil.Tap("Zoom in");
  EXPECT_FLOAT_EQ(camera->fieldOfView, 55);
  for (int i = 0; i < 10; ++i) pupil.Tap("Zoom out");
  EXPECT_FLOAT_EQ(camera->fieldOfView, 100);
  pupil.Checkpoint("zoomed out");
  pupil.Leave();
  pupil.Frames(2);
  EXPECT_EQ(explore::Time::TargetFrameRate(), 60) << "the next scene runs at the default rate";
}

}  // namespace
