// The skeletal system's hub played as a pupil plays it: each mode chosen from the hub, played to its end and left
// for the hub again, and the hub left through the shell.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_layout.h"
#include "simulations/common/bone_naming_testing.h"
#include "tools/play/player.h"
#include "tools/play/shell_stand_in.h"

namespace {

using namespace explore::bone_naming_testing;
using ::testing::Contains;
using ::testing::Not;

// The twelve labels and, from a textbook's front view, the piece of the skeleton that holds each bone.
struct Label {
  // Begins the scene names built from it, such as "Femur dot", "Femur label" and "Femur place", so
  // it must match the scene exactly.
  const char* name;
  // A child of the scene's Skeleton object, whose rectangle has to hold the label's dot.
  const char* piece;
};
const Label kLabels[] = {
    {"Skull", "Skull"},      {"Clavicle", "Right arm"}, {"Humerus", "Right arm"},
    {"Ulna", "Right arm"},   {"Femur", "Right leg"},    {"Fibula", "Right leg"},
    {"Sternum", "Rib cage"}, {"Ribs", "Rib cage"},      {"Vertebral column", "Vertebral column"},
    {"Pelvis", "Pelvis"},    {"Radius", "Left arm"},    {"Tibia", "Left leg"},
};
// Each name is dragged as "<name> piece" onto "<name> place".
const char* const kPieces[] = {"Right arm", "Left arm",   "Vertebral column", "Rib cage",   "Pelvis",    "Right leg",
                               "Left leg",  "Right hand", "Left hand",        "Right foot", "Left foot", "Skull"};

// Stars lit on a mode's victory dialog.
int LitStars(explore::Player& pupil, const std::string& mode) {
  int lit = 0;
  for (int i = 1; i <= 3; ++i)
    lit += pupil.Shows(mode + "/Lesson/Victory/Slide/Card/Stars/Star " + std::to_string(i) + "/Lit");
  // Each shown star adds one, so stars 1 and 2 lit give 2.
  return lit;
}

void Open(explore::Player& pupil, const std::string& button) {
  pupil.Tap(button);
  pupil.Frames(2);  // the copy starts in the next frame
}

TEST(SkeletalSystemHub, TheHubOffersThreeModesAndItsLeaveGoesThroughTheShell) {
  explore::Player pupil("SkeletalSystemHub");
  explore::ShellStandIn shell;
  // The hub itself lies in landscape; of the modes, only naming turns the screen.
  EXPECT_GT(pupil.Width(), pupil.Height());
  pupil.Checkpoint("hub");
  for (const char* mode : {"Label the bones", "Build a skeleton", "Name the bones"})
    EXPECT_THAT(pupil.Texts(), Contains(mode));
  // The full path picks the panel's own Leave button, as the modes have one of the same name.
  pupil.Tap("Hub panel/Lesson/Top bar/Leave");
  EXPECT_EQ(shell.leaves, 1);
}

TEST(SkeletalSystemHub, EachLabelPointsAtItsBone) {
  explore::Player pupil("SkeletalSystemHub");
  Open(pupil, "Label the bones");
  explore::World& w = pupil.GetWorld();
  for (const Label& l : kLabels) {
    explore::Object* dot = w.Find(std::string("Labelling/Backdrop/") + l.name + " dot");
    explore::Object* piece = w.Find(std::string("Labelling/Backdrop/Skeleton/") + l.piece);
    // Ends the test on a missing object, before either pointer is used.
    ASSERT_TRUE(dot && piece) << l.name;
    // Containment is tested against the piece's whole rectangle, not its drawn shape.
    EXPECT_TRUE(piece->Get<explore::RectLayout>()->ScreenRect().Contains(CentreOf(*dot))) << l.name;
  }
}

TEST(SkeletalSystemHub, LabellingQuicklyWinsThreeStarsAndAMissGoesBackWithACross) {
  explore::Player pupil("SkeletalSystemHub");
  Open(pupil, "Label the bones");
  pupil.Checkpoint("labelling");
  // Takes off the sounds heard so far, so that the next reading is about the drag alone.
  pupil.Sounds();
  pupil.Drag("Femur label", "Tibia place");
  EXPECT_TRUE(pupil.Shows("Labelling/Lesson/Cards/Femur label card/Cross/Mark"));
  EXPECT_TRUE(pupil.Shows("Labelling/Backdrop/Wrong light"));
  EXPECT_THAT(pupil.Sounds(), Contains("sound:wrong"));
  pupil.Checkpoint("labelling-miss");
  // Just longer than kLightSeconds, so the red banner's timer has run out.
  pupil.Wait(1.1f);
  EXPECT_FALSE(pupil.Shows("Labelling/Backdrop/Wrong light"));
  // This drags the Femur label again, so it also shows that a missed label can still be placed.
  for (const Label& l : kLabels) pupil.Drag(std::string(l.name) + " label", std::string(l.name) + " place");
  EXPECT_THAT(pupil.Sounds(), Contains("sound:correct"));
  EXPECT_TRUE(pupil.Shows("Labelling/Lesson/Cards/Tibia label card/Tick/Mark"));
  EXPECT_FALSE(pupil.Shows("Labelling/Lesson/Victory"));  // it follows a second after the last placement
  // Covers the one-second kVictoryDelay with 0.4 seconds to spare.
  pupil.Wait(1.4f);
  EXPECT_TRUE(pupil.Shows("Labelling/Lesson/Victory"));
  EXPECT_EQ(LitStars(pupil, "Labelling"), 3);
  // Each card's tick stands clear of every other card.
  auto box = [&](const std::string& path) {
    explore::Object* o = pupil.GetWorld().Find("Labelling/Lesson/Cards/" + path);
    // A missing object gives an empty rectangle, which the width check below reports by the
    // label's name instead of a crash.
    return o ? o->Get<explore::RectLayout>()->ScreenRect() : explore::Rect{};
  };
  for (const Label& l : kLabels) {
    explore::Rect tick = box(std::string(l.name) + " label card/Tick/Mark");
    ASSERT_GT(tick.width, 0) << l.name;
    for (const Label& other : kLabels) {
      // A tick may overlap its own card. Both loops refer into kLabels, so equal addresses mean
      // the same label.
      if (&other == &l) continue;
      explore::Rect face = box(std::string(other.name) + " label card/Face");
      // Two boxes are apart when one lies wholly to a side of the other; touching counts as apart.
      // A tick at x 100 and 20 wide clears a face that starts at x 120, since 120 >= 100 + 20.
      bool apart = tick.x >= face.x + face.width || face.x >= tick.x + tick.width || tick.y >= face.y + face.height ||
                   face.y >= tick.y + tick.height;
      EXPECT_TRUE(apart) << l.name << "'s tick on " << other.name;
    }
  }
  pupil.Checkpoint("labelling-won");
  pupil.Tap("Labelling/Lesson/Victory/Slide/Card/Play again");
  // Play again puts a new copy in place of the old, which needs its frames to start just as in
  // Open.
  pupil.Frames(2);
  EXPECT_FALSE(pupil.Shows("Labelling/Lesson/Cards/Tibia label card/Tick/Mark"));
  pupil.Tap("Labelling/Lesson/Top bar/Leave");
  EXPECT_TRUE(pupil.Shows("Hub panel"));
}

TEST(SkeletalSystemHub, TheMusicButtonAlsoSilencesTheRightAndWrongSounds) {
  explore::Player pupil("SkeletalSystemHub");
  Open(pupil, "Label the bones");
  pupil.Tap("Labelling/Lesson/Top bar/Buttons/Music button");
  pupil.Sounds();
  pupil.Drag("Skull label", "Skull place");
  EXPECT_THAT(pupil.Sounds(), Not(Contains("sound:correct")));
  // The second tap unmutes. Hearing the next drop shows that the silence before came from the
  // button and not from a drop that makes no sound.
  pupil.Tap("Labelling/Lesson/Top bar/Buttons/Music button");
  pupil.Drag("Ribs label", "Ribs place");
  EXPECT_THAT(pupil.Sounds(), Contains("sound:correct"));
}

TEST(SkeletalSystemHub, ASlowAssemblyEarnsOneStarAndPlacedPiecesLoseTheirCaptions) {
  explore::Player pupil("SkeletalSystemHub");
  Open(pupil, "Build a skeleton");
  pupil.Checkpoint("assembling");
  pupil.Drag("Skull piece", "Pelvis place");
  EXPECT_TRUE(pupil.Shows("Assembling/Lesson/Cards/Skull piece card/Cross/Mark"));
  pupil.Drag("Skull piece", "Skull place");
  EXPECT_FALSE(pupil.Shows("Assembling/Lesson/Cards/Skull piece card/Caption/Text"));
  EXPECT_TRUE(pupil.Shows("Assembling/Lesson/Cards/Skull piece card/Tick/Mark"));
  // A piece still in the tray keeps its caption, so hiding goes piece by piece.
  EXPECT_TRUE(pupil.Shows("Assembling/Lesson/Cards/Rib cage piece card/Caption/Text"));
  pupil.Checkpoint("assembling-middle");
  // The hands and feet are drawn larger in the tray than in the outline, the mirrored left ones too.
  for (const char* p : {"Right hand", "Left foot"}) {
    std::string picture = std::string("Assembling/Lesson/Cards/") + p + " piece card/Picture";
    // Measured before the drag, because placing the piece redraws it at scale 1.
    float inTray = DrawnWidth(pupil.GetWorld(), picture);
    pupil.Drag(std::string(p) + " piece", std::string(p) + " place");
    // If the placed picture is 50 wide, the one in the tray must have been more than 75.
    EXPECT_GT(inTray, 1.5f * DrawnWidth(pupil.GetWorld(), picture)) << p;
  }
  // Takes the clock past a minute, which leaves one star.
  pupil.Wait(61);
  // Skull, Right hand and Left foot are already placed and are dragged once more here; the last
  // new placement is Right foot.
  for (const char* p : kPieces) pupil.Drag(std::string(p) + " piece", std::string(p) + " place");
  // Outlasts both kVictoryDelay and kTickSeconds, one second each, so the dialog is up and the
  // last tick gone.
  pupil.Wait(1.4f);
  EXPECT_EQ(LitStars(pupil, "Assembling"), 1);
  // Each tick shows for a moment, then leaves the built skeleton to be seen whole.
  for (const char* p : kPieces)
    EXPECT_FALSE(pupil.Shows(std::string("Assembling/Lesson/Cards/") + p + " piece card/Tick/Mark")) << p;
  pupil.Checkpoint("assembling-won");
  // The dialog can be put away, to look at the skeleton built.
  pupil.Tap("Assembling/Lesson/Victory/Slide/Card/Close");
  pupil.Wait(0.5f);
  EXPECT_FALSE(pupil.Shows("Assembling/Lesson/Victory"));
  pupil.Checkpoint("assembling-built");
  pupil.Tap("Assembling/Lesson/Top bar/Leave");
  EXPECT_TRUE(pupil.Shows("Hub panel"));
}

TEST(SkeletalSystemHub, NamingTurnsToPortraitEndsInVictoryAndTheHubTurnsBack) {
  explore::Player pupil("SkeletalSystemHub");
  Open(pupil, "Name the bones");
  EXPECT_LT(pupil.Width(), pupil.Height());
  pupil.Checkpoint("naming");
  // The sound buttons stand in the top bar beside help and restart, upright too.
  auto rowOf = [&](const char* button) {
    // Only the height is compared: buttons in one row share it, whatever their order.
    return CentreOf(*pupil.GetWorld().Find(std::string("Naming/Lesson/Top bar/Buttons/") + button)).y;
  };
  EXPECT_FLOAT_EQ(rowOf("Music button"), rowOf("Help"));
  EXPECT_FLOAT_EQ(rowOf("Sounds button"), rowOf("Restart"));
  ExpectButtonsOnTheirBones(pupil);
  Name(pupil, 6, "llium");  // the old misspelling
  EXPECT_TRUE(pupil.Shows("Naming/Backdrop/Viewport/Fit/Skeleton/Bone 6 marks/Cross"));
  EXPECT_THAT(pupil.Texts(), Contains("\u201Cllium\u201D is not this bone. Try again."));
  // Restarting the mode keeps the screen upright and brings the quiz back fresh.
  pupil.Tap("Naming/Lesson/Top bar/Buttons/Restart");
  pupil.Frames(2);
  // Reset_zoomin changes the copy without turning the screen.
  EXPECT_LT(pupil.Width(), pupil.Height());
  EXPECT_FALSE(pupil.Shows("Naming/Backdrop/Viewport/Fit/Skeleton/Bone 6 marks/Cross"));
  // A deliberate miss in the fresh quiz. It is the single wrong answer counted below; the earlier
  // one went with the copy that Restart replaced.
  Name(pupil, 24, "Fibula");  // on the tibia
  NameEveryBone(pupil);
  EXPECT_TRUE(pupil.Shows("Naming/Lesson/Victory"));
  // The score counts bones named in the end, so the miss on bone 24 does not lower it.
  EXPECT_EQ(pupil.GetWorld().Find("Naming/Lesson/Victory/Card/Score/Named/Value")->Get<explore::Label>()->Text(),
            "25/25");
  EXPECT_EQ(pupil.GetWorld().Find("Naming/Lesson/Victory/Card/Score/Wrong/Value")->Get<explore::Label>()->Text(), "1");
  pupil.Checkpoint("naming-won");
  pupil.Tap("Naming/Lesson/Victory/Card/Choose a mode");
  pupil.Frames(2);
  // BackToMainMenu turns the screen to landscape whichever mode was open.
  EXPECT_GT(pupil.Width(), pupil.Height());
  EXPECT_TRUE(pupil.Shows("Hub panel"));
}

TEST(SkeletalSystemHub, LeavingFromTheUprightModeOpensTheNextItemAsItsRecordSays) {
  explore::Player pupil("SkeletalSystemHub");
  Open(pupil, "Name the bones");
  // Without an upright screen here, the landscape check at the end would prove nothing.
  ASSERT_LT(pupil.Width(), pupil.Height());
  pupil.Leave();
  pupil.Open("SkeletalSystemHub");
  pupil.Wait(0.5f);
  EXPECT_GT(pupil.Width(), pupil.Height());
}

TEST(SkeletalSystemHub, NamingPinchesAndMovesTheSkeleton) {
  explore::Player pupil("SkeletalSystemHub");
  Open(pupil, "Name the bones");
  // The same check runs on the SkeletonZoomNaming item, so a change to the shared quiz has to
  // satisfy both.
  ExpectPinchAndPan(pupil);
}

TEST(SkeletalSystemHub, NamingOpensZoomedInAndAPinchOrPanThatStartsOnADotMovesThePicture) {
  explore::Player pupil("SkeletalSystemHub");
  Open(pupil, "Name the bones");
  pupil.Frames(2);
  ExpectGesturesOverTheDots(pupil);
}

TEST(SkeletalSystemHub, NamingOnAThreeFourScreenRingsTheNearestDotAndThePaperPansAndZooms) {
  explore::Player pupil("SkeletalSystemHub");
  Open(pupil, "Name the bones");
  // Also shared with SkeletonZoomNaming; here it runs on the copy that the hub opened.
  ExpectCrowdedDotsAndThePaperAtThreeFour(pupil);
}

}  // namespace
