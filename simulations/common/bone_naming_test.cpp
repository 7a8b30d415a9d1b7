#include "simulations/common/bone_naming.h"

#include <gtest/gtest.h>

#include <string>

#include "simulations/common/picture_gestures.h"

namespace explore::bone_naming {
namespace {

// The 25 bones of a front view as a school biology book names them, in the order of the quiz's buttons.
const char* const kTextbook[kBoneCount] = {
    "skull",     "clavicle",         "sternum", "rib",     "pelvis",      "ilium",     "carpals",  "metacarpals",
    "phalanges", "coccyx",           "patella", "tarsals", "metatarsals", "phalanges", "mandible", "scapula",
    "humerus",   "vertebral column", "ulna",    "radius",  "sacrum",      "pubis",     "femur",    "tibia",
    "fibula",
};

TEST(BoneNaming, EveryButtonTakesItsTextbookNameInAnyCase) {
  for (int i = 0; i < kBoneCount; ++i) {
    std::string name = kTextbook[i];
    EXPECT_TRUE(NameMatches(i, name)) << i << " " << name;
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(NameMatches(i, upper)) << upper;
    // Another bone's name is wrong, unless the two are both phalanges.
    for (int j = 0; j < kBoneCount; ++j) {
      if (name != kTextbook[j]) {
        EXPECT_FALSE(NameMatches(j, name)) << j << " " << name;
      }
    }
  }
}

TEST(BoneNaming, TypedNamesAreJudgedAsAPupilMeansThem) {
  struct Case {
    int bone;
    const char* typed;
    bool right;
  };
  const Case cases[] = {
      {0, "Skull", true},
      {0, "SKULL", true},
      {0, "skull", true},
      {0, " Skull", true},
      {22, "Femur ", true},
      {22, "\tfemur\n", true},  // a phone adds a space
      {5, "Ilium", true},
      {5, "ilium", true},
      {5, "llium", false},  // a first letter i
      {17, "Vertebral Column", true},
      {17, "vertebral column", true},
      {17, "VertebralColumn", false},
      {7, "Metacarpals", true},
      {7, "Meta carpals", false},
      {12, "Metatarsals", true},
      {12, "Meta tarsals", false},
      {3, "Rib", true},
      {3, "Ribs", true},
      {3, "ribs ", true},
      {2, "Ribs", false},
      {4, "Pelvis", true},
      {4, "ischium", true},  // what the button stands on
      {4, "Hip bone", true},
      {4, "Pelvic girdle", true},
      {5, "Ischium", false},
      // The ilium and the pubis are parts of the hip bone.
      {5, "Hip bone", true},
      {5, "Pelvis", false},
      {21, "Pubis", true},
      {21, "Pubic bone", true},
      {21, "hip bone", true},
      {22, "Hip bone", false},
      // Everyday names, each right where its button stands and nowhere else.
      {0, "Cranium", true},
      {14, "Cranium", false},
      {1, "collar bone", true},
      {1, "Collarbone", true},
      {2, "Breastbone", true},
      {3, "Rib cage", true},
      {2, "Rib cage", false},
      {9, "Tailbone", true},
      {10, "Kneecap", true},
      {14, "Jawbone", true},
      {15, "Shoulder blade", true},
      {17, "Backbone", true},
      {17, "spine ", true},
      {20, "Spine", false},
      {22, "Thigh bone", true},
      {23, "Shin bone", true},
      {24, "Shin bone", false},
      {8, "Phalanges", true},
      {13, "phalanges", true},
      {0, "", false},
      {0, "   ", false},
      {0, "Skul", false},
      {-1, "Skull", false},
      {kBoneCount, "Femur", false},
  };
  for (const Case& c : cases) EXPECT_EQ(NameMatches(c.bone, c.typed), c.right) << c.bone << " '" << c.typed << "'";
}

TEST(BoneNaming, AWrongAnswerSaysWhatWasTyped) {
  EXPECT_EQ(WrongWords("  Tibia "), "\u201CTibia\u201D is not this bone. Try again.");
  EXPECT_EQ(WrongWords(" "), "Type the bone's name, then press Submit.");
}

TEST(BoneNaming, ATapWhereTouchAreasOverlapGoesToTheNearestDot) {
  // Three dots 36 px apart down a hand, each with a touch area 60 px high.
  const std::vector<TouchedDot> hand = {
      {{0, 70, 60, 60}, {30, 100}}, {{0, 34, 60, 60}, {30, 64}}, {{0, -2, 60, 60}, {30, 28}}};
  struct Case {
    Vec2 tap;
    int dot;
  };
  const Case cases[] = {
      {{30, 100}, 0}, {{30, 89}, 0},  // low in the first dot, inside the second's area too
      {{30, 83}, 0},  {{30, 81}, 1}, {{45, 60}, 1}, {{30, 10}, 2}, {{30, -5}, -1}, {{80, 64}, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(NearestDot(hand, c.tap), c.dot) << c.tap.x << "," << c.tap.y;
}

TEST(PictureGestures, APinchScalesBySpreadWithinItsLimitsAndThePivotMoveKeepsThePicture) {
  EXPECT_FLOAT_EQ(picture_gestures::PinchedZoom(1, 100, 200, 1, 3), 2);
  EXPECT_FLOAT_EQ(picture_gestures::PinchedZoom(2, 100, 50, 1, 3), 1);
  EXPECT_FLOAT_EQ(picture_gestures::PinchedZoom(1, 100, 500, 1, 3), 3);
  EXPECT_FLOAT_EQ(picture_gestures::PinchedZoom(1, 100, 101, 3, 10), 3);  // a minimum of 3 holds at once
  EXPECT_FLOAT_EQ(picture_gestures::PinchedZoom(1.5f, 0, 80, 1, 3), 1.5f);
  // A point 50 right of the middle of a 200-wide picture at zoom 2: the pivot moves a quarter across, and the
  // anchored place by a quarter of the drawn width, so the picture stays put.
  auto move = picture_gestures::PivotAt({50, 0}, {0.5f, 0.5f}, {200, 100}, 2);
  EXPECT_FLOAT_EQ(move.pivot.x, 0.75f);
  EXPECT_FLOAT_EQ(move.pivot.y, 0.5f);
  EXPECT_FLOAT_EQ(move.shift.x, 100);
  EXPECT_FLOAT_EQ(move.shift.y, 0);
  // A 460 x 1054 picture in a 688 x 608 frame is held by its height; in a wide, low frame too.
  EXPECT_NEAR(picture_gestures::FitScale({460, 1054}, {688, 608}), 608.0f / 1054, 1e-6f);
  EXPECT_NEAR(picture_gestures::FitScale({460, 1054}, {200, 2000}), 200.0f / 460, 1e-6f);
  EXPECT_FLOAT_EQ(picture_gestures::FitScale({0, 10}, {100, 100}), 1);
  // A picture larger than its frame leaves no gap in it; a smaller one stays inside it.
  Vec2 gap = picture_gestures::IntoFrame({50, -200, 700, 1500}, {16, 16, 688, 900});
  EXPECT_FLOAT_EQ(gap.x, -34);
  EXPECT_FLOAT_EQ(gap.y, 0);
  Vec2 out = picture_gestures::IntoFrame({-100, 300, 400, 800}, {16, 16, 688, 900});
  EXPECT_FLOAT_EQ(out.x, 116);
  EXPECT_FLOAT_EQ(out.y, -184);
  EXPECT_FLOAT_EQ(picture_gestures::IntoFrame({50, -200, 700, 1500}, {16, 16, 688, 900}, 24).x, -10);
  // A picture 391 x 876 px at zoom 1 fills a frame 688 px wide at zoom 1.76; to show 78 % of its height in a frame
  // 900 px high it stops at 1.32, and in one 1250 px high it fills the width.
  EXPECT_NEAR(picture_gestures::ZoomAcross(1, {391, 876}, {688, 900}), 688.0f / 391, 1e-5f);
  EXPECT_NEAR(picture_gestures::ZoomAcross(1, {391, 876}, {688, 900}, 0.78f), 900.0f / (876 * 0.78f), 1e-5f);
  EXPECT_NEAR(picture_gestures::ZoomAcross(1, {391, 876}, {688, 1250}, 0.78f), 688.0f / 391, 1e-5f);
  EXPECT_FLOAT_EQ(picture_gestures::ZoomAcross(1.5f, {0, 10}, {688, 900}), 1.5f);
  // A mark grows with its picture to its own size, then holds it.
  EXPECT_FLOAT_EQ(picture_gestures::HeldScale(0.6f), 1);
  EXPECT_FLOAT_EQ(picture_gestures::HeldScale(1), 1);
  EXPECT_FLOAT_EQ(picture_gestures::HeldScale(2.5f), 0.4f);
}

}  // namespace
}  // namespace explore::bone_naming
