// A pupil's games of communication modes, by pointer: one quick and right throughout, for three stars; one with
// wrong cards, a card dropped short and a slow finish, for one star; and the exit confirmation.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "shell/key_value_store.h"
#include "shell/navigation/navigation.h"
#include "simulations/computing/communication_modes/mode_rules.h"
#include "simulations/computing/communication_modes/modes_game.h"
#include "tools/play/player.h"

namespace DCModes {
namespace {

using explore::Player;
using ::testing::Contains;
using ::testing::Not;

// The preferences the program keeps, and the shell's leave and restart, for one test.
struct Shell {
  explore::MemoryKeyValueStore prefs;
  int leaves = 0, restarts = 0;
  Shell() {
    explore::KeyValueStore::SetCurrent(&prefs);
    explore::navigation::SetOperations([this] { ++leaves; }, [this] { ++restarts; });
  }
  ~Shell() {
    explore::navigation::ClearOperations();
    explore::KeyValueStore::SetCurrent(nullptr);
  }
};

GameController& Game(Player& p) { return *p.GetWorld().Find("Game")->Get<GameController>(); }
std::string Clock(const GameController& game) {
  return explore::kit::RoundClockText(game.round->ElapsedSeconds(), false);
}

int LitStars(Player& p) {
  int lit = 0;
  for (int i = 1; i <= 3; ++i) lit += p.Shows("Scoreboard/Card/Stars/Star " + std::to_string(i) + "/Lit");
  return lit;
}

std::string WrongCard(const std::string& right) { return right == "Simplex" ? "Full duplex" : "Simplex"; }

void Begin(Player& p) {
  p.Wait(1);
  EXPECT_THAT(p.Texts(), Contains("Data communication modes"));
  EXPECT_EQ(p.GetWorld().Find("Top bar/Buttons/Clock/Value")->Get<explore::Label>()->Text(), "00:00")
      << "the clock waits for the first pair";
  p.Checkpoint("start");
  p.Tap("Play");
  p.Wait(0.5f);
}

// Drags the right card for the pair on screen and waits out the feedback; returns the level that was asked.
int MatchRight(Player& p) {
  GameController& game = Game(p);
  int asked = game.currentLevelIndex;
  p.Drag(game.GetAnswer(), "Target");
  EXPECT_TRUE(p.Shows("World/Cards/" + game.GetAnswer() + "/Tick"));
  EXPECT_FALSE(p.Shows("Game UI/Clue")) << "a right card takes back a wrong card's clue";
  p.Wait(1.2f);
  return asked;
}

TEST(CommunicationModes, SixRightCardsQuicklyWinThreeStarsAndEveryPairIsAskedOnce) {
  Player pupil("CommunicationModes");
  Shell shell;  // after the player, so it stands in for the shell: levels are chosen only from Play on
  Begin(pupil);
  GameController& game = Game(pupil);
  EXPECT_NE(game.currentLevelIndex, 0) << "a fresh install's first pair avoids the stored default, level 0";
  EXPECT_THAT(pupil.Texts(), Contains("Which mode links these two devices?"));
  pupil.Checkpoint("level");

  std::set<int> asked;
  for (int i = 0; i < 6; ++i) {
    EXPECT_FALSE(pupil.Shows("Scoreboard")) << "the scoreboard came after only " << i << " pairs";
    asked.insert(MatchRight(pupil));
    EXPECT_EQ(shell.prefs.GetString(kLastPlayedLevelKey), std::to_string(game.currentLevelIndex));
  }
  EXPECT_EQ(asked.size(), 6u) << "each of the six pairs was asked once";
  pupil.Wait(0.5f);
  EXPECT_TRUE(pupil.Shows("Scoreboard"));
  EXPECT_THAT(pupil.Texts(), Contains("All pairs matched!"));
  EXPECT_EQ(LitStars(pupil), 3);
  EXPECT_LE(static_cast<int>(game.round->ElapsedSeconds()), 30);
  EXPECT_THAT(pupil.Texts(), Contains(Clock(game)));
  EXPECT_EQ(pupil.GetWorld().Find("Top bar/Buttons/Clock/Value")->Get<explore::Label>()->Text(), Clock(game))
      << "the top bar's clock is the scoreboard's";
  pupil.Checkpoint("win");

  // The clock has stopped, and play again restarts through the shell.
  std::string stopped = Clock(game);
  pupil.Wait(3);
  EXPECT_EQ(Clock(game), stopped);
  pupil.Tap("Play again");
  EXPECT_EQ(shell.restarts, 1);
}

TEST(CommunicationModes, WrongCardsReturnAndASlowFinishGetsOneStar) {
  Player pupil("CommunicationModes");
  Shell shell;
  shell.prefs.SetString(kLastPlayedLevelKey, "3");
  Begin(pupil);
  GameController& game = Game(pupil);
  EXPECT_NE(game.currentLevelIndex, 3) << "the first pair avoids the one chosen last time";

  // A card dropped short of the box goes home silently.
  std::string right = game.GetAnswer(), wrong = WrongCard(right);
  explore::Vec3 home = pupil.GetWorld().Find("World/Cards/" + wrong)->Position();
  pupil.Drag(wrong, "Object 1");
  EXPECT_EQ(pupil.GetWorld().Find("World/Cards/" + wrong)->Position(), home);
  EXPECT_FALSE(pupil.Shows("World/Cards/" + wrong + "/Cross"));

  // A wrong card shows a cross; no other card can be picked until it has gone home.
  pupil.Drag(wrong, "Target");
  EXPECT_TRUE(pupil.Shows("World/Cards/" + wrong + "/Cross"));
  EXPECT_TRUE(pupil.Shows("Game UI/Clue")) << "a wrong card says how the two devices send";
  EXPECT_THAT(pupil.Texts(), Contains("Not that one. " + game.currentLevel.Clue));
  pupil.Checkpoint("wrong");
  explore::Vec3 rightHome = pupil.GetWorld().Find("World/Cards/" + right)->Position();
  pupil.Drag(right, "Target");
  EXPECT_EQ(pupil.GetWorld().Find("World/Cards/" + right)->Position(), rightHome);
  pupil.Wait(1.2f);
  EXPECT_FALSE(pupil.Shows("World/Cards/" + wrong + "/Cross"));
  EXPECT_EQ(pupil.GetWorld().Find("World/Cards/" + wrong)->Position(), home);
  EXPECT_EQ(game.TotalLevelCleared(), 0);

  MatchRight(pupil);
  EXPECT_FALSE(pupil.Shows("Game UI/Clue")) << "the clue belongs to the pair it was given for";
  for (int i = 0; i < 4; ++i) MatchRight(pupil);
  pupil.Wait(65);  // the pupil dawdles over the last pair, and tries a wrong card first
  EXPECT_THAT(pupil.Texts(), Not(Contains("All pairs matched!")));
  pupil.Drag(WrongCard(game.GetAnswer()), "Target");
  pupil.Wait(1.2f);
  MatchRight(pupil);
  pupil.Wait(0.5f);
  EXPECT_FALSE(pupil.Shows("Game UI/Clue")) << "the last pair's clue is not left under the scoreboard";
  EXPECT_THAT(pupil.Texts(), Contains("All pairs matched!"));
  EXPECT_GE(game.round->ElapsedSeconds(), 60);
  EXPECT_EQ(LitStars(pupil), 1);
  pupil.Checkpoint("slow");

  // Exactly thirty whole seconds would have earned three stars, thirty-one two.
  EXPECT_EQ(StarsFor(30), 3);
  EXPECT_EQ(StarsFor(31), 2);

  // Leave asks first; No keeps the pupil here, Yes leaves through the shell.
  pupil.Tap("Scoreboard/Card/Leave");
  pupil.Wait(0.5f);
  EXPECT_THAT(pupil.Texts(), Contains("Leave the game?"));
  pupil.Tap("No");
  pupil.Wait(0.5f);
  EXPECT_FALSE(pupil.Shows("Lesson/Exit"));
  // The result covers the top bar, which is dimmed and out of reach under it.
  EXPECT_ANY_THROW(pupil.Tap("Top bar/Leave"));
  pupil.Tap("Scoreboard/Card/Leave");
  pupil.Wait(0.5f);
  pupil.Tap("Yes");
  EXPECT_EQ(shell.leaves, 1);
}

// Each pair as a textbook gives it: the devices' names under their pictures, the mode that links them, and a cable
// only where they are wired.
TEST(CommunicationModes, EachPairIsNamedAndLinkedAsTheTextbookGivesIt) {
  struct Pair {
    const char *first, *second, *mode;
    bool wireless;
  };
  const Pair kTextbook[] = {
      {"Keyboard", "Computer", "Simplex", false},
      {"TV mast", "Television", "Simplex", true},
      {"Walkie-talkie", "Walkie-talkie", "Half duplex", true},
      {"Police car radio", "Police car radio", "Half duplex", true},
      {"Telephone", "Telephone", "Full duplex", false},
      {"Laptop", "Laptop", "Full duplex", false},
  };
  Player pupil("CommunicationModes");
  Shell shell;
  Begin(pupil);
  GameController& game = Game(pupil);
  std::set<std::string> seen;
  for (int i = 0; i < 6; ++i) {
    const Level& level = game.currentLevel;
    const Pair* pair = nullptr;
    for (const Pair& p : kTextbook)
      if (level.Name1 == p.first && level.Name2 == p.second) pair = &p;
    ASSERT_NE(pair, nullptr) << level.Name1 << " and " << level.Name2;
    seen.insert(std::string(pair->first) + pair->second);
    EXPECT_EQ(level.ModeName, pair->mode) << pair->first;
    EXPECT_THAT(pupil.Texts(), Contains(pair->first));
    EXPECT_THAT(pupil.Texts(), Contains(pair->second));
    EXPECT_EQ(pupil.Shows("World/Cable"), !pair->wireless) << pair->first;
    EXPECT_EQ(pupil.Shows("World/Airwaves"), pair->wireless) << pair->first;
    MatchRight(pupil);
  }
  EXPECT_EQ(seen.size(), 6u);
}

// One way out: the top bar's leave, which asks first (there was a second exit button beside it).
TEST(CommunicationModes, TheTopBarsLeaveIsTheOneExitAndAsksFirst) {
  Player pupil("CommunicationModes");
  Shell shell;
  Begin(pupil);
  EXPECT_FALSE(pupil.GetWorld().Find("Top bar/Buttons/Exit"));
  pupil.Tap("Top bar/Leave");
  pupil.Wait(0.5f);
  EXPECT_THAT(pupil.Texts(), Contains("Leave the game?"));
  EXPECT_EQ(shell.leaves, 0);
  pupil.Tap("Yes");
  EXPECT_EQ(shell.leaves, 1);
}

TEST(CommunicationModes, SoundAndMusicButtonsSwitchTheirIcons) {
  Player pupil("CommunicationModes");
  Shell shell;  // after the player, so it stands in for the shell: levels are chosen only from Play on
  Begin(pupil);
  GameController& game = Game(pupil);
  pupil.Tap("Sound");
  pupil.Tap("Music");
  EXPECT_FALSE(game.isSoundOn());
  EXPECT_FALSE(game.isMusicOn());
  auto icon = [&](const std::string& b) { return pupil.GetWorld().Find(b + "/Icon")->Get<explore::Image>()->sprite; };
  EXPECT_EQ(icon("Sound")->name, "icon:volume-off-rounded");
  EXPECT_EQ(icon("Music")->name, "icon:music-off-rounded");
  EXPECT_FALSE(pupil.GetWorld().Find("World/Music source")->Get<explore::AudioSource>()->IsPlaying());
  pupil.Tap("Music");
  EXPECT_EQ(icon("Music")->name, "icon:music-note-rounded");
}

}  // namespace
}  // namespace DCModes
