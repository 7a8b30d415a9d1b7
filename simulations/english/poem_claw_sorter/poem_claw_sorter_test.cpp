// A pupil's games of the poem claw sorter, by pointer: one won with five right picks, one lost with two, the swoop
// that arrives after its card has gone, the countdown's end and warning, the close button, and the save file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/test_folder.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/screen.h"
#include "simulations/common/drag_to_slot_testing.h"
#include "simulations/english/poem_claw_sorter/poetry_saga.h"
#include "tools/play/player.h"
#include "tools/play/shell_stand_in.h"

namespace Poetry_Saga_Poem_1_5 {
namespace {

using explore::Player;
using ::testing::Contains;
using ::testing::Not;

PoetrySaga& Game(Player& p) { return *p.GetWorld().Find("Game")->Get<PoetrySaga>(); }
explore::kit::GameRound& Round(Player& p) { return *Game(p).round; }
// Jumps the countdown to `seconds` left.
void SetTimeLeft(Player& p, float seconds) { Round(p).countdown = Round(p).ElapsedSeconds() + seconds; }
std::string ClawPath(int i) { return "World/Machine/Anchor " + std::to_string(i + 1) + "/Claw"; }
ClawPoetry& Claw(Player& p, int i) { return *p.GetWorld().Find(ClawPath(i))->Get<ClawPoetry>(); }

int CardsShown(Player& p) {
  int n = 0;
  for (int i = 1; i <= 5; ++i) n += p.Shows("World/Machine/Cards/Card " + std::to_string(i));
  return n;
}
ElementPoetry& Current(Player& p) { return *Game(p).currentActiveElement->Get<ElementPoetry>(); }

// The claw whose question the card on the belt answers, or one whose question it does not.
int ClawFor(Player& p, bool right) {
  for (int i = 0; i < 5; ++i)
    if ((Claw(p, i).type == Current(p).type) == right) return i;
  return -1;
}

void Begin(Player& p) {
  p.Wait(1.5f);  // the set-up cover goes after 1.3 s
  p.Checkpoint("start");
  p.Tap("Start game");
  p.Frames(2);
}

// Taps a claw and lets the move run: a right pick lifts the card away and the next one comes.
void PickRight(Player& p) {
  int before = Game(p).RightPicks();
  Ref<explore::Object> card = Game(p).currentActiveElement;
  int claw = ClawFor(p, true);
  p.Tap(ClawPath(claw));
  // The tick stands clear of the card it lifts, whose answer it once covered.
  std::string tick = "Lesson/Marks/Claw " + std::to_string(claw + 1) + " lifting/Right";
  std::string words = "Lesson/Card words/" + card->Name();
  auto rect = [&](const std::string& path) {
    return p.GetWorld().Find(path)->Get<explore::RectLayout>()->ScreenRect();
  };
  int seen = 0;
  ASSERT_TRUE(p.RunUntil(
      [&] {
        if (card->Active() && p.Shows(tick) && p.Shows(words)) {
          ++seen;
          explore::Rect both = explore::Intersect(rect(tick), rect(words));
          EXPECT_TRUE(both.width <= 0 || both.height <= 0) << "the tick covers the lifted card's answer";
        }
        return !card->Active();
      },
      2))
      << "lifted away after two moves";
  EXPECT_GT(seen, 0);
  EXPECT_TRUE(p.Shows(tick));
  EXPECT_EQ(Game(p).RightPicks(), before + 1);
  p.Wait(0.6f);  // the next card comes half a second later
}

// A wrong pick: the buzzer, an empty return, and the card rides on into the bin.
void PickWrong(Player& p) {
  int before = Game(p).RightPicks();
  Ref<explore::Object> card = Game(p).currentActiveElement;
  p.Sounds();
  int wrong = ClawFor(p, false), right = ClawFor(p, true);
  auto mark = [&](int claw, const char* which) {
    return p.Shows("Lesson/Marks/Claw " + std::to_string(claw + 1) + "/" + which);
  };
  p.Tap(ClawPath(wrong));
  p.Wait(0.7f);
  EXPECT_THAT(p.Sounds(), Contains("sound:wrong"));
  // Not only a buzz: a cross in words on the wrong claw, and a tick on the claw the card belongs to.
  EXPECT_TRUE(mark(wrong, "Wrong"));
  EXPECT_TRUE(mark(right, "Answer"));
  EXPECT_FALSE(p.Shows("Lesson/Marks/Claw " + std::to_string(wrong + 1) + " lifting/Right"));
  EXPECT_THAT(p.Texts(), Contains("Wrong"));
  EXPECT_THAT(p.Texts(), Contains("This one"));
  p.Checkpoint("wrong pick");
  // One try a card: the right claw does nothing now.
  p.Tap(ClawPath(ClawFor(p, true)));
  p.Wait(0.7f);
  EXPECT_EQ(Game(p).RightPicks(), before);
  ASSERT_TRUE(p.RunUntil([&] { return !card->Active(); }, 13)) << "the card reaches the bin";
  EXPECT_THAT(p.Sounds(), Contains("sound:thud"));
  p.Wait(0.6f);                  // the next card comes half a second later, and the marks go with the card they judged
  if (!Game(p).playing) return;  // after the last card the result screen follows instead
  EXPECT_FALSE(mark(wrong, "Wrong"));
  EXPECT_FALSE(mark(right, "Answer"));
}

// The picture a pupil sees at star i: its filled picture once lit and grown in, else the empty one.
std::string StarPicture(Player& p, const std::string& screen, int i) {
  explore::Object* star = p.GetWorld().Find("Lesson/" + screen + "/Card/Stars/Star " + std::to_string(i));
  explore::Object& filled = star->Child(0);
  auto* image =
      filled.ActiveSelf() && filled.LocalScale().x == 1 ? filled.Get<explore::Image>() : star->Get<explore::Image>();
  return image->sprite ? image->sprite->name : "";
}

TEST(PoemClawSorter, FiveRightPicksWinWithEveryStarAndTheQuestionsOnTheClaws) {
  Player pupil("PoemClawSorter");
  EXPECT_THAT(pupil.Texts(), Contains("Getting the poem ready…"));
  Begin(pupil);
  EXPECT_THAT(pupil.Texts(), Contains("What does “crag” mean?"));
  EXPECT_EQ(CardsShown(pupil), 1);
  pupil.Wait(2);
  pupil.Checkpoint("riding");
  for (int card = 0; card < 5; ++card) {
    EXPECT_EQ(CardsShown(pupil), 1) << "one card at a time";
    PickRight(pupil);
    if (card == 2) pupil.Checkpoint("middle");
  }
  pupil.Wait(2.5f);
  EXPECT_TRUE(pupil.Shows("Lesson/You win"));
  EXPECT_FALSE(pupil.Shows("Lesson/You lose"));
  EXPECT_THAT(pupil.Texts(), Contains("5/5"));
  const char* pictures[] = {"art/star_small.svg", "art/star_medium.svg", "art/star_big.svg", "art/star_small.svg",
                            "art/star_medium.svg"};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(StarPicture(pupil, "You win", i), pictures[i - 1]);
  EXPECT_EQ(Round(pupil).Stars(), 5) << "the round lit them";
  pupil.Checkpoint("won");

  // The game is over, so its clock stops at the time it shows (it once ran on under the win screen), and the
  // warning does not start.
  std::string shown = Round(pupil).clockText->Text();
  SetTimeLeft(pupil, 10.2f);
  pupil.Sounds();
  pupil.Wait(1.5f);
  EXPECT_EQ(Round(pupil).clockText->Text(), shown);
  EXPECT_FALSE(Round(pupil).ClockRunning());
  EXPECT_THAT(pupil.Sounds(), Not(Contains("sound:tick")));
}

TEST(PoemClawSorter, TwoRightPicksLoseWithTwoStarsFilled) {
  Player pupil("PoemClawSorter");
  Begin(pupil);
  PickRight(pupil);
  PickWrong(pupil);
  PickRight(pupil);
  PickWrong(pupil);
  PickWrong(pupil);
  pupil.Wait(2.5f);
  EXPECT_TRUE(pupil.Shows("Lesson/You lose"));
  EXPECT_THAT(pupil.Texts(), Contains("2/5"));
  EXPECT_EQ(StarPicture(pupil, "You lose", 1), "art/star_small.svg");
  EXPECT_EQ(StarPicture(pupil, "You lose", 2), "art/star_medium.svg");
  EXPECT_EQ(StarPicture(pupil, "You lose", 3), "art/star_empty.svg");
  pupil.Checkpoint("lost");
}

TEST(PoemClawSorter, ASwoopWhoseCardReachesTheBinReturnsEmptyAndTheNextCardComesOnce) {
  Player pupil("PoemClawSorter");
  Begin(pupil);
  Ref<explore::Object> first = Game(pupil).currentActiveElement;
  auto* ride = first->Get<explore::Animator>();
  ASSERT_TRUE(pupil.RunUntil([&] { return ride->StateTime() > 11.75; }, 13));
  int claw = ClawFor(pupil, true);
  explore::Vec3 home = Claw(pupil, claw).initialPosition;
  pupil.Tap(ClawPath(claw));  // right, but the card tips into the bin before the claw gets there
  ASSERT_TRUE(pupil.RunUntil([&] { return !first->Active(); }, 1));
  EXPECT_TRUE(Claw(pupil, claw).Moving());
  pupil.Wait(0.3f);
  EXPECT_EQ(CardsShown(pupil), 0) << "the next card is still half a second away";
  pupil.Tap(ClawPath(0));  // a tap before the next card does nothing
  pupil.Wait(1.0f);
  EXPECT_EQ(Game(pupil).RightPicks(), 0) << "no point for a card that had gone";
  EXPECT_EQ(Claw(pupil, claw).Owner().Position(), home) << "the claw came back empty";
  EXPECT_EQ(CardsShown(pupil), 1) << "exactly one next card";
  EXPECT_EQ(Game(pupil).elements_In_Belt.size(), 3u);
  EXPECT_NE(Game(pupil).currentActiveElement.Get(), first.Get());
  PickRight(pupil);  // the next card is played as usual
  EXPECT_EQ(Game(pupil).elements_In_Belt.size(), 2u);
}

TEST(PoemClawSorter, TheCountdownWarnsOnceFromTenSecondsAndStopsAtZeroWithoutEndingTheGame) {
  Player pupil("PoemClawSorter");
  Begin(pupil);
  EXPECT_THAT(pupil.Texts(), Contains("02:54")) << "02:55 less two frames";
  EXPECT_TRUE(Round(pupil).ClockRunning());
  SetTimeLeft(pupil, 10.25f);  // frame steps never land on exactly 10 s
  pupil.Sounds();
  pupil.Wait(1);
  auto played = pupil.Sounds();
  EXPECT_EQ(std::count(played.begin(), played.end(), "sound:tick"), 1);
  pupil.Wait(3);
  played = pupil.Sounds();
  EXPECT_EQ(std::count(played.begin(), played.end(), "sound:tick"), 0) << "started once, looping on";
  SetTimeLeft(pupil, 0.02f);
  for (int i = 0; i < 10; ++i) {
    pupil.Frames(1);
    EXPECT_GE(Round(pupil).ClockSeconds(), 0);
    for (auto& t : pupil.Texts()) EXPECT_EQ(t.find("-"), std::string::npos) << t;
  }
  EXPECT_THAT(pupil.Texts(), Contains("00:00"));
  EXPECT_FALSE(Round(pupil).ClockRunning());
  // Time is up, yet the game goes on.
  PickRight(pupil);
  EXPECT_EQ(CardsShown(pupil), 1);
}

TEST(PoemClawSorter, ALockedClawIgnoresTapsAndTheOthersStillWork) {
  Player pupil("PoemClawSorter");
  Begin(pupil);
  int right = ClawFor(pupil, true);
  pupil.GetWorld().Find("World/Machine/Anchor " + std::to_string(right + 1) + "/Lock")->SetActive(true);
  pupil.Tap(ClawPath(right));
  pupil.Frames(2);
  EXPECT_FALSE(Claw(pupil, right).Moving());
  EXPECT_FALSE(Game(pupil).isMouseDown) << "the card keeps its try";
  pupil.Tap(ClawPath(ClawFor(pupil, false)));
  pupil.Frames(2);
  EXPECT_TRUE(Game(pupil).isMouseDown);
}

// Counts the shell's leaves and restarts; made after the player, whose shell registers its own.

TEST(PoemClawSorter, TheCloseButtonFreezesTheGameUntilItIsLeft) {
  Player pupil("PoemClawSorter");
  explore::ShellStandIn shell;
  Begin(pupil);
  pupil.Tap("Top bar/Buttons/Pause");
  EXPECT_EQ(explore::Time::Scale(), 0);
  EXPECT_FALSE(pupil.Shows("World/Machine"));
  EXPECT_THAT(pupil.Texts(), Contains("Stop the game?"));
  pupil.Wait(0.5f);
  pupil.Checkpoint("paused");
  pupil.Tap("Stop the game/Card/Leave");
  pupil.Wait(0.5f);
  EXPECT_THAT(pupil.Texts(), Contains("Goodbye!"));
  pupil.Tap("Leave now");
  EXPECT_EQ(shell.leaves, 1);
  EXPECT_EQ(explore::Time::Scale(), 0) << "leaving restores nothing";
  explore::Time::SetScale(1);  // as the next scene's load does
}

TEST(PoemClawSorter, StartingAgainFromTheCloseButtonUnfreezesAndRestarts) {
  Player pupil("PoemClawSorter");
  explore::ShellStandIn shell;
  Begin(pupil);
  pupil.Tap("Top bar/Buttons/Pause");
  pupil.Tap("Start again");
  EXPECT_EQ(shell.restarts, 1);
  EXPECT_EQ(explore::Time::Scale(), 1);
}

TEST(PoemClawSorter, AValidSaveFilesQuestionsReplaceTheScenesAndADamagedOneIsStoredAfresh) {
  explore::testing::TestFolder folder;
  explore::SetPersistentDataFolder(folder.Path());
  SaveData::Instance = {};
  SaveData::Instance.PoemName = "The Eagle";
  std::vector<PoemQuestion> stored;
  for (int i = 1; i <= 5; ++i) stored.push_back({"Stored question " + std::to_string(i), "Stored answer"});
  SaveData::Instance.questions = stored;
  ASSERT_TRUE(VBQ_SaveLoad::SaveProgress());
  {
    explore::PlayerOptions options;
    options.dataDir = folder.Path();
    Player pupil("PoemClawSorter", options);
    pupil.Wait(1.5f);
    EXPECT_THAT(pupil.Texts(), Contains("Stored question 3"));
    EXPECT_THAT(pupil.Texts(), Not(Contains("What does “crag” mean?")));
  }
  std::ofstream(folder / "The Eagle", std::ios::trunc) << "{\"questions\": [{\"Question\": \"cut sh";
  explore::PlayerOptions options;
  options.dataDir = folder.Path();
  Player pupil("PoemClawSorter", options);  // no exception is logged
  pupil.Wait(1.5f);
  EXPECT_THAT(pupil.Texts(), Contains("What does “crag” mean?"));
  std::ifstream in(folder / "The Eagle");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("A steep, rough rock"), std::string::npos) << "the scene's list was stored over it";
}

}  // namespace
}  // namespace Poetry_Saga_Poem_1_5
