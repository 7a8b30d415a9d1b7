// The zoom variant of the bone-naming quiz played as a pupil plays it: bones tapped and named right and wrong,
// every bone named with no victory panel, and the picture pinched and moved.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/world.h"
#include "engine/ui/rect_layout.h"
#include "simulations/common/bone_naming_testing.h"
#include "tools/play/player.h"

namespace {

using ::testing::Contains;
using ::testing::Not;
using namespace explore::bone_naming_testing;

TEST(SkeletonZoomNaming, ARightNameTicksAndLocksAWrongOneCrossesAndCanBeTriedAgain) {
  explore::Player pupil("SkeletonZoomNaming");
  ASSERT_LT(pupil.Width(), pupil.Height());
  pupil.Checkpoint("start");
  Name(pupil, 1, "skull ");  // a phone's keyboard adds the space
  EXPECT_TRUE(pupil.Shows("Bone 1 marks/Tick"));
  EXPECT_THAT(pupil.Texts(), Contains(explore::bone_naming::kRightWords));
  Name(pupil, 6, "Illium");
  EXPECT_TRUE(pupil.Shows("Bone 6 marks/Cross"));
  EXPECT_THAT(pupil.Texts(), Contains("\u201CIllium\u201D is not this bone. Try again."));
  EXPECT_THAT(pupil.Texts(), Not(Contains(explore::bone_naming::kRightWords)));
  pupil.Checkpoint("wrong");
  // Submitted with nothing typed, the bone is only asked for again: no cross and no wrong sound.
  pupil.Sounds();
  Name(pupil, 2, "");
  EXPECT_FALSE(pupil.Shows("Bone 2 marks/Cross"));
  EXPECT_THAT(pupil.Sounds(), Not(Contains("sound:wrong")));
  EXPECT_THAT(pupil.Texts(), Contains("Type the bone's name, then press Submit."));
  Name(pupil, 6, "Ilium");
  EXPECT_TRUE(pupil.Shows("Bone 6 marks/Tick"));
  EXPECT_FALSE(pupil.Shows("Bone 6 marks/Cross"));
  EXPECT_THAT(pupil.Texts(), Contains("2 of 25 named"));
}

TEST(SkeletonZoomNaming, EveryBoneNamedEndsWithNoVictoryPanel) {
  explore::Player pupil("SkeletonZoomNaming");
  NameEveryBone(pupil);
  EXPECT_THAT(pupil.Texts(), Contains("25 of 25 named"));
  EXPECT_FALSE(pupil.Shows("Victory"));
  EXPECT_THAT(pupil.LogLines(), Contains(testing::HasSubstr("victroy")));
  pupil.Checkpoint("end");
}

TEST(SkeletonZoomNaming, EachButtonStandsOnThePieceThatHoldsItsBone) {
  explore::Player pupil("SkeletonZoomNaming");
  ExpectButtonsOnTheirBones(pupil);
}

TEST(SkeletonZoomNaming, APinchZoomsAndADragMovesThePicture) {
  explore::Player pupil("SkeletonZoomNaming");
  ExpectPinchAndPan(pupil);
}

TEST(SkeletonZoomNaming, ItOpensZoomedInAndAPinchOrPanThatStartsOnADotMovesThePicture) {
  explore::Player pupil("SkeletonZoomNaming");
  pupil.Frames(2);
  ExpectGesturesOverTheDots(pupil);
}

TEST(SkeletonZoomNaming, OnAThreeFourScreenATapRingsTheNearestDotAndThePaperPansAndZooms) {
  explore::Player pupil("SkeletonZoomNaming");
  ExpectCrowdedDotsAndThePaperAtThreeFour(pupil);
}

}  // namespace
