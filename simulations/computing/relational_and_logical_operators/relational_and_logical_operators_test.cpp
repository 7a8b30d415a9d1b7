#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "simulations/common/drag_to_slot_testing.h"
#include "tools/play/player.h"

namespace {

using namespace explore::drag_to_slot_testing;

using ::testing::Contains;
using ::testing::Not;

using Sort = Drop;

std::vector<Sort> RightSort() {
  return {
      {"Less than", "Relational 1"},
      {"Greater than", "Relational 2"},
      {"Less than or equal to", "Relational 3"},
      {"Greater than or equal to", "Relational 4"},
      {"Equal to", "Relational 5"},
      {"Not equal to", "Relational 6"},
      {"Logical AND", "Logical 1"},
      {"Logical OR", "Logical 2"},
      {"Logical NOT", "Logical 3"},
  };
}

const std::string kList = "Lesson/Answers/Answer list/";

TEST(RelationalAndLogicalOperators, TheCardsShowTheOperatorsAsTheyAreWritten) {
  explore::Player pupil("RelationalAndLogicalOperators");
  EXPECT_THAT(pupil.Texts(), Contains("00:01"));
  for (const char* symbol : {"<", ">", "<=", ">=", "==", "!=", "&&", "||", "!"})
    EXPECT_THAT(pupil.Texts(), Contains(symbol));
  pupil.Wait(0.6f);
  pupil.Checkpoint("start");
}

TEST(RelationalAndLogicalOperators, ARightSortScoresNineOutOfNine) {
  explore::Player pupil("RelationalAndLogicalOperators");
  pupil.Wait(0.6f);
  for (const Sort& s : RightSort()) pupil.Drag(s.card, s.slot);
  EXPECT_THAT(pupil.Sounds(), Contains("sound:drop"));
  pupil.Checkpoint("sorted");
  pupil.Tap("Submit");
  EXPECT_THAT(pupil.Texts(), Contains("9/9"));
  pupil.Tap("Show answers");
  // Each row writes its operator as it is written in code, in a column of its own beside the name.
  auto row = [&](const std::string& item, const std::string& part) {
    explore::Object* o = pupil.GetWorld().Find("Lesson/Answers/Answer list/" + item + "/" + part);
    auto* label = o ? o->Get<explore::Label>() : nullptr;
    return label ? label->Text() : "(none)";
  };
  EXPECT_EQ(row("Less than or equal to", "Symbol"), "<=");
  EXPECT_EQ(row("Less than or equal to", "Name"), "Less than or equal to");
  EXPECT_EQ(row("Logical OR", "Symbol"), "||");
  EXPECT_EQ(row("Logical OR", "Name"), "Logical OR");
  pupil.Checkpoint("answers");
}

TEST(RelationalAndLogicalOperators, ASwappedPairScoresTheRestAndEveryRowHasOneMarkAfterAMove) {
  explore::Player pupil("RelationalAndLogicalOperators");
  pupil.Wait(0.6f);
  std::vector<Sort> sort = RightSort();
  std::swap(sort[4].slot, sort[8].slot);  // == among the logical ones, ! among the relational ones
  sort.erase(sort.begin() + 7);           // || stays in the tray
  for (const Sort& s : sort) pupil.Drag(s.card, s.slot);
  pupil.Tap("Submit");
  EXPECT_THAT(pupil.Texts(), Contains("6/9"));
  pupil.Tap("Show answers");
  for (const char* wrong : {"Equal to", "Logical NOT"}) {
    EXPECT_TRUE(pupil.Shows(kList + wrong + "/Wrong")) << wrong;
    EXPECT_FALSE(pupil.Shows(kList + wrong + "/Right")) << wrong;
  }
  // Each operator stands under its own group, and the list says a cross means it was put in the other one, never
  // that == is not relational.
  EXPECT_THAT(pupil.Texts(),
              Contains("Each operator stands under its own group; a cross means you put it in the other."));
  // The card left in the tray is not answered, so it is not called wrong.
  EXPECT_TRUE(pupil.Shows(kList + "Logical OR/Not placed"));
  EXPECT_FALSE(pupil.Shows(kList + "Logical OR/Wrong"));
  EXPECT_TRUE(pupil.Shows(kList + "Less than/Right"));

  // The answer list put away, the cards moved to their own groups, and the answers asked for again: every row
  // shows its right mark alone.
  pupil.GetWorld().Find("Lesson/Answers")->SetActive(false);
  pupil.Drag("Equal to", "Logical 2");
  pupil.Drag("Logical NOT", "Logical 3");
  pupil.Drag("Equal to", "Relational 5");
  pupil.Drag("Logical OR", "Logical 2");
  pupil.Tap("Show answers");
  for (const Sort& s : RightSort()) {
    EXPECT_TRUE(pupil.Shows(kList + s.card + "/Right")) << s.card;
    EXPECT_FALSE(pupil.Shows(kList + s.card + "/Wrong")) << s.card;
  }
}

TEST(RelationalAndLogicalOperators, TheMuteButtonsSilenceTheMusicAndTheEffects) {
  explore::Player pupil("RelationalAndLogicalOperators");
  pupil.Wait(0.6f);
  pupil.Tap("Music button");
  pupil.Tap("Sounds button");
  pupil.Sounds();
  pupil.Drag("Less than", "Relational 1");
  EXPECT_THAT(pupil.Sounds(), Not(Contains("sound:drop")));
}

TEST(RelationalAndLogicalOperators, TheAnswerListPlaysAgainAndLeavesThroughTheShell) {
  explore::Player pupil("RelationalAndLogicalOperators");
  ExpectTheAnswerListPlaysAgainAndLeaves(pupil, {}, "0/9");
}

}  // namespace
