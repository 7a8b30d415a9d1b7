#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "shell/navigation/navigation.h"
#include "simulations/common/drag_to_slot_testing.h"
#include "tools/play/player.h"

namespace {

using namespace explore::drag_to_slot_testing;

using ::testing::Contains;
using ::testing::Not;

using Sort = Drop;

// Every printer on a slot of its own group.
std::vector<Sort> RightSort() {
  return {
      {"Dot matrix", "Impact 1"},  {"Daisy wheel", "Impact 2"},       {"Drum", "Impact 3"},
      {"Chain", "Impact 4"},       {"Laser", "Non-impact 1"},         {"Inkjet", "Non-impact 2"},
      {"Thermal", "Non-impact 3"}, {"Electrostatic", "Non-impact 4"},
  };
}

TEST(ImpactAndNonImpactPrinters, TheClockStartsAtOneSecondAndThePrintersWaitInTheTray) {
  explore::Player pupil("ImpactAndNonImpactPrinters");
  ExpectTheSubmitFormOpensUnscored(pupil, "Non-impact printers");
}

TEST(ImpactAndNonImpactPrinters, ARightSortScoresEightOutOfEight) {
  explore::Player pupil("ImpactAndNonImpactPrinters");
  ExpectARightSortScores(pupil, RightSort(), "8/8");
}

TEST(ImpactAndNonImpactPrinters, APartlyWrongSortScoresTheRightOnesAndTheAnswerListMarksEachPrinterOnce) {
  explore::Player pupil("ImpactAndNonImpactPrinters");
  pupil.Wait(0.6f);
  std::vector<Sort> sort = RightSort();
  std::swap(sort[1].slot, sort[4].slot);  // the daisy wheel among the non-impact, the laser among the impact
  sort.pop_back();                        // the electrostatic printer stays in the tray
  for (const Sort& s : sort) pupil.Drag(s.card, s.slot);
  // Moved off a right slot onto a wrong free one, a printer becomes wrong.
  pupil.Drag("Chain", "Non-impact 4");
  pupil.Drag("Thermal", "Impact 4");
  pupil.Checkpoint("sorting");
  EXPECT_TRUE(pupil.Shows("Backdrop/Tray")) << "it still holds the electrostatic printer";
  pupil.Tap("Submit");
  EXPECT_THAT(pupil.Texts(), Contains("3/8"));
  pupil.Tap("Show answers");
  pupil.Checkpoint("answers");

  const std::string list = "Lesson/Answers/Answer list/";
  for (const char* printer : {"Dot matrix", "Drum", "Inkjet"}) {
    EXPECT_TRUE(pupil.Shows(list + printer + "/Right")) << printer;
    EXPECT_FALSE(pupil.Shows(list + printer + "/Wrong")) << printer;
  }
  for (const char* printer : {"Daisy wheel", "Chain", "Laser", "Thermal"}) {
    EXPECT_TRUE(pupil.Shows(list + printer + "/Wrong")) << printer;
    EXPECT_FALSE(pupil.Shows(list + printer + "/Right")) << printer;
    EXPECT_FALSE(pupil.Shows(list + printer + "/Not placed")) << printer;
  }
  // The printer left in the tray was never answered: it is not called wrong.
  EXPECT_TRUE(pupil.Shows(list + std::string("Electrostatic/Not placed")));
  EXPECT_FALSE(pupil.Shows(list + std::string("Electrostatic/Wrong")));

  // A wrong row says where the printer was put, so the daisy wheel listed under impact printers with a cross reads
  // as put among the non-impact ones, never as not being an impact printer.
  auto youPut = [&](const std::string& printer) -> std::string {
    if (!pupil.Shows(list + printer + "/You put")) return "";
    return pupil.GetWorld().Find("Lesson/Answers/Answer list/" + printer + "/You put")->Get<explore::Label>()->Text();
  };
  EXPECT_EQ(youPut("Daisy wheel"), "You put: Non-impact");
  EXPECT_EQ(youPut("Chain"), "You put: Non-impact");
  EXPECT_EQ(youPut("Laser"), "You put: Impact");
  EXPECT_EQ(youPut("Thermal"), "You put: Impact");
  EXPECT_EQ(youPut("Drum"), "") << "right";
  EXPECT_EQ(youPut("Electrostatic"), "") << "never placed";
}

// The answer list once had no way back: a pupil could not move a card and submit again.
TEST(ImpactAndNonImpactPrinters, TheAnswerListClosesByItsButtonItsDimOrBackAndThePupilSubmitsAgain) {
  explore::Player pupil("ImpactAndNonImpactPrinters");
  pupil.Wait(0.6f);
  pupil.Drag("Laser", "Impact 1");
  pupil.Tap("Submit");
  EXPECT_THAT(pupil.Texts(), Contains("0/8"));
  pupil.Tap("Show answers");
  // While it is open the board is out of reach: a drag where a card lies beside the list sounds nothing and moves
  // nothing; it is a tap on the dim, which puts the list away.
  explore::Object* drum = pupil.GetWorld().Find("World/Drum");
  explore::Vec3 home = drum->Position();
  pupil.Sounds();
  pupil.Drag("741,680", "741,712");  // the drum printer, under the list
  EXPECT_THAT(pupil.Sounds(), Not(Contains("sound:drag")));
  EXPECT_THAT(pupil.Sounds(), Not(Contains("sound:drop")));
  EXPECT_EQ(drum->Position().y, home.y);
  EXPECT_FALSE(pupil.Shows("Lesson/Answers"));
  pupil.Tap("Show answers");
  pupil.Tap("Answer list/Back");
  EXPECT_FALSE(pupil.Shows("Lesson/Answers"));
  pupil.Tap("Show answers");
  pupil.Key("Escape");  // the phone's back
  pupil.Frames(2);
  EXPECT_FALSE(pupil.Shows("Lesson/Answers"));
  pupil.Drag("Laser", "Non-impact 1");
  pupil.Tap("Submit");
  EXPECT_THAT(pupil.Texts(), Contains("1/8"));
  pupil.Tap("Show answers");
  EXPECT_TRUE(pupil.Shows("Lesson/Answers/Answer list/Laser/Right"));
}

TEST(ImpactAndNonImpactPrinters, TheAnswerListPlaysAgainAndLeavesThroughTheShell) {
  explore::Player pupil("ImpactAndNonImpactPrinters");
  ExpectTheAnswerListPlaysAgainAndLeaves(pupil, {{"Laser", "Non-impact 1"}}, "1/8");
}

}  // namespace
