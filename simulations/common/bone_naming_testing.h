#pragma once
// What the bone-naming play-throughs share: naming a bone as a pupil does, naming them all, checking that each
// button stands on its bone, and pinching and moving the picture.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_layout.h"
#include "simulations/common/bone_naming.h"
#include "tools/play/player.h"

namespace explore::bone_naming_testing {

// Taps bone `number` (from 1), types `name` in the answer panel, submits and waits for the panel to close.
inline void Name(Player& pupil, int number, const std::string& name) {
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

inline Vec2 CentreOf(const Object& o) { return o.Get<RectLayout>()->ScreenRect().Center(); }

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

// Two fingers spread about the picture grow it; a finger dragged on it moves it.
inline void ExpectPinchAndPan(Player& pupil) {
  World& w = pupil.GetWorld();
  Object* skeleton = w.Find("Skeleton");
  ASSERT_NE(skeleton, nullptr);
  float before = skeleton->LocalScale().x;
  pupil.Pinch(2, "360,1000");
  pupil.Wait(1);
  EXPECT_GT(skeleton->LocalScale().x, before * 1.5f);
  EXPECT_LE(skeleton->LocalScale().x, 3.001f);
  Vec2 from = CentreOf(*skeleton);
  pupil.Drag("360,1000", "420,800");
  Vec2 to = CentreOf(*skeleton);
  EXPECT_GT((to - from).Length(), 50);
  pupil.Checkpoint("zoomed");
}

}  // namespace explore::bone_naming_testing
