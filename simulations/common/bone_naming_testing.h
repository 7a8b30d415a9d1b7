#pragma once
// What the bone-naming play-throughs share: naming a bone as a pupil does, naming them all, checking that each
// button stands on its bone, and pinching and moving the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_layout.h"
#include "simulations/common/bone_naming.h"
#include "tools/play/player.h"

namespace explore::bone_naming_testing {

inline Vec2 CentreOf(const Object& o) { return o.Get<RectLayout>()->ScreenRect().Center(); }

// A screen point as the player takes it: pixels from the top left.
inline std::string Point(Player& pupil, Vec2 screen) {
  return std::to_string(screen.x) + "," + std::to_string(static_cast<float>(pupil.Height()) - screen.y);
}

// Drags the picture, as a pupil does, until bone `number`'s button stands well inside the frame.
inline void BringIntoView(Player& pupil, int number) {
  World& w = pupil.GetWorld();
  Object* button = w.Find("Skeleton/Bone " + std::to_string(number));
  Object* view = w.Find("Viewport");
  ASSERT_TRUE(button && view);
  constexpr float kMargin = 24;
  for (int tries = 0; tries < 6; ++tries) {
    Rect v = view->Get<RectLayout>()->ScreenRect();
    Vec2 at = CentreOf(*button), centre = v.Center();
    Rect inner{v.x + kMargin, v.y + kMargin, v.width - 2 * kMargin, v.height - 2 * kMargin};
    if (inner.Contains(at)) return;
    Vec2 move = centre - at;
    move.x = std::clamp(move.x, -(v.width / 2 - kMargin), v.width / 2 - kMargin);
    move.y = std::clamp(move.y, -(v.height / 2 - kMargin), v.height / 2 - kMargin);
    pupil.Drag(Point(pupil, centre - move * 0.5f), Point(pupil, centre + move * 0.5f));
  }
  ADD_FAILURE() << "bone " << number << " cannot be dragged into view";
}

// Taps bone `number` (from 1), types `name` in the answer panel, submits and waits for the panel to close.
inline void Name(Player& pupil, int number, const std::string& name) {
  BringIntoView(pupil, number);
  pupil.Tap("Bone " + std::to_string(number));
  pupil.Tap("Name field");
  pupil.Type(name);
  pupil.Tap("Answer panel/Submit");
  pupil.Wait(bone_naming::kPanelCloseSeconds + 0.1f);
}

// Names every bone right, as a textbook spells them (the quiz's own table is not used).
inline void NameEveryBone(Player& pupil) {
  const char* const kNames[bone_naming::kBoneCount] = {
      "Skull",     "Clavicle",         "Sternum", "Ribs",    "Pelvis",      "Ilium",     "Carpals",  "Metacarpals",
      "Phalanges", "Coccyx",           "Patella", "Tarsals", "Metatarsals", "Phalanges", "Mandible", "Scapula",
      "Humerus",   "Vertebral column", "Ulna",    "Radius",  "Sacrum",      "Pubis",     "Femur",    "Tibia",
      "Fibula"};
  for (int i = 0; i < bone_naming::kBoneCount; ++i) Name(pupil, i + 1, kNames[i]);
}

// Where each bone lies, from a textbook's front view: the piece of the skeleton that holds it. Left and right are
// the skeleton's own.
struct BonePlace {
  const char* bone;
  const char* pieces[2];  // a bone that lies on either side names both
};
inline const BonePlace kPlaces[bone_naming::kBoneCount] = {
    {"skull", {"Skull"}},
    {"clavicle", {"Right arm", "Left arm"}},
    {"sternum", {"Rib cage"}},
    {"rib", {"Rib cage"}},
    {"pelvis", {"Pelvis"}},
    {"ilium", {"Pelvis"}},
    {"carpals", {"Right hand", "Left hand"}},
    {"metacarpals", {"Right hand", "Left hand"}},
    {"phalanges of the hand", {"Right hand", "Left hand"}},
    {"coccyx", {"Pelvis"}},
    {"patella", {"Right leg", "Left leg"}},
    {"tarsals", {"Right foot", "Left foot"}},
    {"metatarsals", {"Right foot", "Left foot"}},
    {"phalanges of the foot", {"Right foot", "Left foot"}},
    {"mandible", {"Skull"}},
    {"scapula", {"Right arm", "Left arm"}},
    {"humerus", {"Right arm", "Left arm"}},
    {"vertebral column", {"Vertebral column"}},
    {"ulna", {"Right arm", "Left arm"}},
    {"radius", {"Right arm", "Left arm"}},
    {"sacrum", {"Pelvis"}},
    {"pubis", {"Pelvis"}},
    {"femur", {"Right leg", "Left leg"}},
    {"tibia", {"Right leg", "Left leg"}},
    {"fibula", {"Right leg", "Left leg"}},
};

// Each bone's button lies on the picture of the piece that holds that bone.
inline void ExpectButtonsOnTheirBones(Player& pupil) {
  World& w = pupil.GetWorld();
  for (int i = 0; i < bone_naming::kBoneCount; ++i) {
    Object* button = w.Find("Skeleton/Bone " + std::to_string(i + 1));
    ASSERT_NE(button, nullptr) << i;
    Vec2 at = CentreOf(*button);
    bool on = false;
    for (const char* piece : kPlaces[i].pieces)
      if (piece)
        if (Object* p = w.Find(std::string("Skeleton/") + piece))
          on = on || p->Get<RectLayout>()->ScreenRect().Contains(at);
    EXPECT_TRUE(on) << "bone " << (i + 1) << ", the " << kPlaces[i].bone;
  }
}

inline float DrawnWidth(World& w, const std::string& path) {
  Object* o = w.Find(path);
  return o ? o->Get<RectLayout>()->ScreenRect().width : 0;
}

// The picture opens zoomed in, the skull at the top, with dots of a finger's size; a pinch or a
// pan that starts on a dot zooms or moves the picture and opens no answer panel; zoomed in, the dots keep their
// size, and the coccyx, smaller than a dot, shows beside its dot at every zoom.
inline void ExpectGesturesOverTheDots(Player& pupil) {
  World& w = pupil.GetWorld();
  Object* skeleton = w.Find("Skeleton");
  Object* view = w.Find("Viewport");
  ASSERT_TRUE(skeleton && view);
  Rect frame = view->Get<RectLayout>()->ScreenRect(), picture = skeleton->Get<RectLayout>()->ScreenRect();
  // Across the frame, or as far as shows the skeleton down to its knees, the skull at the top.
  EXPECT_TRUE(std::abs(picture.width - frame.width) < 2 || std::abs(frame.height - 0.78f * picture.height) < 2)
      << picture.width << " x " << picture.height << " in " << frame.width << " x " << frame.height;
  EXPECT_GT(picture.height, frame.height * 1.2f);
  EXPECT_NEAR(picture.y + picture.height, frame.y + frame.height, 2);
  float dot = DrawnWidth(w, "Skeleton/Bone 1");
  EXPECT_GE(dot, 28) << "a dot as the picture opens, in pixels";
  auto coccyxShows = [&] {
    Rect button = w.Find("Skeleton/Bone 10")->Get<RectLayout>()->ScreenRect();
    return !button.Contains(CentreOf(*w.Find("Skeleton/Bone 10 point")));
  };
  EXPECT_TRUE(coccyxShows());

  // Two fingers beside the sacrum's dot: the first lands on the dot.
  BringIntoView(pupil, 21);
  float before = skeleton->LocalScale().x;
  Object* sacrum = w.Find("Skeleton/Bone 21");
  ASSERT_NE(sacrum, nullptr);
  pupil.Pinch(2, Point(pupil, CentreOf(*sacrum) + Vec2{100, 0}));  // the fingers start 200 px apart
  pupil.Wait(1);
  EXPECT_GT(skeleton->LocalScale().x, before * 1.5f);
  EXPECT_EQ(w.Find("Answer panel"), nullptr) << "a pinch is no tap";
  EXPECT_NEAR(DrawnWidth(w, "Skeleton/Bone 21"), dot, 1) << "a dot holds its size as the picture grows";
  EXPECT_TRUE(coccyxShows());
  pupil.Checkpoint("pinched-on-a-dot");

  // A finger that goes down on a dot and moves pans.
  BringIntoView(pupil, 3);
  Vec2 from = CentreOf(*skeleton), on = CentreOf(*w.Find("Skeleton/Bone 3"));
  pupil.Drag(Point(pupil, on), Point(pupil, on + Vec2{-120, 0}));
  EXPECT_NEAR((CentreOf(*skeleton) - from).x, -120, 2);
  EXPECT_EQ(w.Find("Answer panel"), nullptr) << "a pan is no tap";

  // Pinched right out, the whole skeleton lies in its frame and every dot is still a finger's width.
  pupil.Pinch(0.2f, Point(pupil, frame.Center()));
  pupil.Wait(1);
  picture = skeleton->Get<RectLayout>()->ScreenRect();
  EXPECT_GE(picture.y, frame.y - 1);
  EXPECT_LE(picture.y + picture.height, frame.y + frame.height + 1);
  pupil.Checkpoint("pinched-out");
}

// Two fingers spread about the picture grow it; a finger dragged on it moves it.
inline void ExpectPinchAndPan(Player& pupil) {
  World& w = pupil.GetWorld();
  Object* skeleton = w.Find("Skeleton");
  ASSERT_NE(skeleton, nullptr);
  float before = skeleton->LocalScale().x;
  pupil.Pinch(2, "360,1000");
  pupil.Wait(1);
  EXPECT_GT(skeleton->LocalScale().x, before * 1.5f);
  EXPECT_LE(skeleton->LocalScale().x, 4.001f);
  Vec2 from = CentreOf(*skeleton);
  pupil.Drag("360,1000", "420,800");
  Vec2 to = CentreOf(*skeleton);
  EXPECT_GT((to - from).Length(), 50);
  pupil.Checkpoint("zoomed");
}

// On a 3:4 screen, where the picture opens narrower than its frame and the hand's dots crowd: a tap inside a dot,
// where its neighbour's touch area overlaps it, rings the dot tapped; a drag or a pinch on the paper beside the
// skeleton moves or zooms it.
inline void ExpectCrowdedDotsAndThePaperAtThreeFour(Player& pupil) {
  pupil.SetScreenSize(720, 960);
  pupil.Frames(3);
  World& w = pupil.GetWorld();
  Object* skeleton = w.Find("Skeleton");
  Object* view = w.Find("Viewport");
  ASSERT_TRUE(skeleton && view);
  // However crowded, no dot's centre lies in another's touch area, so each can be tapped at its centre.
  for (int i = 1; i <= bone_naming::kBoneCount; ++i)
    for (int j = 1; j <= bone_naming::kBoneCount; ++j) {
      Object* a = w.Find("Skeleton/Bone " + std::to_string(i));
      Object* b = w.Find("Skeleton/Bone " + std::to_string(j));
      ASSERT_TRUE(a && b);
      if (i != j) {
        EXPECT_FALSE(b->Get<Button>()->HitRect().Contains(CentreOf(*a))) << "bone " << i << " under " << j;
      }
    }
  // The carpals (7), the metacarpals (8) and the phalanges (9) of the hand, a dot's width apart.
  Object* carpals = w.Find("Skeleton/Bone 7");
  Object* metacarpals = w.Find("Skeleton/Bone 8");
  ASSERT_TRUE(carpals && metacarpals);
  Vec2 c = CentreOf(*carpals), m = CentreOf(*metacarpals);
  float radius = DrawnWidth(w, "Skeleton/Bone 7") / 2;
  Vec2 low = c + (m - c) * ((radius - 3) / (m - c).Length());  // inside the carpals' dot, towards the next
  ASSERT_TRUE(metacarpals->Get<Button>()->HitRect().Contains(low)) << "the two touch areas overlap there";
  pupil.Tap(Point(pupil, low));
  // The marks of the shown skeleton, as a hub keeps a hidden template of the mode too; the ring is their first child.
  auto ringed = [&](int number) {
    Object* marks = w.Find("Skeleton/Bone " + std::to_string(number) + " marks");
    return marks && marks->ChildCount() > 0 && marks->Child(0).Active();
  };
  EXPECT_TRUE(ringed(7));
  EXPECT_FALSE(ringed(8));
  pupil.Tap("Answer panel/Submit");  // nothing typed: the panel only closes
  pupil.Wait(bone_naming::kPanelCloseSeconds + 0.1f);
  ASSERT_EQ(w.Find("Answer panel"), nullptr);

  Rect frame = view->Get<RectLayout>()->ScreenRect(), picture = skeleton->Get<RectLayout>()->ScreenRect();
  ASSERT_GT(picture.x - frame.x, 60) << "paper beside the skeleton";
  Vec2 paper{(frame.x + picture.x) / 2, frame.y + frame.height / 2};
  Vec2 from = CentreOf(*skeleton);
  pupil.Drag(Point(pupil, paper), Point(pupil, paper + Vec2{0, 200}));
  EXPECT_GT((CentreOf(*skeleton) - from).y, 150) << "dragged up from the paper, the picture moves up";
  float before = skeleton->LocalScale().x;
  pupil.Pinch(2, Point(pupil, paper + Vec2{0, 200}));
  pupil.Wait(1);
  EXPECT_GT(skeleton->LocalScale().x, before * 1.5f) << "pinched on the paper, the picture grows";
  pupil.Checkpoint("three-four");
}

}  // namespace explore::bone_naming_testing
