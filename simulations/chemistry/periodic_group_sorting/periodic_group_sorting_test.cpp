// A pupil's play-through: pick a pair of groups, drag every element into its group's tube by pointer and submit,
// to a win and the next level, and to a loss and level 1 again. Which group an element belongs to is the element
// list's, which elements_test checks against a textbook's table.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "simulations/chemistry/periodic_group_sorting/game.h"
#include "simulations/common/elements.h"
#include "tools/play/player.h"
#include "tools/play/shell_stand_in.h"

namespace {

using ::testing::Contains;
namespace el = explore::elements;

const char* const kKey = "PeriodicGroupSorting";

std::vector<Groups::ElementItem*> TilesInStacks(explore::Player& pupil) {
  std::vector<Groups::ElementItem*> tiles;
  for (const char* stack : {"Left stack", "Right stack"}) {
    explore::Object* holder = pupil.GetWorld().Find(stack);
    for (size_t i = 0; i < holder->ChildCount(); ++i)
      if (auto* tile = holder->Child(i).Get<Groups::ElementItem>()) tiles.push_back(tile);
  }
  return tiles;
}

std::vector<Groups::TubeItem*> Tubes(explore::Player& pupil) {
  std::vector<Groups::TubeItem*> tubes;
  explore::Object* holder = pupil.GetWorld().Find("Tube holder");
  for (size_t i = 0; i < holder->ChildCount(); ++i) tubes.push_back(holder->Child(i).Get<Groups::TubeItem>());
  return tubes;
}

// The element's main group (1 to 8), from the periodic table.
int MainGroup(const Groups::ElementItem& tile) {
  int group = el::BySymbol(tile.GetSymbol())->group;
  return group <= 2 ? group : group - 10;
}

// Drags the topmost tile of the stacks into a tube, by pointer.
void DragTopTileInto(explore::Player& pupil, Groups::ElementItem& tile, Groups::TubeItem& tube) {
  pupil.Drag(pupil.TargetAt(tile.Owner().Position()), pupil.TargetAt(tube.Owner().Position()));
}

// Puts every tile into a tube: its own group's tube (the odd group's on the left) or, if `mix`, the other one for
// the first of each group, so that both tubes end full and mixed.
void SortAll(explore::Player& pupil, Groups::Mode mode, bool mix = false) {
  int odd = Groups::OddGroup(mode);
  bool swapped[2] = {false, false};
  for (int moves = 0; moves < 8; ++moves) {
    auto tiles = TilesInStacks(pupil);
    if (tiles.empty()) break;
    // The top of a stack is its last child.
    Groups::ElementItem* tile = tiles.back();
    bool toLeft = MainGroup(*tile) == odd;
    if (mix && !swapped[toLeft]) {
      swapped[toLeft] = true;
      toLeft = !toLeft;
    }
    DragTopTileInto(pupil, *tile, *Tubes(pupil)[toLeft ? 0 : 1]);
    pupil.Wait(0.05f);
  }
}

// The pointing hand stands level with the top disc of the left stack, the first a pupil takes.
void ExpectHandAtTopDisc(explore::Player& pupil) {
  explore::Object* left = pupil.GetWorld().Find("Left stack");
  ASSERT_GT(left->ChildCount(), 0u);
  float top = left->Child(left->ChildCount() - 1).Position().y;
  EXPECT_NEAR(pupil.GetWorld().Find("Prompt holder/Prompt")->Position().y, top, 0.1f);
}

// Each stack holds elements of both groups (one group alone would give the answer away), and its rack has a socket
// for each of its n discs and no more: the lowest 1.08 above the rack's foot, 1.5 apart, 0.84 of tray above the top.
void ExpectEachStackMixedOnItsRack(explore::Player& pupil, int n) {
  for (const char* side : {"Left", "Right"}) {
    explore::Object* stack = pupil.GetWorld().Find(std::string(side) + " stack");
    ASSERT_EQ(stack->ChildCount(), static_cast<size_t>(n));
    std::set<int> groups;
    for (size_t i = 0; i < stack->ChildCount(); ++i)
      groups.insert(MainGroup(*stack->Child(i).Get<Groups::ElementItem>()));
    EXPECT_EQ(groups.size(), 2u) << side << " stack";
    auto* rack = pupil.GetWorld().Find(std::string(side) + " rack")->Get<explore::SpriteRenderer>();
    EXPECT_NEAR(rack->LocalSize().y, 1.08f + 1.5f * (n - 1) + 0.84f, 0.01f) << side << " rack";
  }
}

void ChoosePair(explore::Player& pupil, const std::string& pair) {
  pupil.Tap("Play");
  pupil.Wait(0.3f);
  pupil.Tap(pair);
  pupil.Wait(0.4f);
}

TEST(PeriodicGroupSorting, SortingBothGroupsWinsAndNextDealsLevelTwo) {
  explore::Player pupil(kKey);
  pupil.Wait(0.3f);
  EXPECT_THAT(pupil.Texts(), Contains("Sort the elements into groups"));
  pupil.Checkpoint("menu");
  pupil.Tap("Play");
  pupil.Wait(0.3f);
  pupil.Checkpoint("choose");
  pupil.Tap("I-A and II-A");
  pupil.Wait(0.4f);
  EXPECT_THAT(pupil.Texts(), Contains("Level - 1"));
  EXPECT_THAT(pupil.Texts(), Contains("Sort the elements of Group 1 and Group 2 into seprate tubes."));
  EXPECT_TRUE(pupil.Shows("Prompt holder/Prompt"));
  auto* levels = pupil.GetWorld().FindFirst<Groups::LevelController>();
  int n = levels->TilesPerGroupNow();
  ASSERT_EQ(TilesInStacks(pupil).size(), static_cast<size_t>(2 * n));
  ExpectHandAtTopDisc(pupil);
  EXPECT_FALSE(pupil.Shows("Legend")) << "the colours' meaning waits for Submit";
  // The stacks hold n of each group's elements between them, and each stack both groups.
  int perGroup[9] = {};
  for (auto* tile : TilesInStacks(pupil)) ++perGroup[MainGroup(*tile)];
  EXPECT_EQ(perGroup[1], n);
  EXPECT_EQ(perGroup[2], n);
  ExpectEachStackMixedOnItsRack(pupil, n);
  pupil.Checkpoint("level one");
  for (auto* tube : Tubes(pupil)) EXPECT_EQ(tube->Capacity, n);

  SortAll(pupil, Groups::Mode::Group1A2A);
  EXPECT_TRUE(TilesInStacks(pupil).empty());
  EXPECT_FALSE(pupil.Shows("Prompt holder/Prompt"));  // it went with the first pick
  pupil.Checkpoint("sorted");
  pupil.Tap("Submit button");
  pupil.Wait(0.2f);
  // The discs show their groups' colours; the verdict waits two seconds.
  for (auto* tube : Tubes(pupil))
    for (auto& tile : tube->AvailableElements)
      EXPECT_TRUE(Groups::SameColor(tile->ShownColor(), tile->GetElementColor())) << tile->GetSymbol();
  EXPECT_NE(Tubes(pupil)[0]->AvailableElements[0]->GetElementColor(),
            Tubes(pupil)[1]->AvailableElements[0]->GetElementColor());
  // Beside the colours, what each means: the left tube holds group I-A, the right II-A.
  ASSERT_TRUE(pupil.Shows("Legend"));
  EXPECT_THAT(pupil.Texts(), Contains("Group I-A: 1 valence electron"));
  EXPECT_THAT(pupil.Texts(), Contains("Group II-A: 2 valence electrons"));
  for (int i = 0; i < 2; ++i) {
    auto* swatch = pupil.GetWorld().Find(i ? "Legend/Group 2/Swatch" : "Legend/Group 1/Swatch")->Get<explore::Image>();
    EXPECT_TRUE(Groups::SameColor(swatch->color, Tubes(pupil)[i]->AvailableElements[0]->GetElementColor()));
  }
  // The emptied racks step back while the colours show.
  for (const char* rack : {"Left rack", "Right rack"})
    EXPECT_LT(pupil.GetWorld().Find(rack)->Get<explore::SpriteRenderer>()->color.a, 0.5f) << rack;
  pupil.Checkpoint("colours");
  EXPECT_FALSE(pupil.Shows("Sorted"));
  pupil.Wait(2.0f);
  EXPECT_TRUE(pupil.Shows("Sorted"));
  EXPECT_THAT(pupil.Texts(), Contains("Well done!"));
  pupil.Checkpoint("won");
  pupil.Tap("Next");
  pupil.Wait(0.4f);
  EXPECT_THAT(pupil.Texts(), Contains("Level - 2"));
  EXPECT_FALSE(pupil.Shows("Legend"));
  EXPECT_EQ(pupil.GetWorld().Find("Left rack")->Get<explore::SpriteRenderer>()->color.a, 1.0f);
  EXPECT_EQ(TilesInStacks(pupil).size(), static_cast<size_t>(2 * levels->TilesPerGroupNow()));
  for (auto* tile : TilesInStacks(pupil)) EXPECT_TRUE(Groups::SameColor(tile->ShownColor(), explore::Color::White()));
}

TEST(PeriodicGroupSorting, AMixedTubeLosesAndTryAgainGoesBackToLevelOne) {
  explore::Player pupil(kKey);
  ChoosePair(pupil, "VII-A and VIII-A");
  EXPECT_THAT(pupil.Texts(), Contains("Sort the elements of Group 7 and Group 8 into seprate tubes."));
  SortAll(pupil, Groups::Mode::Group7A8A, true);
  EXPECT_TRUE(TilesInStacks(pupil).empty());
  pupil.Tap("Submit button");
  pupil.Wait(2.2f);
  EXPECT_TRUE(pupil.Shows("Not sorted"));
  for (auto* tube : Tubes(pupil)) EXPECT_FALSE(tube->IsLocked());  // a full mixed tube is not locked
  pupil.Checkpoint("lost");
  pupil.Tap("Not sorted/Card/Try again");
  pupil.Wait(0.4f);
  EXPECT_THAT(pupil.Texts(), Contains("Level - 1"));
  EXPECT_FALSE(pupil.Shows("Not sorted"));
  EXPECT_FALSE(TilesInStacks(pupil).empty());
}

TEST(PeriodicGroupSorting, ATileLeftInAStackLosesEvenWithBothTubesSorted) {
  explore::Player pupil(kKey);
  ChoosePair(pupil, "III-A and IV-A");
  int n = pupil.GetWorld().FindFirst<Groups::LevelController>()->TilesPerGroupNow();
  // Every tile but the last goes into its own tube.
  auto tiles = TilesInStacks(pupil);
  for (int moves = 0; moves < 2 * n - 1; ++moves) {
    Groups::ElementItem* tile = TilesInStacks(pupil).back();
    DragTopTileInto(pupil, *tile, *Tubes(pupil)[MainGroup(*tile) == 3 ? 0 : 1]);
  }
  ASSERT_EQ(TilesInStacks(pupil).size(), 1u);
  pupil.Tap("Submit button");
  pupil.Wait(2.2f);
  EXPECT_TRUE(pupil.Shows("Not sorted"));
}

TEST(PeriodicGroupSorting, ATileDroppedOutsideATubeGoesBackOnTopOfItsStack) {
  explore::Player pupil(kKey);
  ChoosePair(pupil, "V-A and VI-A");
  Groups::ElementItem* tile = TilesInStacks(pupil).front();  // the bottom of the left stack
  explore::Object* left = pupil.GetWorld().Find("Left stack");
  pupil.Drag(pupil.TargetAt(tile->Owner().Position()), pupil.TargetAt({0, 1, 0}));
  pupil.Wait(0.1f);
  EXPECT_EQ(tile->Owner().Parent(), left);
  EXPECT_EQ(&left->Child(left->ChildCount() - 1), &tile->Owner());
  // Into a tube and out again: it goes back to its first stack.
  DragTopTileInto(pupil, *tile, *Tubes(pupil)[0]);
  EXPECT_EQ(tile->GetRecentTube(), Tubes(pupil)[0]);
  pupil.Drag(pupil.TargetAt(tile->Owner().Position()), pupil.TargetAt({0, 1, 0}));
  pupil.Wait(0.1f);
  EXPECT_EQ(tile->Owner().Parent(), left);
  EXPECT_TRUE(Tubes(pupil)[0]->IsEmpty());
}

TEST(PeriodicGroupSorting, FourTilesAGroupTakeTheTallTubeAndThePromptStandsHigher) {
  explore::Player pupil(kKey);
  ChoosePair(pupil, "I-A and II-A");
  auto* levels = pupil.GetWorld().FindFirst<Groups::LevelController>();
  // Levels are dealt at random: play on until one deals four of each group.
  for (int tries = 0; tries < 40 && levels->TilesPerGroupNow() != 4; ++tries) {
    SortAll(pupil, Groups::Mode::Group1A2A);
    pupil.Tap("Submit button");
    pupil.Wait(2.2f);
    pupil.Tap("Next");
    pupil.Wait(0.4f);
  }
  ASSERT_EQ(levels->TilesPerGroupNow(), 4);
  for (auto* tube : Tubes(pupil)) {
    EXPECT_EQ(tube->Capacity, 4);
    EXPECT_FLOAT_EQ(tube->TubeRenderer->Owner().LocalPosition().y, -0.325f + 0.5f);
  }
  EXPECT_FLOAT_EQ(pupil.GetWorld().Find("Prompt holder/Prompt")->LocalPosition().y, 2.6f);
  ExpectHandAtTopDisc(pupil);
  ExpectEachStackMixedOnItsRack(pupil, 4);
  pupil.Checkpoint("four of each");
  // The tall tubes, both stacks, the bar and the prompt stay on screen at every shape from 4:3 to 20:9.
  for (auto [w, h, name] : {std::tuple{960, 720, "four of each 4x3"}, std::tuple{1600, 720, "four of each 20x9"},
                            std::tuple{1280, 720, "four of each again"}}) {
    pupil.SetScreenSize(w, h);
    pupil.Wait(0.1f);
    pupil.Checkpoint(name);
  }
  SortAll(pupil, Groups::Mode::Group1A2A);
  pupil.Checkpoint("four sorted");
  pupil.Tap("Submit button");
  pupil.Wait(2.2f);
  EXPECT_TRUE(pupil.Shows("Sorted"));
}

TEST(PeriodicGroupSorting, TheHintTipHomeAndLeave) {
  explore::Player pupil(kKey);
  ChoosePair(pupil, "III-A and IV-A");
  pupil.Tap("Table button");
  pupil.Wait(0.4f);
  EXPECT_THAT(pupil.Texts(), Contains("VIII-A"));
  EXPECT_THAT(pupil.Texts(), Contains("Tl"));
  pupil.Checkpoint("hint");
  pupil.SetScreenSize(960, 720);
  pupil.Wait(0.1f);
  pupil.Checkpoint("hint 4x3");
  pupil.SetScreenSize(1280, 720);
  pupil.Tap("Table hint/Card/Close");
  pupil.Wait(0.3f);
  pupil.Tap("Tip button");
  pupil.Wait(0.4f);
  EXPECT_THAT(pupil.Texts(), Contains("Group III-A elements have 3 electron in the valence shell"));
  EXPECT_THAT(pupil.Texts(), Contains("Group IV-A elements have 4 electrons in the valence shell"));
  pupil.Checkpoint("tip");
  pupil.Tap("Tip/Card/Close");
  pupil.Wait(0.3f);
  pupil.Tap("Home button");
  pupil.Wait(0.4f);
  EXPECT_TRUE(pupil.Shows("Menu"));
  EXPECT_TRUE(TilesInStacks(pupil).empty());
  explore::ShellStandIn shell;
  pupil.Tap("Menu/Card/Exit");
  EXPECT_EQ(shell.leaves, 1);
}

}  // namespace
