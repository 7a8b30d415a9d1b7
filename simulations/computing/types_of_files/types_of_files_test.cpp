#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/navigation/navigation.h"
#include "simulations/common/drag_to_slot_testing.h"
#include "tools/play/player.h"

namespace {

using namespace explore::drag_to_slot_testing;

using ::testing::Contains;
using ::testing::Not;

using Sort = Drop;

// Every card on a slot of its own grouping.
std::vector<Sort> RightSort() {
  return {
      {"Master file", "By use 1"},          {"Transaction file", "By use 2"},
      {"Backup file", "By use 3"},          {"Program file", "By function 1"},
      {"Data file", "By function 2"},       {"Sequential file", "By organisation 1"},
      {"Direct file", "By organisation 2"}, {"Indexed sequential file", "By organisation 3"},
  };
}

TEST(TypesOfFiles, TheClockStartsAtOneSecondAndTheCardsWaitInTheTray) {
  explore::Player pupil("TypesOfFiles");
  ExpectTheSubmitFormOpensUnscored(pupil, "By organisation");
}

TEST(TypesOfFiles, ARightSortScoresEightOutOfEight) {
  explore::Player pupil("TypesOfFiles");
  ExpectARightSortScores(pupil, RightSort(), "8/8");
}

TEST(TypesOfFiles, APartlyWrongSortScoresTheRightOnesAndTheAnswerListMarksEachCardOnce) {
  explore::Player pupil("TypesOfFiles");
  pupil.Wait(0.6f);
  std::vector<Sort> sort = RightSort();
  std::swap(sort[0].slot, sort[5].slot);  // master among the organisations, sequential among the uses
  sort.erase(sort.begin() + 4);           // the data file stays in the tray
  for (const Sort& s : sort) pupil.Drag(s.card, s.slot);
  pupil.Checkpoint("sorting");
  pupil.Tap("Submit");
  EXPECT_THAT(pupil.Texts(), Contains("5/8"));
  pupil.Tap("Show answers");
  pupil.Checkpoint("answers");

  const std::string list = "Lesson/Answers/Answer list/";
  for (const char* file :
       {"Transaction file", "Backup file", "Program file", "Direct file", "Indexed sequential file"}) {
    EXPECT_TRUE(pupil.Shows(list + file + "/Right")) << file;
    EXPECT_FALSE(pupil.Shows(list + file + "/Wrong")) << file;
  }
  for (const char* file : {"Master file", "Sequential file"}) {
    EXPECT_TRUE(pupil.Shows(list + file + "/Wrong")) << file;
    EXPECT_FALSE(pupil.Shows(list + file + "/Right")) << file;
  }
  // The card left in the tray is not answered, so it is not called wrong.
  EXPECT_TRUE(pupil.Shows(list + "Data file/Not placed"));
  EXPECT_FALSE(pupil.Shows(list + "Data file/Wrong"));
  // Each file is listed under its own grouping, saying what makes it that kind, and the list says that a cross
  // means the card was put in another grouping, never that the file does not belong to this one.
  EXPECT_THAT(pupil.Texts(), Contains("Each file stands under its own grouping; a cross means you put it in another."));
  EXPECT_THAT(pupil.Texts(), Contains("Master: the lasting records"));
  EXPECT_THAT(pupil.Texts(), Contains("Direct: found by address"));
}

TEST(TypesOfFiles, TheMuteButtonsSilenceTheMusicAndTheEffects) {
  explore::Player pupil("TypesOfFiles");
  pupil.Wait(0.6f);
  pupil.Tap("Music button");
  pupil.Tap("Sounds button");
  pupil.Drag("Master file", "By use 1");
  EXPECT_THAT(pupil.Sounds(), Not(Contains("sound:drop")));
}

TEST(TypesOfFiles, TheAnswerListPlaysAgainAndLeavesThroughTheShell) {
  explore::Player pupil("TypesOfFiles");
  ExpectTheAnswerListPlaysAgainAndLeaves(pupil, {{"Master file", "By use 1"}}, "1/8");
}

}  // namespace
