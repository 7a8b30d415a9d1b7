/*
 * Checks the drag-to-slot rules twice over: first the plain functions on hand-made hits, then
 * whole activities in a small world driven by pointer events. The fixtures build on one another,
 * from a world with a camera and physics to a submit or a victory board, and then to variants with
 * mismatched counts or lives. A drag goes from world to screen coordinates, through the collider
 * pointer system to the item, and from there to its manager. The tests then read positions, marks,
 * dialogs and the round's clock. Time passes only as frames are run, so delays and slides need
 * explicit waits.
 */
#include "simulations/common/drag_to_slot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics_scene/collider_pointer.h"
#include "engine/physics_scene/physics2d_system.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/ui_fixture.h"
#include "kit/game_round.h"
#include "shell/navigation/navigation.h"

namespace drag_to_slot_test {

using namespace explore;
using namespace explore::drag_to_slot;

// Replaces the home button's way out with a counter, so a home click in these scenes cannot leave
// or reload anything.
class Manager : public VictoryManager {
 public:
  int homeClicks = 0;
  void OnHomeButtonClick() override { ++homeClicks; }
};

TEST(DragToSlotStars, ThreeUpToThirtySecondsTwoAboveOneFromAMinute) {
  struct Case {
    int minutes, seconds, stars;
  };
  // Each case sits on an edge: 0:30 is not above the two-star limit and keeps three stars, 0:31
  // drops to two, and 1:00 gives one although its seconds are 0. LitStarsAt must cut fractions
  // off, not round them: 30.9 still counts as 30 and 59.9 as 59.
  for (Case c : {Case{0, 1, 3}, Case{0, 30, 3}, Case{0, 31, 2}, Case{0, 59, 2}, Case{1, 0, 1}, Case{3, 10, 1}}) {
    EXPECT_EQ(LitStars(c.minutes, c.seconds, 3), c.stars) << c.minutes << ":" << c.seconds;
    // The clock's reading in seconds, a little past the whole second it shows.
    EXPECT_EQ(LitStarsAt(c.minutes * 60 + c.seconds + 0.9f, 3), c.stars) << c.minutes << ":" << c.seconds;
  }
}

TEST(DragToSlotScore, RightOutOfAll) {
  EXPECT_EQ(ScoreText(0, 10), "0/10");
  EXPECT_EQ(ScoreText(10, 10), "10/10");
}

// Stand-ins for scene objects; only their identity matters to the rules.
struct Objects {
  // These addresses point at nothing, so the drop rules may compare them but must not read through
  // them. That is why a Hit carries its own copy of the name, tag and position.
  Object* item = reinterpret_cast<Object*>(0x10);
  Object* own = reinterpret_cast<Object*>(0x20);
  Object* other = reinterpret_cast<Object*>(0x30);
};

TEST(DragToSlotVictoryDrop, TakesOnlyTheItemsOwnSlotWhateverElseLiesThere) {
  Objects o;
  Hit self{o.item, "Item", "", {1, 1, 0}};
  Hit ownSlot{o.own, "Network", "", {4, 2, 0}};
  Hit sameNameElsewhere{o.other, "Network", "", {6, 2, 0}};
  Hit placed{o.other, "Placed item", "", {4, 2, 0}};

  // Kept in a named vector because the result points into it and is read below. The later calls
  // pass temporaries and only compare the result with null.
  std::vector<Hit> crowd{self, placed, ownSlot};
  const Hit* found = FindOwnSlot(crowd, Match::NameOfOwnSlot, "Network", o.own);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->object, o.own);
  // Name and identity must both fit: here the name matches on another object, next the object is
  // right but the name is not, and last the item has no slot at all.
  EXPECT_EQ(FindOwnSlot({self, sameNameElsewhere}, Match::NameOfOwnSlot, "Network", o.own), nullptr);
  EXPECT_EQ(FindOwnSlot({self, ownSlot}, Match::NameOfOwnSlot, "Transport", o.own), nullptr);
  EXPECT_EQ(FindOwnSlot({self, ownSlot}, Match::NameOfOwnSlot, "Network", nullptr), nullptr);

  Hit destination{o.own, "Slot 3", "Destination", {4, 2, 0}};
  EXPECT_NE(FindOwnSlot({destination}, Match::DestinationTagOfOwnSlot, "", o.own), nullptr);
  // The item's own slot is still refused in this mode when it does not carry the destination tag.
  EXPECT_EQ(FindOwnSlot({ownSlot}, Match::DestinationTagOfOwnSlot, "", o.own), nullptr);
}

TEST(DragToSlotSubmitDrop, LandsOnlyWithExactlyOneOtherCollider) {
  Objects o;
  Hit self{o.item, "Mouse", "", {0, 0, 0}};
  Hit input{o.own, "Input slot 2", "Input", {3, 1, 0}};
  Hit output{o.other, "Output slot 1", "Output", {5, 1, 0}};
  // Another item's collider, lying where the input slot is. With the slot it makes three hits and
  // the drop goes back. Alone with the dragged item it makes two, so the drop lands on it and is
  // recorded as wrong.
  Hit mouseOnSlot{o.other, "Keyboard", "", {3, 1, 0}};
  struct Case {
    const char* what;
    std::vector<Hit> hits;
    bool before;
    Landing landing;
  };
  // Each expected landing gives lands, position and answer in that order. The answer before the
  // drop is chosen to differ from the expected one where the drop lands, except in no case where
  // it goes back, so a kept answer and a fresh one can be told apart.
  const Case cases[] = {
      {"nothing but itself: back, answer kept", {self}, true, {false, {}, true}},
      {"a right slot", {self, input}, false, {true, {3, 1, 0}, true}},
      {"a right slot, returned first", {input, self}, false, {true, {3, 1, 0}, true}},
      {"a wrong slot", {self, output}, true, {true, {5, 1, 0}, false}},
      {"a wrong slot, returned first", {output, self}, true, {true, {5, 1, 0}, false}},
      {"a slot that holds an item: back", {self, input, mouseOnSlot}, false, {false, {}, false}},
      {"another item outside any slot", {self, mouseOnSlot}, true, {true, {3, 1, 0}, false}},
  };
  for (const Case& c : cases) {
    Landing l = LandSubmitted(c.hits, o.item, Match::Tag, "Input", c.before);
    EXPECT_EQ(l.lands, c.landing.lands) << c.what;
    EXPECT_EQ(l.answer, c.landing.answer) << c.what;
    // A drop that goes back has no meaningful position, so only landings are compared on it.
    if (l.lands) {
      EXPECT_EQ(l.position, c.landing.position) << c.what;
    }
  }
  // The same two hits land under either rule, but only Match::Name finds "Impact", since the tag
  // says something else.
  Hit named{o.own, "Impact", "Untagged", {2, 2, 0}};
  EXPECT_TRUE(LandSubmitted({self, named}, o.item, Match::Name, "Impact", false).answer);
  EXPECT_FALSE(LandSubmitted({self, named}, o.item, Match::Tag, "Impact", false).answer);
}

// A small activity in a real world: a camera at the origin (72 pixels a unit), slots and items with colliders, and
// the pointer reaching them through the collider pointer system.
class DragToSlotScene : public explore::testing::UiFixture {
 protected:
  // The camera's size is half the visible height: 5 units for 360 pixels, which gives the 72
  // pixels a unit used by Screen.
  DragToSlotScene() {
    world.AddSystem(&physics);
    world.AddSystem(&pointer);
    Object& eye = world.CreateObject("Camera");
    eye.SetPosition({0, 0, -10});
    eye.Add<Camera>().size = 5;
    // Only error lines are kept, so a test can demand an exact list of them. The sink captures
    // this fixture and has to be removed before the fixture goes.
    sink = Log::AddSink([this](const LogLine& l) {
      if (l.level == LogLevel::Error) errors.push_back(l.text);
    });
  }
  ~DragToSlotScene() override {
    Log::RemoveSink(sink);
    // The world belongs to the base class and outlives the members here, so both systems must be
    // taken out before they are destroyed.
    world.RemoveSystem(&pointer);
    world.RemoveSystem(&physics);
  }
  // Maps world to screen with the origin at the picture's middle: (-3, -2) becomes (424, 216). It
  // holds only for this camera's place and size.
  static Vec2 Screen(Vec3 w) { return {640 + 72 * w.x, 360 + 72 * w.y}; }
  // The submit board passes false for `on`, as its manager switches the slots on only during a
  // drag; the victory board leaves them on.
  Object& Slot(const std::string& name, const std::string& tag, Vec2 at, bool on = true) {
    Object& o = world.CreateObject(name);
    o.SetTag(tag);
    o.SetPosition({at.x, at.y, 0});
    o.Add<BoxCollider2D>().SetEnabled(on);
    return o;
  }
  // Presses on the item's centre, so its centre ends at `to`. Nothing is checked here: if the item
  // cannot be picked up, the drag simply has no effect, and several tests rely on that.
  void Drag(Object& item, Vec2 to) {
    Press(Screen(item.Position()));
    Move(Screen({to.x, to.y, 0}));
    Move(Screen({to.x, to.y, 0}));
    Release(Screen({to.x, to.y, 0}));
  }
  // Runs 60 frames for each second. The added half rounds to the nearest frame, so 1.1 s gives 66
  // frames even if the float product falls just short.
  void Wait(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) Frame();
  }

  Physics2D physics;
  ColliderPointer pointer;
  std::vector<std::string> errors;
  int sink = 0;
};

// Three devices in a tray and three slots, two for input and one for output. Items, slots, answer
// rows and place texts are matched by index, so their orders must stay in step.
class SubmitScene : public DragToSlotScene {
 protected:
  SubmitScene() {
    for (int i = 0; i < 2; ++i) {
      Object& s = Slot("Input slot " + std::to_string(i + 1), "Input", {-2.0f + 2 * i, 2}, false);
      slots.push_back(&s);
    }
    slots.push_back(&Slot("Output slot 1", "Output", {3, 2}, false));
    Object& m = world.CreateObject("Manager");
    manager = &m.Add<SubmitManager>();
    clock = &world.CreateObject("Clock").Add<Label>();
    score = &world.CreateObject("Score").Add<Label>();
    scorePanel = &world.CreateObject("Score panel");
    scorePanel->SetActive(false);
    resultPanel = &world.CreateObject("Results");
    resultPanel->SetActive(false);
    const char* names[] = {"Keyboard", "Mouse", "Monitor"};
    const char* tags[] = {"Input", "Input", "Output"};
    for (int i = 0; i < 3; ++i) {
      Object& o = world.CreateObject(names[i]);
      o.SetPosition({-3.0f + 2 * i, -2, 0});
      // Starts off because the manager switches the item colliders on after its delay. Tests
      // therefore wait half a second before their first effective drag.
      o.Add<BoxCollider2D>().SetEnabled(false);
      auto& item = o.Add<SubmitItem>();
      item.tagToCompare = tags[i];
      items.push_back(&item);
      manager->draggableSprites.emplace_back(&item);
      manager->destinations.emplace_back(slots[i]);
      // The same collider that Slot made switched off; the manager turns these on for a drag and
      // off again after the drop.
      manager->answerHolders.emplace_back(slots[i]->Get<BoxCollider2D>());
      Object& row = world.CreateObject(std::string(names[i]) + " row", resultPanel);
      // The order of children matters: the first is the right mark and the second the wrong one,
      // and Mark reads them by that index.
      world.CreateObject("Right", &row).SetActive(false);
      world.CreateObject("Wrong", &row).SetActive(false);
      youPut.push_back(&world.CreateObject(SubmitManager::kYouPut, &row).Add<Label>());
      youPut.back()->Owner().SetActive(false);
      manager->answersList.emplace_back(&row);
    }
    // Indexed like answerHolders, so an item on slots[1] is reported as "In input place 2".
    manager->placeTexts = {"In input place 1", "In input place 2", "In the output place"};
    tray = &world.CreateObject("Tray");
    manager->tray = Ref<Object>(tray);
    round = &m.Add<kit::GameRound>();
    round->clockFrom = 1;
    round->clockText = Ref<Label>(clock);
    manager->round = Ref<kit::GameRound>(round);
    manager->scoreText = Ref<Label>(score);
    manager->scorePanel = Ref<Object>(scorePanel);
    manager->resultPanel = Ref<Object>(resultPanel);
  }
  // Runs after the whole object is built, so a derived fixture's BeforeStart is really called;
  // from the constructor it would not be. Changes to the board must come before this frame, as the
  // manager reads it when it starts.
  void SetUp() override {
    BeforeStart();
    Frame();  // the first frame: the manager starts and the clock ticks once
  }
  virtual void BeforeStart() {}
  Object& Item(int i) { return items[i]->Owner(); }
  bool Mark(int row, int child) { return manager->answersList[row]->Child(child).ActiveSelf(); }

  std::vector<Object*> slots;
  std::vector<SubmitItem*> items;
  std::vector<Label*> youPut;
  SubmitManager* manager = nullptr;
  kit::GameRound* round = nullptr;
  Object* tray = nullptr;
  Label* clock = nullptr;
  Label* score = nullptr;
  Object* scorePanel = nullptr;
  Object* resultPanel = nullptr;
};

// The clock starts from 1, so 58 more seconds read 00:59 and the next one rolls over into the
// minutes.
TEST_F(SubmitScene, TheClockReadsOneSecondAtOnceAndCountsOn) {
  EXPECT_EQ(clock->Text(), "00:01");
  Wait(58);
  EXPECT_EQ(clock->Text(), "00:59");
  Wait(1);
  EXPECT_EQ(clock->Text(), "01:00");
}

TEST_F(SubmitScene, ItemsCanBePickedUpHalfASecondAfterTheStart) {
  // Too early: the collider is still off, so the press misses and the item stays in the tray.
  Drag(Item(0), slots[0]->Position().XY());
  EXPECT_EQ(Item(0).Position(), Vec3(-3, -2, 0));
  Wait(0.5f);
  Drag(Item(0), slots[0]->Position().XY());
  EXPECT_EQ(Item(0).Position(), slots[0]->Position());
  EXPECT_TRUE(items[0]->currentAnswer);
  EXPECT_FALSE(slots[0]->Get<BoxCollider2D>()->Enabled()) << "slots are off again after every drop";
}

TEST_F(SubmitScene, SubmitCountsRightItemsAndTheAnswerListMarksEach) {
  Wait(0.5f);
  // Submitting with nothing placed still scores against all three items.
  manager->SubmitAnswers();
  EXPECT_EQ(score->Text(), "0/3");
  EXPECT_TRUE(scorePanel->ActiveSelf());

  Drag(Item(0), slots[1]->Position().XY());  // an input device on the other input slot: right
  Drag(Item(2), slots[0]->Position().XY());  // an output device on an input slot: wrong
  manager->SubmitAnswers();
  EXPECT_EQ(score->Text(), "1/3");
  // The score is counted afresh on each call; a running total would show 2/3 here.
  manager->SubmitAnswers();
  EXPECT_EQ(score->Text(), "1/3");

  manager->ShowAnswers();
  EXPECT_TRUE(resultPanel->ActiveSelf());
  EXPECT_TRUE(Mark(0, 0));
  EXPECT_FALSE(Mark(0, 1));
  EXPECT_FALSE(Mark(2, 0));
  EXPECT_TRUE(Mark(2, 1));
  // These rows have no "Not placed" child, so the wrong mark stands in for it.
  EXPECT_TRUE(Mark(1, 1)) << "never placed";
}

TEST_F(SubmitScene, TheAnswerListSaysWhereEachWronglyPlacedItemWasPut) {
  Wait(0.5f);
  Drag(Item(0), slots[0]->Position().XY());  // right: nothing more to say
  Drag(Item(2), slots[1]->Position().XY());  // the monitor on the second input place
  manager->ShowAnswers();
  EXPECT_FALSE(youPut[0]->Owner().ActiveSelf());
  EXPECT_FALSE(youPut[1]->Owner().ActiveSelf()) << "the mouse was never placed";
  ASSERT_TRUE(youPut[2]->Owner().ActiveSelf());
  EXPECT_EQ(youPut[2]->Text(), "In input place 2");

  Drag(Item(2), slots[2]->Position().XY());  // moved to its own place
  // Works only because the monitor has just left this place. Were it still there, the drop would
  // meet three colliders and the keyboard would go back.
  Drag(Item(0), slots[1]->Position().XY());  // still right on the other input place
  manager->ShowAnswers();
  EXPECT_FALSE(youPut[2]->Owner().ActiveSelf()) << "right now";
  EXPECT_FALSE(youPut[0]->Owner().ActiveSelf());
}

// The answer list's one-line name: in the row's middle while its "You put" line is empty; over that line once it
// has something to say, unless the line stands beside the name, in its own line.
TEST_F(SubmitScene, AWrongRowsNameGoesOverItsYouPutLineOnlyWhenTheLineIsUnderIt) {
  // Both layouts run on the same row, so the second pass finds the name and the layouts of the
  // first and sets every value again.
  for (bool beside : {false, true}) {
    SCOPED_TRACE(beside ? "beside" : "under");
    Object& row = *manager->answersList[2];
    Object* name = row.Find("Name");
    if (!name) name = &world.CreateObject("Name", &row);
    RectLayout* r = name->Get<RectLayout>() ? name->Get<RectLayout>() : &name->Add<RectLayout>();
    r->anchorMin = {0, 0};  // alone: the row's middle
    r->anchorMax = {1, 1};
    r->pivot = {0, 0.5f};
    r->anchoredPosition = {14, 0};
    r->sizeDelta = {-170, 0};
    RectLayout* line = youPut[2]->Owner().Get<RectLayout>() ? youPut[2]->Owner().Get<RectLayout>()
                                                            : &youPut[2]->Owner().Add<RectLayout>();
    // Under the name, the line is anchored along the row's bottom edge, from (0, 0) to (1, 0).
    // Beside it, it is anchored to the right edge over the full height, from (1, 0) to (1, 1).
    line->anchorMin = {beside ? 1.0f : 0.0f, 0};
    line->anchorMax = {1, beside ? 1.0f : 0.0f};
    Wait(0.5f);
    Drag(Item(2), slots[1]->Position().XY());  // the monitor, wrongly on an input place
    manager->ShowAnswers();
    // With the line underneath, the name is moved to the row's top: anchor and pivot both go to 1.
    // Beside it, the name keeps its middle place.
    EXPECT_EQ(r->anchorMin.y, beside ? 0 : 1);
    EXPECT_EQ(r->pivot.y, beside ? 0.5f : 1);
    Drag(Item(2), slots[2]->Position().XY());  // right: the line has nothing to say
    // The second call must also put the name back, or it would stay at the top over an empty line.
    manager->ShowAnswers();
    EXPECT_EQ(r->anchorMin.y, 0);
    EXPECT_EQ(r->pivot.y, 0.5f);
  }
}

TEST_F(SubmitScene, TheTrayGoesOnceEveryItemIsPlaced) {
  Wait(0.5f);
  Drag(Item(0), slots[0]->Position().XY());
  Drag(Item(1), slots[1]->Position().XY());
  EXPECT_TRUE(tray->ActiveSelf()) << "the monitor still lies in it";
  // A drop that does not land must not count as a placement, even though it is the third item's
  // drop.
  Drag(Item(2), {0, 0});  // dropped on nothing: back in the tray
  EXPECT_TRUE(tray->ActiveSelf());
  Drag(Item(2), slots[2]->Position().XY());
  EXPECT_FALSE(tray->ActiveSelf());
}

TEST_F(SubmitScene, ShowingAnswersAgainAfterAMoveLeavesOneMarkARow) {
  Wait(0.5f);
  Drag(Item(0), slots[0]->Position().XY());
  manager->ShowAnswers();
  EXPECT_TRUE(Mark(0, 0));
  // The keyboard's right mark is already showing from the first call, so the second has to hide it
  // as well as show the wrong one.
  Drag(Item(0), slots[2]->Position().XY());  // now on the output slot: wrong
  Drag(Item(2), slots[0]->Position().XY());  // the monitor onto the freed input slot: still wrong
  // The output slot holds the keyboard, so the drop sees three colliders and the monitor returns
  // to the input slot with its wrong answer kept.
  Drag(Item(2), slots[2]->Position().XY());  // occupied by the keyboard: back, still wrong
  Drag(Item(1), slots[1]->Position().XY());  // right
  manager->ShowAnswers();
  for (int row = 0; row < 3; ++row) EXPECT_NE(Mark(row, 0), Mark(row, 1)) << "row " << row;
  EXPECT_FALSE(Mark(0, 0));
  EXPECT_TRUE(Mark(0, 1));
  EXPECT_TRUE(Mark(1, 0));
  EXPECT_TRUE(Mark(2, 1));
}

TEST_F(SubmitScene, SubmittingStopsTheClock) {
  Wait(3);
  manager->SubmitAnswers();
  std::string at = clock->Text();
  // One second from the start value plus three waited.
  EXPECT_EQ(at, "00:04");
  Wait(3);
  EXPECT_EQ(clock->Text(), at);
}

TEST_F(SubmitScene, AnOccupiedSlotOrEmptySpaceSendsTheItemBackWithItsAnswer) {
  Wait(0.5f);
  Drag(Item(0), slots[0]->Position().XY());
  Drag(Item(1), slots[0]->Position().XY());
  EXPECT_EQ(Item(1).Position(), Vec3(-1, -2, 0)) << "the slot already holds the keyboard";
  EXPECT_FALSE(items[1]->currentAnswer);

  // Going back means to where this drag began, not to the tray: the item returns to its slot and
  // stays right.
  Drag(Item(0), {0, 0});
  EXPECT_EQ(Item(0).Position(), slots[0]->Position()) << "dropped on nothing, back onto its slot";
  EXPECT_TRUE(items[0]->currentAnswer);

  Drag(Item(0), slots[2]->Position().XY());
  EXPECT_FALSE(items[0]->currentAnswer) << "moved from a right slot onto a wrong free one";
}

class MismatchedSubmitScene : public SubmitScene {
 protected:
  // Leaves two destinations for three items before the manager starts.
  void BeforeStart() override { manager->destinations.pop_back(); }
};

TEST_F(MismatchedSubmitScene, DifferingCountsAreAnErrorAndNoItemCanEverBePickedUp) {
  EXPECT_THAT(errors, ::testing::ElementsAre("Number of destinations does not match the number of draggable sprites."));
  // Well past the usual delay, so the failed drag shows that the colliders stay off for good and
  // not that it came too soon.
  Wait(1);
  Drag(Item(0), slots[0]->Position().XY());
  EXPECT_EQ(Item(0).Position(), Vec3(-3, -2, 0));
  EXPECT_EQ(clock->Text(), "00:02") << "the clock runs on";
}

// Two cards and two slots, each card straight below its own slot: x is -2 for the first pair and 2
// for the second. The wrong slot for a card is the other one's.
class VictoryScene : public DragToSlotScene {
 protected:
  VictoryScene() {
    const char* layers[] = {"Physical", "Network"};
    for (int i = 0; i < 2; ++i) slots.push_back(&Slot(layers[i], "", {-2.0f + 4 * i, 2}));
    Object& m = world.CreateObject("Manager");
    manager = &m.Add<Manager>();
    dialog = &world.CreateObject("Victory");
    world.CreateObject("Panel", dialog);
    dialog->SetActive(false);
    stars = &world.CreateObject("Stars");
    for (int i = 0; i < 3; ++i) {
      Object& star = world.CreateObject("Star " + std::to_string(i + 1), stars);
      world.CreateObject("Lit", &star).SetActive(false);
    }
    round = &m.Add<kit::GameRound>();
    round->clockFrom = 1;
    round->resultStars = Ref<Object>(stars);
    manager->round = Ref<kit::GameRound>(round);
    for (int i = 0; i < 2; ++i) {
      Object& o = world.CreateObject(std::string(layers[i]) + " card");
      o.SetPosition({-2.0f + 4 * i, -2, 0});
      o.Add<BoxCollider2D>();
      // Tick first, then cross: the item finds its marks by their place among its children, and
      // nothing here sets them directly.
      world.CreateObject("Tick", &o).SetActive(false);
      world.CreateObject("Cross", &o).SetActive(false);
      auto& item = o.Add<VictoryItem>();
      item.tagToCompare = layers[i];
      items.push_back(&item);
      manager->draggableSprites.emplace_back(&item);
      manager->destinations.emplace_back(slots[i]);
    }
    manager->victoryDialog = Ref<Object>(dialog);
    // Runs in the constructor, so the manager has started and paired cards with slots before any
    // test body or derived constructor. What is read only at the start must be set again by hand
    // later.
    Frame();
  }
  Object& Item(int i) { return items[i]->Owner(); }
  int LitStarCount() {
    int n = 0;
    for (size_t i = 0; i < stars->ChildCount(); ++i) n += stars->Child(i).Child(0).ActiveSelf();
    return n;
  }

  std::vector<Object*> slots;
  std::vector<VictoryItem*> items;
  Manager* manager = nullptr;
  kit::GameRound* round = nullptr;
  Object* stars = nullptr;
  Object* dialog = nullptr;
};

TEST_F(VictoryScene, AWrongDropGoesBackWithACrossForASecond) {
  Drag(Item(0), slots[1]->Position().XY());
  EXPECT_EQ(Item(0).Position(), Vec3(-2, -2, 0));
  EXPECT_TRUE(items[0]->cross->ActiveSelf());
  EXPECT_FALSE(items[0]->tick->ActiveSelf());
  // A little over the cross's one second, so the check does not hang on the exact frame.
  Wait(1.1f);
  EXPECT_FALSE(items[0]->cross->ActiveSelf());
  EXPECT_EQ(manager->totalRightAnswers, 0);
}

TEST_F(VictoryScene, ARightDropAtOnceAfterAWrongOneShowsOnlyTheTick) {
  Drag(Item(0), slots[1]->Position().XY());
  ASSERT_TRUE(items[0]->cross->ActiveSelf());
  // No wait in between: the first drop's cross still has its time to run, so the placement itself
  // must hide it.
  Drag(Item(0), slots[0]->Position().XY());
  EXPECT_TRUE(items[0]->tick->ActiveSelf());
  EXPECT_FALSE(items[0]->cross->ActiveSelf()) << "the placed card is right, not crossed";
}

TEST_F(VictoryScene, TheCardsLeftInTheTrayCloseUpAfterAPlacement) {
  manager->closeUpTray = true;
  // The manager has already started without closeUpTray, so the tray's places must be recorded
  // here, while both cards still lie in them.
  manager->RememberTray();
  Drag(Item(0), slots[0]->Position().XY());
  // Longer than the 0.25 s slide, so the card has settled before its position is compared.
  Wait(0.5f);
  EXPECT_EQ(Item(1).Position(), Vec3(-2, -2, 0)) << "the card left takes the tray's first place";
  Drag(Item(1), slots[0]->Position().XY());  // wrong: it goes back to its new place
  EXPECT_EQ(Item(1).Position(), Vec3(-2, -2, 0));
}

TEST_F(VictoryScene, AWrongDropSaysWhyForAsLongAsItsCrossShowsAndAPlacementTakesItBack) {
  Object& line = world.CreateObject("Miss line");
  Label& label = line.Add<Label>();
  line.SetActive(false);
  manager->missLine = Ref<Label>(&label);
  items[0]->whyWrong = "The physical layer is layer 1.";
  Drag(Item(1), slots[0]->Position().XY());  // wrong, but it has nothing to say
  EXPECT_FALSE(line.ActiveSelf());
  Drag(Item(0), slots[1]->Position().XY());
  ASSERT_TRUE(line.ActiveSelf());
  EXPECT_EQ(label.Text(), "The physical layer is layer 1.");
  Wait(1.1f);
  EXPECT_FALSE(line.ActiveSelf()) << "it goes with the cross";
  Drag(Item(0), slots[1]->Position().XY());
  Wait(0.5f);
  // The second miss comes 0.5 s after the first. At the check, 0.7 s later, the first miss's
  // second is over but the second one's is not, so the earlier timer must not hide the line.
  Drag(Item(0), slots[1]->Position().XY());  // a second miss: the line stays its own second
  Wait(0.7f);
  EXPECT_TRUE(line.ActiveSelf());
  Drag(Item(1), slots[1]->Position().XY());  // right
  EXPECT_FALSE(line.ActiveSelf()) << "a placement takes it back";
}

TEST_F(VictoryScene, ACardPickedUpWhileTheTrayClosesUpClosesUpAfterAWrongDrop) {
  manager->closeUpTray = true;
  manager->RememberTray();
  Drag(Item(0), slots[0]->Position().XY());
  Frame();  // the card left is on its way to the tray's first place
  // Makes sure the card is still sliding, as otherwise the test would not cover a pick-up on the
  // way.
  ASSERT_GT(Item(1).Position().x, -2);
  Drag(Item(1), slots[0]->Position().XY());  // picked up on the way, and wrong
  ASSERT_TRUE(items[1]->cross->ActiveSelf());
  // The wrong drop returns the card to where it was picked up, between two places. Only a fresh
  // close-up brings it to the first place.
  Wait(0.5f);
  EXPECT_EQ(Item(1).Position(), Vec3(-2, -2, 0)) << "it leaves no hole in the tray";
}

TEST_F(VictoryScene, WithoutLivesMissesCostNothingAndTheGameGoesOn) {
  Object& over = world.CreateObject("Game over");
  over.SetActive(false);
  manager->gameOverDialog = Ref<Object>(&over);
  // More misses than the ten lives used in HealthScene, yet with no lives set the dialog stays
  // hidden.
  for (int i = 0; i < 12; ++i) Drag(Item(0), slots[1]->Position().XY());
  EXPECT_FALSE(manager->GameOver());
  EXPECT_FALSE(over.ActiveSelf());
  Drag(Item(0), slots[0]->Position().XY());
  EXPECT_TRUE(items[0]->Placed());
}

// Health as ten lives: each miss empties a tenth of the bar, and the tenth ends the game for good.
class HealthScene : public VictoryScene {
 protected:
  HealthScene() {
    over = &world.CreateObject("Game over");
    over->SetActive(false);
    manager->gameOverDialog = Ref<Object>(over);
    bar = &world.CreateObject("Bar").Add<Image>();
    round->livesBar = Ref<Image>(bar);
    round->lives = 10;
    // Needed because the base constructor has already run a frame, so the round started before it
    // had any lives.
    round->Replay();  // the round takes its lives afresh, as it would had the scene given them
  }
  Object* over = nullptr;
  Image* bar = nullptr;
};

TEST_F(HealthScene, TheTenthMissEndsTheGameAndNoPieceCanBePickedUpAfter) {
  Drag(Item(0), slots[0]->Position().XY());  // right: costs nothing
  // The bar shows lives left out of all: after nine misses it is 1/10. The first card lies locked
  // on this slot, and the drops still count as misses.
  for (int i = 0; i < 9; ++i) Drag(Item(1), slots[0]->Position().XY());
  EXPECT_NEAR(bar->FillAmount(), 0.1f, 1e-6f);
  EXPECT_FALSE(over->ActiveSelf()) << "the ninth miss leaves a tenth of the bar";
  EXPECT_FALSE(manager->GameOver());
  // Costs the last life because blankDropsReturn is off; the next test switches it on.
  Drag(Item(1), {0, 0});  // onto nothing: a miss too
  EXPECT_EQ(bar->FillAmount(), 0);
  EXPECT_TRUE(over->ActiveSelf());
  EXPECT_TRUE(manager->GameOver());

  float stopped = round->ClockSeconds();
  Wait(2);
  EXPECT_EQ(round->ClockSeconds(), stopped) << "the clock stops with the game";
  Vec3 start = Item(1).Position();
  // A drop that would have won the game shows that the pick-up itself is refused, not merely the
  // placement.
  Drag(Item(1), slots[1]->Position().XY());  // its own slot, after the end
  EXPECT_EQ(Item(1).Position(), start);
  EXPECT_FALSE(items[1]->Placed());
  EXPECT_FALSE(dialog->ActiveSelf()) << "a lost game never shows the victory";
  EXPECT_EQ(LitStarCount(), 0);
}

TEST_F(HealthScene, WithBlankDropsReturningOnlyADropOntoAnotherSlotIsWrong) {
  manager->blankDropsReturn = true;
  Drag(Item(1), {0, 0});  // onto nothing: no answer
  EXPECT_EQ(Item(1).Position(), Vec3(2, -2, 0));
  EXPECT_FALSE(items[1]->cross->ActiveSelf());
  EXPECT_EQ(bar->FillAmount(), 1);
  Drag(Item(1), slots[0]->Position().XY());  // onto the other slot: wrong
  EXPECT_TRUE(items[1]->cross->ActiveSelf());
  // One life of ten is gone, which also shows that the blank drop before it took none.
  EXPECT_NEAR(bar->FillAmount(), 0.9f, 1e-6f);
  Drag(Item(1), slots[1]->Position().XY());
  EXPECT_TRUE(items[1]->Placed());
}

TEST(DragToSlotRules, ATraysPlacesReadRowByRowFromTheTopLeft) {
  // The heights 0 and 0.01 differ by less than the tolerance of 0.05, so those two share a row and
  // go by x. Sorting by height alone would give the same pair here, but the row at 1 must still
  // come first and the one at -1 last.
  std::vector<Vec3> places = {{1, 0, 0}, {-1, 0.01f, 0}, {0, 1, 0}, {-1, -1, 0}};
  std::vector<Vec3> read = {{0, 1, 0}, {-1, 0.01f, 0}, {1, 0, 0}, {-1, -1, 0}};
  EXPECT_EQ(ReadingOrder(places), read);
}

TEST_F(VictoryScene, ARightDropLocksTheItemAndTheLastOneWinsWithStarsByTime) {
  // Dropped 0.05 off the centre, yet the card must end exactly on the slot's position.
  Drag(Item(0), slots[0]->Position().XY() + Vec2{0.05f, 0});
  EXPECT_EQ(Item(0).Position(), slots[0]->Position());
  EXPECT_TRUE(items[0]->tick->ActiveSelf());
  Drag(Item(0), {0, 0});
  EXPECT_EQ(Item(0).Position(), slots[0]->Position()) << "a placed item no longer moves";
  EXPECT_EQ(manager->totalRightAnswers, 1);
  EXPECT_FALSE(dialog->ActiveSelf());

  // The start value of 1 plus 31 waited is above 30 and below a minute.
  Wait(31);  // the clock reads 00:32 or so: two stars
  Drag(Item(1), slots[1]->Position().XY());
  EXPECT_EQ(manager->totalRightAnswers, 2);
  EXPECT_TRUE(dialog->ActiveSelf());
  EXPECT_EQ(LitStarCount(), 2);
  float seconds = round->ClockSeconds();
  EXPECT_GT(seconds, 31);
  Wait(2);
  EXPECT_EQ(round->ClockSeconds(), seconds) << "the clock stopped";
}

TEST_F(VictoryScene, TheExitConfirmationShowsHidesAndItsYesLeavesThroughTheShell) {
  int leaves = 0, restarts = 0;
  // The first operation is leaving and the second restarting. Both capture locals by reference, so
  // they must be cleared before this test returns.
  navigation::SetOperations([&] { ++leaves; }, [&] { ++restarts; });
  Object& panel = world.CreateObject("Exit");
  panel.SetActive(false);
  manager->exitPanel = Ref<Object>(&panel);
  manager->OnExitButtonClick();
  EXPECT_TRUE(panel.ActiveSelf());
  manager->OnExitNoButtonClick();
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_EQ(leaves, 0);
  manager->OnExitButtonClick();
  manager->OnExitYesButtonClick();
  EXPECT_EQ(leaves, 1);
  EXPECT_EQ(restarts, 0);
  navigation::ClearOperations();
}

// The drop is judged by a circle of 0.1 around the card's centre. At 0.7 from the slot's centre it
// comes no nearer than 0.6, so the slot is not hit however much the two pictures overlap.
TEST_F(VictoryScene, ADropWhoseCircleMissesTheOwnSlotIsWrong) {
  // Half a unit off: the item's picture would still cover most of the slot.
  Drag(Item(0), slots[0]->Position().XY() + Vec2{0.7f, 0});
  EXPECT_EQ(Item(0).Position(), Vec3(-2, -2, 0));
}

}  // namespace drag_to_slot_test
