#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/rect_layout.h"
#include "shell/navigation/navigation.h"
#include "simulations/common/drag_to_slot_testing.h"
#include "simulations/computing/computer_arithmetic/units.h"
#include "tools/play/player.h"

namespace {

using namespace explore::drag_to_slot_testing;

using ::testing::Contains;
using ::testing::Not;

// In the order of the places.
const char* const kUnits[] = {"Input unit", "Control unit", "Arithmetic and logic unit", "Memory", "Output unit"};

Computer_Arithmetics::DragAndDrop& Item(explore::Player& pupil, const std::string& name) {
  explore::Object* o = pupil.GetWorld().Find(name, true);
  EXPECT_NE(o, nullptr) << name;
  return *o->Get<Computer_Arithmetics::DragAndDrop>();
}

float Scale(explore::Player& pupil, const std::string& name) { return Item(pupil, name).Owner().LocalScale().x; }

void PlaceAll(explore::Player& pupil) {
  for (int i = 0; i < 5; ++i) pupil.Drag(kUnits[i], "Place " + std::to_string(i + 1));
}

TEST(ComputerArithmetic, AQuickDiagramWinsThreeStarsWithEveryUnitPictured) {
  explore::Player pupil("ComputerArithmetic");
  EXPECT_THAT(pupil.Texts(), Contains("00:01"));
  EXPECT_THAT(pupil.Texts(), Contains("Works out\n2 + 3 = 5"));
  EXPECT_THAT(pupil.Texts(), Contains("Memory"));
  ExpectTouchedOverTheLooksSize(pupil, {std::begin(kUnits), std::end(kUnits)});
  pupil.Checkpoint("start");

  // The memory card becomes a half-size picture while it is held, and a smaller one once placed.
  pupil.Press("Memory");
  pupil.Move("Place 4");
  EXPECT_TRUE(Item(pupil, "Memory").ShowsPicture());
  EXPECT_FLOAT_EQ(Scale(pupil, "Memory"), 0.5f);
  EXPECT_THAT(pupil.Texts(), Not(Contains("Memory")));  // its caption goes with the name card
  pupil.Checkpoint("held");
  EXPECT_FALSE(pupil.Shows("Backdrop/Place panel 4/Name place/Name"));
  pupil.Release();
  // A placed unit is a picture, so its place names it: the finished diagram can be read back.
  EXPECT_TRUE(pupil.Shows("Backdrop/Place panel 4/Name place/Name"));
  EXPECT_TRUE(Item(pupil, "Memory").ShowsPicture());
  EXPECT_FLOAT_EQ(Scale(pupil, "Memory"), 0.4f);
  EXPECT_TRUE(pupil.Shows("Lesson/Cards/Memory card/Tick/Mark"));
  explore::Vec3 tick = Item(pupil, "Memory").tick->LocalPosition();
  EXPECT_FLOAT_EQ(tick.x, 1.25f);
  EXPECT_FLOAT_EQ(Item(pupil, "Memory").tick->LocalScale().x, 2);

  for (int i = 0; i < 3; ++i) pupil.Drag(kUnits[i], "Place " + std::to_string(i + 1));
  EXPECT_FLOAT_EQ(Scale(pupil, "Control unit"), 1);
  pupil.Checkpoint("middle");
  EXPECT_THAT(pupil.Texts(), Not(Contains("Well done!")));
  pupil.Drag("Output unit", "Place 5");
  EXPECT_THAT(pupil.Sounds(), Contains("sound:drop"));
  pupil.Wait(1.6f);
  pupil.Checkpoint("won");
  EXPECT_THAT(pupil.Texts(), Contains("Well done!"));
  EXPECT_EQ(LitStars(pupil), 3);
  for (const char* unit : kUnits) EXPECT_TRUE(Item(pupil, unit).ShowsPicture()) << unit;
  // The dialog can be put away to look at the finished diagram, which stays as it is.
  pupil.Tap("Victory/Slide/Card/Close");
  EXPECT_FALSE(pupil.Shows("Lesson/Victory"));
  EXPECT_TRUE(pupil.Shows("Backdrop/Place panel 5/Name place/Name"));
  pupil.Checkpoint("finished diagram");
}

TEST(ComputerArithmetic, AWrongDropBuzzesAndTurnsBackAndASlowDiagramEarnsOneStar) {
  explore::Player pupil("ComputerArithmetic");
  pupil.Sounds();
  pupil.Drag("Memory", "Place 3");  // the arithmetic and logic unit's place
  EXPECT_THAT(pupil.Sounds(), Contains("sound:wrong"));
  EXPECT_TRUE(pupil.Shows("Lesson/Cards/Memory card/Cross/Mark"));
  EXPECT_FALSE(Item(pupil, "Memory").ShowsPicture());
  EXPECT_FLOAT_EQ(Scale(pupil, "Memory"), 1);
  EXPECT_THAT(pupil.Texts(), Contains("Memory"));
  EXPECT_THAT(pupil.Texts(), Contains("Memory holds the numbers.")) << "a line says what the unit does";
  pupil.Checkpoint("wrong");
  pupil.Wait(1.1f);
  EXPECT_FALSE(pupil.Shows("Lesson/Cards/Memory card/Cross/Mark"));
  EXPECT_THAT(pupil.Texts(), Not(Contains("Memory holds the numbers."))) << "the line goes with the cross";
  ExpectAWinAfter(pupil, 62, PlaceAll, 1);
  pupil.Checkpoint("slow");
}

// The data path a textbook draws: what is typed goes into memory, so the input's arrow points down from the input
// unit's place to the memory's, not across to the control unit.
TEST(ComputerArithmetic, TheInputArrowLeadsIntoMemory) {
  explore::Player pupil("ComputerArithmetic");
  pupil.Wait(1);
  auto layout = [&](const std::string& name) -> const explore::RectLayout& {
    explore::Object* o = pupil.GetWorld().Find(name, true);
    EXPECT_NE(o, nullptr) << name;
    return *o->Get<explore::RectLayout>();
  };
  const explore::RectLayout& arrow = layout("Input arrow head");
  const explore::RectLayout& input = layout("Place panel 1");
  const explore::RectLayout& memory = layout("Place panel 4");
  EXPECT_EQ(input.anchoredPosition.x, memory.anchoredPosition.x) << "memory stands under the input unit";
  EXPECT_EQ(arrow.anchoredPosition.x, input.anchoredPosition.x);
  // The places hang from their tops: the arrow lies between the input's foot and the memory's head.
  EXPECT_LE(arrow.anchoredPosition.y, input.anchoredPosition.y - input.sizeDelta.y + arrow.sizeDelta.y / 2);
  EXPECT_GE(arrow.anchoredPosition.y, memory.anchoredPosition.y - arrow.sizeDelta.y / 2);
  EXPECT_EQ(pupil.GetWorld().Find("Input arrow head", true)->Get<explore::Image>()->sprite->name,
            "icon:arrow-downward-rounded")
      << "pointing down";
}

TEST(ComputerArithmetic, LeavingAsksFirstAndYesLeavesThroughTheShell) {
  explore::Player pupil("ComputerArithmetic");
  ExpectLeavingAsksFirstAndYesLeaves(pupil);
}

TEST(ComputerArithmetic, TheVictoryButtonsPlayAgainAndLeaveThroughTheShell) {
  explore::Player pupil("ComputerArithmetic");
  ExpectTheVictoryPlaysAgainAndLeaves(pupil, PlaceAll);
}

}  // namespace
