/*
 * Plays the input and output sort through a simulated pupil who drags cards, submits and opens the
 * answer list, then checks the score, the row marks and the clock. The opening board and the
 * perfect sort are left to the shared drag-to-slot helpers. The partly wrong sort, the second
 * submission and the replay are played out step by step here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "simulations/common/drag_to_slot_testing.h"
#include "tools/play/player.h"

namespace {

using namespace explore::drag_to_slot_testing;

using ::testing::Contains;
using ::testing::Not;

using Sort = Drop;

// Every device on a slot of its own group.
const Sort kRightSort[] = {
    {"Keyboard", "Input slot 1"},   {"Mouse", "Input slot 2"},    {"Scanner", "Input slot 3"},
    {"Microphone", "Input slot 4"}, {"Joystick", "Input slot 5"}, {"Monitor", "Output slot 1"},
    {"Printer", "Output slot 2"},   {"Speaker", "Output slot 3"}, {"Projector", "Output slot 4"},
    {"Plotter", "Output slot 5"},
};

// Returns a fresh copy, so a test can swap slots or leave cards out without changing the table.
std::vector<Sort> RightSort() { return {std::begin(kRightSort), std::end(kRightSort)}; }

TEST(InputAndOutputDevices, TheClockStartsAtOneSecondAndTheDevicesWaitInTheTray) {
  explore::Player pupil("InputAndOutputDevices");
  ExpectTheSubmitFormOpensUnscored(pupil, "Input devices");
}

TEST(InputAndOutputDevices, ARightSortScoresTenOutOfTen) {
  explore::Player pupil("InputAndOutputDevices");
  ExpectARightSortScores(pupil, RightSort(), "10/10");
}

TEST(InputAndOutputDevices, APartlyWrongSortScoresTheRightOnesAndTheAnswerListMarksEachDevice) {
  explore::Player pupil("InputAndOutputDevices");
  pupil.Wait(0.6f);
  std::vector<Sort> sort = RightSort();
  std::swap(sort[2].slot, sort[5].slot);  // the scanner among the outputs, the monitor among the inputs
  sort.pop_back();                        // the plotter stays in the tray
  DropAll(pupil, sort);
  pupil.Checkpoint("sorting");
  pupil.Wait(5);
  pupil.Tap("Submit");
  // Ten devices, less the two swapped and the one left in the tray, leave seven right.
  EXPECT_THAT(pupil.Texts(), Contains("7/10"));
  pupil.Tap("Show answers");
  pupil.Checkpoint("answers");

  // Accepts a line that is exactly the path or the path followed by a space, so a longer name with
  // the same beginning does not count as a match.
  auto shown = [&](const std::string& path) {
    for (const std::string& line : pupil.Objects())
      if (line.rfind(path, 0) == 0 && (line.size() == path.size() || line[path.size()] == ' ')) return true;
    return false;
  };
  for (const char* device : {"Keyboard", "Mouse", "Microphone", "Joystick", "Printer", "Speaker", "Projector"}) {
    EXPECT_TRUE(shown(std::string("Lesson/Answers/Answer list/") + device + "/Right")) << device;
    // Checked as well as the tick, since a row showing both marks would pass the first check
    // alone.
    EXPECT_FALSE(shown(std::string("Lesson/Answers/Answer list/") + device + "/Wrong")) << device;
  }
  for (const char* device : {"Scanner", "Monitor"}) {
    EXPECT_TRUE(shown(std::string("Lesson/Answers/Answer list/") + device + "/Wrong")) << device;
    EXPECT_FALSE(shown(std::string("Lesson/Answers/Answer list/") + device + "/Right")) << device;
  }
  // The plotter was left in the tray: it was never answered, so it is not called wrong.
  EXPECT_TRUE(shown("Lesson/Answers/Answer list/Plotter/Not placed"));
  EXPECT_FALSE(shown("Lesson/Answers/Answer list/Plotter/Wrong"));
}

// The answer list once had no way back: the pupil puts it away, moves the scanner and submits again.
TEST(InputAndOutputDevices, TheAnswerListGoesBackToTheBoardAndTheSortIsSubmittedAgain) {
  explore::Player pupil("InputAndOutputDevices");
  pupil.Wait(0.6f);
  pupil.Drag("Scanner", "Output slot 1");
  pupil.Tap("Submit");
  EXPECT_THAT(pupil.Texts(), Contains("0/10"));
  pupil.Tap("Show answers");
  pupil.Tap("Answer list/Back");
  EXPECT_FALSE(pupil.Shows("Lesson/Answers"));
  pupil.Drag("Scanner", "Input slot 1");
  pupil.Tap("Submit");
  EXPECT_THAT(pupil.Texts(), Contains("1/10"));
}

TEST(InputAndOutputDevices, PlayAgainReloadsTheSceneAndTheClockStartsOver) {
  explore::Player pupil("InputAndOutputDevices");
  pupil.Wait(3.2f);
  // The clock opens at 00:01, so after 3.2 s it has gained three whole seconds and reads 00:04.
  EXPECT_THAT(pupil.Texts(), Contains("00:04"));
  // Nothing has been placed: an empty board can be submitted and still leads to the answer list.
  pupil.Tap("Submit");
  pupil.Tap("Show answers");
  pupil.Tap("Play again");
  pupil.Frames(2);
  EXPECT_THAT(pupil.Texts(), Contains("00:01"));
  EXPECT_THAT(pupil.Texts(), Not(Contains("Your answers")));
}

}  // namespace
