// Respiration in man played as a pupil plays it: every label's dot dragged onto a part of the diagram by pointer, a
// game won, one lost to the clock, one ended by Submit, and the mends of the labelling game.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/ui/label.h"
#include "simulations/common/marker_labelling_testing.h"
#include "tools/play/player.h"
#include "tools/play/shell_stand_in.h"

namespace {

using namespace explore::marker_labelling_testing;
using explore::Vec3;
using ::testing::Contains;
using ::testing::Not;
using ::testing::UnorderedElementsAreArray;

// The ten parts of the respiratory system a school biology book labels on this figure, spelled as it spells them.
const char* const kParts[] = {"Nasal passage", "Larynx",  "Trachea", "Cartilage rings", "Ribs",
                              "Oral cavity",   "Pharynx", "Bronchi", "Bronchioles",     "Diaphragm"};

// Where the parts lie against each other in the body, upright: each first part is above the second.
const std::pair<const char*, const char*> kAbove[] = {
    {"Nasal passage", "Oral cavity"},  // the palate parts them
    {"Nasal passage", "Pharynx"},      // air passes from the nose into the throat...
    {"Pharynx", "Larynx"},             // ...down into the voice box...
    {"Larynx", "Cartilage rings"},     // ...and the windpipe below it, held open by its rings
    {"Larynx", "Trachea"},
    {"Trachea", "Bronchi"},        // the windpipe divides into the two bronchi
    {"Bronchi", "Bronchioles"},    // which branch into bronchioles through the lungs
    {"Bronchioles", "Diaphragm"},  // the diaphragm is the floor of the chest, under the lungs
    {"Ribs", "Diaphragm"},
};

// The colour each part is drawn in (art/respiratory_system.svg), so that a drop place can be read back from the
// picture: the rings are the white bands across the windpipe, the windpipe between them the pink tube.
const Drawn kDrawnIn[] = {
    {"Nasal passage", 0xF6, 0xB9, 0xBB},   {"Larynx", 0xE9, 0x8F, 0x92},    {"Trachea", 0xF2, 0xA7, 0xAA},
    {"Cartilage rings", 0xFF, 0xF3, 0xF1}, {"Ribs", 0xF4, 0xEB, 0xD9},      {"Oral cavity", 0xFB, 0xD9, 0xD9},
    {"Pharynx", 0xF6, 0xB9, 0xBB},         {"Bronchi", 0xF2, 0xA7, 0xAA},   {"Bronchioles", 0xC2, 0x4F, 0x63},
    {"Diaphragm", 0xC8, 0x57, 0x4F},       {"Diaphragm", 0xE0, 0x83, 0x7B},  // the muscle and its sheen
};

bool Paused() { return explore::AudioSystem::Current()->GetMixer().Paused(); }

int Shown(explore::Player& pupil, const char* mark) {
  int n = 0;
  for (const char* p : kParts) n += pupil.Shows(std::string(p) + " slot/" + mark);
  return n;
}

TEST(RespirationLabelling, TheLabelsAreTheTextbooksPartsEachWithItsDropPlaceOnThatPart) {
  explore::Player pupil("RespirationLabelling");
  Manager* game = Manager::Instance();
  ASSERT_NE(game, nullptr);
  EXPECT_THAT(game->bodyPartName, UnorderedElementsAreArray(kParts));
  std::set<std::string> onScreen;
  for (const std::string& t : pupil.Texts()) onScreen.insert(t);
  for (const char* p : kParts) {
    EXPECT_TRUE(onScreen.count(p)) << p;
    EXPECT_EQ(LabelOf(pupil, p).partName, p);
    EXPECT_EQ(DropOf(pupil, p).partName, p);
    // Its slot stands near the height of its part, so a right label's line is short.
    Vec3 drop = Find(pupil, std::string(p) + " drop").Position();
    Vec3 slot = DropOf(pupil, p).correctPlacePoint->Owner().Position();
    EXPECT_LT(std::fabs(slot.y - drop.y), 1.4f) << p;
  }
  auto dropAt = [&](const char* p) { return Find(pupil, std::string(p) + " drop").Position(); };
  for (auto [upper, lower] : kAbove) EXPECT_GT(dropAt(upper).y, dropAt(lower).y) << upper << " above " << lower;
  // The rings are on the windpipe itself; the ribs are at the side of the chest, outside the lungs' branches.
  EXPECT_NEAR(dropAt("Cartilage rings").x, dropAt("Trachea").x, 0.45f);
  for (const char* p : kParts)
    if (std::string(p) != "Ribs") {
      EXPECT_GT(std::fabs(dropAt("Ribs").x), std::fabs(dropAt(p).x)) << p;
    }
  // Each drop place stands on its part: the picture under it has that part's colour.
  for (const char* p : kParts) EXPECT_EQ(PartUnder(pupil, "World/Diagram", p, kDrawnIn), DrawnLike(p, kDrawnIn)) << p;
  pupil.Wait(0.5f);
  // Labels are laid out in a mixed order, one on every slot and none beside its own part.
  ExpectEachSlotHoldsItsOwnLabel(pupil);
  ExpectDropPlacesApart(pupil);
  for (const char* p : kParts) EXPECT_NE(StandingBeside(pupil, p), p);
}

TEST(RespirationLabelling, LinkingEveryLabelRightShowsTenTicksOneByOneAndTheTimeLeft) {
  explore::Player pupil("RespirationLabelling");
  pupil.Wait(0.5f);
  EXPECT_THAT(pupil.Texts(), Contains("01:59"));
  pupil.Checkpoint("start");
  pupil.Sounds();
  Link(pupil, "Trachea", "Trachea");
  auto sounds = pupil.Sounds();
  EXPECT_THAT(sounds, Contains("sound:click"));
  EXPECT_THAT(sounds, Contains("sound:correct"));
  EXPECT_EQ(StandingBeside(pupil, "Trachea"), "Trachea");
  for (int i : {0, 1, 3, 4, 5}) Link(pupil, kParts[i], kParts[i]);
  pupil.Checkpoint("middle");
  for (int i = 6; i < 10; ++i) Link(pupil, kParts[i], kParts[i]);
  ExpectEachSlotHoldsItsOwnLabel(pupil);
  for (const char* p : kParts) EXPECT_EQ(StandingBeside(pupil, p), p);
  // The clock stopped at the last link; the marks come one every half second from then.
  Manager* game = Manager::Instance();
  EXPECT_TRUE(game->IsGameComplete);
  float left = game->round->ClockSeconds();
  pupil.Wait(1.0f);
  EXPECT_FLOAT_EQ(game->round->ClockSeconds(), left);
  EXPECT_GT(Shown(pupil, "Tick"), 0);
  EXPECT_LT(Shown(pupil, "Tick"), 10);
  pupil.Wait(5);
  EXPECT_EQ(Shown(pupil, "Tick"), 10);
  EXPECT_EQ(Shown(pupil, "Cross"), 0);
  EXPECT_EQ(ScoreShown(pupil), "10/10");
  EXPECT_THAT(pupil.Texts(), Contains("All labels right!"));
  EXPECT_THAT(pupil.Texts(), Contains(explore::marker_labelling::ClockText(left)));
  EXPECT_TRUE(Paused()) << "the result pauses all sound";
  pupil.Checkpoint("won");
}

// The heights of the top and the bottom row of slots.
std::pair<float, float> Rows(explore::Player& pupil) {
  float top = -100, bottom = 100;
  for (const char* p : kParts) {
    float y = DropOf(pupil, p).correctPlacePoint->Owner().Position().y;
    top = std::max(top, y);
    bottom = std::min(bottom, y);
  }
  return {top, bottom};
}

TEST(RespirationLabelling, OnATallerScreenTheRowsSpreadToItsHeightAndTheLabelsKeepToTheirSlots) {
  explore::Player pupil("RespirationLabelling");
  pupil.Wait(0.5f);
  auto wide = Rows(pupil);
  pupil.SetScreenSize(960, 720);
  pupil.Wait(0.1f);
  // At 4:3 the two columns stand as tall as the diagram and level with it.
  Manager* game = Manager::Instance();
  float card = game->cardHeight / 2;
  auto [top, bottom] = Rows(pupil);
  EXPECT_NEAR(top + card, game->diagramMiddle + game->diagramHalfHeight, 1e-3f);
  EXPECT_NEAR(bottom - card, game->diagramMiddle - game->diagramHalfHeight, 1e-3f);
  EXPECT_GT(top - bottom, (wide.first - wide.second) * 1.2f);
  ExpectEachSlotHoldsItsOwnLabel(pupil);
  for (int i : {0, 2, 4, 6}) Link(pupil, kParts[i], kParts[i]);
  pupil.Checkpoint("middle at 4:3");
  // Turned back to 16:9 with a swap under way, every label still ends on its slot.
  DragDotTo(pupil, "Bronchi", "Bronchi");
  pupil.SetScreenSize(1280, 720);
  pupil.Wait(1.2f);
  EXPECT_FLOAT_EQ(Rows(pupil).first, wide.first);
  EXPECT_FALSE(Manager::Instance()->Swapping());
  ExpectEachSlotHoldsItsOwnLabel(pupil);
  pupil.SetScreenSize(960, 720);
  for (int i : {1, 3, 5, 8, 9}) Link(pupil, kParts[i], kParts[i]);
  pupil.Wait(6);
  EXPECT_EQ(ScoreShown(pupil), "10/10");
  for (const char* p : kParts) EXPECT_EQ(StandingBeside(pupil, p), p);
  pupil.Checkpoint("won at 4:3");
}

TEST(RespirationLabelling, WrongLinksGetCrossesAndTheClockRunningOutEndsTheGame) {
  explore::Player pupil("RespirationLabelling");
  pupil.Wait(0.5f);
  pupil.Sounds();
  Link(pupil, "Larynx", "Pharynx");
  EXPECT_THAT(pupil.Sounds(), Contains("sound:wrong"));
  // The wrong label moves beside the part all the same.
  EXPECT_EQ(StandingBeside(pupil, "Pharynx"), "Larynx");
  Link(pupil, "Ribs", "Ribs");
  Link(pupil, "Bronchi", "Bronchioles");
  pupil.Checkpoint("wrong");
  WaitForTheEnd(pupil, 121);
  EXPECT_THAT(pupil.Texts(), Contains("00:00"));
  // The marks come down the left column, then down the right, as the pupil reads them.
  EXPECT_EQ(RevealOrder(pupil, 6), DownTheColumns());
  EXPECT_EQ(ScoreShown(pupil), "1/10");
  // The time left, 00:00, says the clock ran out; the heading does not say it again.
  EXPECT_THAT(pupil.Texts(), Contains("Labels checked"));
  EXPECT_THAT(pupil.Texts(), Not(Contains("Time is up")));
  EXPECT_EQ(Shown(pupil, "Tick"), 1);
  EXPECT_EQ(Shown(pupil, "Cross"), 9) << "a part no dot reached is crossed too";
  EXPECT_TRUE(pupil.Shows("Ribs slot/Tick"));
  EXPECT_TRUE(pupil.Shows("Pharynx slot/Cross"));
  pupil.Checkpoint("lost");
  // Once over, dots no longer move.
  Vec3 before = LabelOf(pupil, "Trachea").dot->Owner().Position();
  DragDotTo(pupil, "Trachea", "Trachea");
  EXPECT_EQ(LabelOf(pupil, "Trachea").dot->Owner().Position().x, before.x);
}

TEST(RespirationLabelling, SubmitEndsTheGameOnceAndPressingALinkedDotUnlinksIt) {
  explore::Player pupil("RespirationLabelling");
  pupil.Wait(0.5f);
  Link(pupil, "Diaphragm", "Diaphragm");
  Link(pupil, "Pharynx", "Pharynx");
  Link(pupil, "Oral cavity", "Nasal passage");
  Manager* game = Manager::Instance();
  EXPECT_EQ(game->attacedCount, 3);
  // A tap on a linked dot takes it off its part, and it glides back to its label.
  std::string dot = PixelsAt(pupil, LabelOf(pupil, "Oral cavity").dot->Owner().Position());
  pupil.Tap(dot);
  pupil.Wait(0.5f);
  EXPECT_EQ(game->attacedCount, 2);
  EXPECT_FALSE(DropOf(pupil, "Nasal passage").IsCuppied);
  EXPECT_FALSE(LabelOf(pupil, "Oral cavity").IsLinked);
  pupil.Tap("Submit");
  pupil.Tap("Submit");
  pupil.Wait(6);
  EXPECT_EQ(ScoreShown(pupil), "2/10");
  EXPECT_THAT(pupil.Texts(), Contains("Labels checked"));
  EXPECT_EQ(Shown(pupil, "Tick"), 2);
  pupil.Checkpoint("submitted");
}

TEST(RespirationLabelling, AWrongLinkDraggedAwayComesOffAndGoesOntoTheRightPart) {
  // Pressed again at once, while the labels still glide, or once they stand still.
  for (float wait : {0.05f, 0.5f, explore::marker_labelling::kSwapSeconds + 0.1f}) {
    SCOPED_TRACE(wait);
    explore::Player pupil("RespirationLabelling");
    pupil.Wait(0.5f);
    DragDotTo(pupil, "Larynx", "Pharynx");
    pupil.Wait(wait);
    Manager* game = Manager::Instance();
    ASSERT_EQ(DropOf(pupil, "Pharynx").attachedObject.Get(), &LabelOf(pupil, "Larynx"));
    // The pupil hears "wrong", presses the dot where it is pinned and drags it down, towards the larynx below, in
    // small steps: it comes off, follows the finger and pins on no part on the way.
    Vec3 from = LabelOf(pupil, "Larynx").dot->Owner().Position();
    Vec3 goal = Find(pupil, "Larynx drop").Position();
    Vec3 lift = LabelOf(pupil, "Larynx").dot->dragOffSet;
    pupil.Sounds();
    pupil.Press(PixelsAt(pupil, from));
    for (int step = 1; step <= 10; ++step) pupil.Move(PixelsAt(pupil, from - Vec3{0, 0.1f * step, 0}));
    EXPECT_FALSE(DropOf(pupil, "Pharynx").IsCuppied) << "the dot has come off the pharynx";
    EXPECT_FALSE(LabelOf(pupil, "Larynx").IsLinked);
    EXPECT_EQ(game->attacedCount, 0);
    Vec3 held = LabelOf(pupil, "Larynx").dot->Owner().Position();
    EXPECT_LT(held.y, from.y - 0.4f) << "it follows the finger down";
    EXPECT_NEAR(held.x, from.x, 0.01f) << "and stays with it while its label glides";
    // Then across onto the larynx.
    pupil.Move(PixelsAt(pupil, goal - lift));
    pupil.Wait(0.1f);
    pupil.Release();
    pupil.Wait(1.2f);
    auto sounds = pupil.Sounds();
    EXPECT_THAT(sounds, Contains("sound:correct"));
    EXPECT_THAT(sounds, Not(Contains("sound:wrong"))) << "no second wrong link on the way";
    EXPECT_EQ(DropOf(pupil, "Larynx").attachedObject.Get(), &LabelOf(pupil, "Larynx"));
    EXPECT_FALSE(DropOf(pupil, "Pharynx").IsCuppied);
    EXPECT_EQ(game->attacedCount, 1);
    EXPECT_EQ(StandingBeside(pupil, "Larynx"), "Larynx");
    ExpectEachSlotHoldsItsOwnLabel(pupil);
  }
}

TEST(RespirationLabelling, ALinkInTheFrameTheFingerLiftsStillSwapsSoundsAndEndsTheGame) {
  explore::Player pupil("RespirationLabelling");
  pupil.Wait(0.5f);
  for (int i = 0; i < 9; ++i) Link(pupil, kParts[i], kParts[i]);
  // The last dot is held just short of the diaphragm...
  LabelCard& label = LabelOf(pupil, "Diaphragm");
  explore::marker_labelling::MarkerDot& dot = *label.dot;
  Vec3 start = dot.Owner().Position();
  Vec3 goal = Find(pupil, "Diaphragm drop").Position();
  float side = DropOf(pupil, "Diaphragm").correctPlacePoint->Owner().Position().x > 0 ? 1.0f : -1.0f;
  pupil.Press(PixelsAt(pupil, start));
  pupil.Move(PixelsAt(pupil, Vec3{side * std::fabs(start.x), goal.y, 0} - dot.dragOffSet));
  pupil.Move(PixelsAt(pupil, Vec3{goal.x + side * 0.8f, goal.y, 0} - dot.dragOffSet));
  pupil.Wait(0.1f);
  ASSERT_FALSE(label.IsLinked);
  pupil.Sounds();
  // ...and meets it in the physics step of the frame in which the finger lifts, so no drag follows the link.
  explore::ContactEvent meet;
  meet.other = explore::Ref<explore::Object>(&Find(pupil, "Diaphragm drop"));
  dot.OnContactBegin(meet);
  pupil.Release();
  EXPECT_THAT(pupil.Sounds(), Contains("sound:correct"));
  EXPECT_TRUE(Manager::Instance()->Swapping()) << "the labels swap";
  pupil.Wait(6);
  EXPECT_EQ(StandingBeside(pupil, "Diaphragm"), "Diaphragm");
  EXPECT_EQ(ScoreShown(pupil), "10/10") << "the last link ends the game without a submit";
}

TEST(RespirationLabelling, LeavingAnOccupiedPartAsTheDotLinksAFreeOneUnlinksNothing) {
  explore::Player pupil("RespirationLabelling");
  pupil.Wait(0.5f);
  Link(pupil, "Larynx", "Larynx");
  Manager* game = Manager::Instance();
  // A second dot, held over the occupied larynx, reaches the free cartilage rings in the same physics step as it
  // leaves the larynx: the link is reported first, then the leaving.
  LabelCard& rings = LabelOf(pupil, "Cartilage rings");
  explore::marker_labelling::MarkerDot& dot = *rings.dot;
  dot.isTouchDown = true;
  explore::ContactEvent enter, leave;
  enter.other = explore::Ref<explore::Object>(&Find(pupil, "Cartilage rings drop"));
  leave.other = explore::Ref<explore::Object>(&Find(pupil, "Larynx drop"));
  dot.OnContactBegin(enter);
  dot.OnContactEnd(leave);
  EXPECT_TRUE(DropOf(pupil, "Larynx").IsCorrectAttaced) << "the larynx keeps its right label";
  EXPECT_TRUE(DropOf(pupil, "Larynx").IsCuppied);
  EXPECT_TRUE(rings.IsLinked);
  EXPECT_EQ(DropOf(pupil, "Cartilage rings").attachedObject.Get(), &rings);
  EXPECT_EQ(game->attacedCount, 2);
}

TEST(RespirationLabelling, LinksMadeWhileSwapsRunLeaveOneLabelOnEachSlotBesideTheRightParts) {
  explore::Player pupil("RespirationLabelling");
  pupil.Wait(0.5f);
  // Quick links, each while the last swap still glides labels across the slots.
  const char* order[] = {"Ribs", "Nasal passage", "Bronchioles", "Larynx", "Trachea", "Pharynx"};
  for (const char* p : order) {
    DragDotTo(pupil, p, p);
    pupil.Wait(0.1f);
  }
  // A label gliding over a slot is not recorded there while a swap runs.
  Manager* game = Manager::Instance();
  if (game->Swapping()) {
    explore::marker_labelling::CorrectPoint& slot = *DropOf(pupil, "Ribs").correctPlacePoint;
    explore::ContactEvent passing;
    passing.other = explore::Ref<explore::Object>(&LabelOf(pupil, "Diaphragm").Owner());
    slot.OnContactBegin(passing);
    EXPECT_EQ(StandingBeside(pupil, "Ribs"), "Ribs");
  }
  pupil.Wait(1.5f);
  EXPECT_FALSE(game->Swapping());
  ExpectEachSlotHoldsItsOwnLabel(pupil);
  for (const char* p : order) EXPECT_EQ(StandingBeside(pupil, p), p);
  // And the rest still link and swap right.
  for (const char* p : {"Oral cavity", "Cartilage rings", "Bronchi", "Diaphragm"}) Link(pupil, p, p);
  pupil.Wait(6);
  EXPECT_EQ(ScoreShown(pupil), "10/10");
}

TEST(RespirationLabelling, ACardDragsItsOwnDotAndALabelJustSwappedInIsTheOnePickedUp) {
  explore::Player pupil("RespirationLabelling");
  pupil.Wait(0.5f);
  // The label standing beside the ribs is moved away by the ribs' own label...
  std::string displaced = StandingBeside(pupil, "Ribs");
  Link(pupil, "Ribs", "Ribs");
  LabelCard& moved = LabelOf(pupil, displaced);
  // ...and a press on its card where it now stands takes up its dot, which can go onto its own part.
  Vec3 card = moved.Owner().Position();
  Vec3 goal = Find(pupil, displaced + " drop").Position();
  float side = DropOf(pupil, displaced).correctPlacePoint->Owner().Position().x > 0 ? 1.0f : -1.0f;
  Vec3 lift = moved.dot->dragOffSet;
  float bottom = explore::Camera::Main()->ScreenToWorld(Vec3{0, 0, 0}).y;
  auto dotTo = [&](float x, float y) {
    pupil.Move(PixelsAt(pupil, Vec3{x, explore::marker_labelling::FingerYFor(y, bottom, lift.y), 0}));
  };
  pupil.Press(PixelsAt(pupil, card));
  if ((card.x > 0) != (side > 0)) {
    dotTo(card.x, kAboveTheDiagram);
    dotTo(side * 2.9f, kAboveTheDiagram);
  } else {
    dotTo(side * 2.9f, card.y);
  }
  dotTo(side * 2.9f, goal.y);
  dotTo(goal.x, goal.y);
  pupil.Wait(0.1f);
  pupil.Release();
  pupil.Wait(1.2f);
  EXPECT_TRUE(moved.IsLinked);
  EXPECT_EQ(DropOf(pupil, displaced).attachedObject.Get(), &moved);
  EXPECT_EQ(StandingBeside(pupil, displaced), displaced);
  // A press on a linked label's card leaves it linked.
  pupil.Tap(PixelsAt(pupil, LabelOf(pupil, "Ribs").Owner().Position()));
  pupil.Wait(0.5f);
  EXPECT_TRUE(LabelOf(pupil, "Ribs").IsLinked);
  EXPECT_EQ(Manager::Instance()->attacedCount, 2);
}

TEST(RespirationLabelling, TheSoundSwitchesSilenceTheirOwnSounds) {
  explore::Player pupil("RespirationLabelling");
  pupil.Wait(0.5f);
  pupil.Tap("Sounds button");
  pupil.Sounds();
  Link(pupil, "Ribs", "Ribs");
  auto sounds = pupil.Sounds();
  EXPECT_THAT(sounds, Not(Contains("sound:correct")));
  EXPECT_THAT(sounds, Not(Contains("sound:click")));
  pupil.Tap("Music button");
  EXPECT_FALSE(Find(pupil, "Music").Get<explore::AudioSource>()->Enabled());
  pupil.Tap("Sounds button");
  Link(pupil, "Trachea", "Trachea");
  EXPECT_THAT(pupil.Sounds(), Contains("sound:correct"));
}

TEST(RespirationLabelling, TheResultLeavesOrPlaysAgainThroughTheShellAndTheNextSceneHasItsSound) {
  {
    explore::Player pupil("RespirationLabelling");
    explore::ShellStandIn shell;
    pupil.Wait(0.5f);
    pupil.Tap("Submit");
    pupil.Wait(6.5f);
    pupil.Tap("Play again");
    EXPECT_EQ(shell.restarts, 1);
    pupil.Tap("Result/Card/Leave");
    EXPECT_EQ(shell.leaves, 1);
  }
  explore::Player pupil("RespirationLabelling");
  pupil.Wait(0.5f);
  pupil.Tap("Submit");
  pupil.Wait(6.5f);
  EXPECT_TRUE(Paused());
  pupil.Leave();
  EXPECT_FALSE(Paused()) << "the pause ends with the scene";
  pupil.Open("RespirationLabelling");
  pupil.Wait(0.5f);
  EXPECT_FALSE(Paused());
}

}  // namespace
