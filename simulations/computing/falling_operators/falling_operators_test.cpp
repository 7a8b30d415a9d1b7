// A pupil's games of the operators catch: one won by catching the five arithmetic operators, one lost by catching
// the others, both by dragging the basket with a finger.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/device/vibration.h"
#include "engine/scene/world.h"
#include "simulations/computing/falling_operators/catch_game.h"
#include "simulations/computing/falling_operators/catch_rules.h"
#include "simulations/computing/falling_operators/panels.h"
#include "tools/play/player.h"
#include "tools/play/shell_stand_in.h"

namespace ComputerOperators {
namespace {

using explore::Player;

bool Has(const std::vector<std::string>& texts, const std::string& t) {
  return std::find(texts.begin(), texts.end(), t) != texts.end();
}

GameController& Game(Player& p) { return *p.GetWorld().Find("Game")->Get<GameController>(); }

// Operators in play: falling, not landed, not caught.
std::vector<OperatorBall*> Falling(Player& p) {
  std::vector<OperatorBall*> out;
  for (auto& child : p.GetWorld().Find("Balls")->Children())
    if (auto* b = child->Get<OperatorBall>();
        b && child->Active() && !child->Doomed() && b->Enabled() && !b->isGrounded)
      out.push_back(b);
  return out;
}

// The spawner's count of operators alive agrees with the operators there are.
void ExpectCountMatchesOperators(Player& p) {
  int alive = 0;
  for (auto& child : p.GetWorld().Find("Balls")->Children())
    if (!child->Doomed()) ++alive;
  EXPECT_EQ(Game(p).spawnOperatorsCount, alive);
}

void Begin(Player& p, const std::string& speed) {
  p.Wait(3);  // the start panel's pieces pop in one after another
  p.Checkpoint("start");
  p.Tap("Start");
  p.Wait(2);
  p.Tap(speed);
  p.Wait(0.5f);
}

constexpr float kReach = 2.2f;  // half the basket and a token: closer than this in x, the basket catches it
constexpr float kNear = 0.5f;   // tokens below this height reach the basket within a second and a half

void MoveBasket(Player& p, float x) {
  explore::Vec3 basket = p.GetWorld().Find("Basket")->Position();
  p.Press(p.TargetAt(basket));
  p.Move(p.TargetAt({x, basket.y, 0}));
  p.Release();
}

// Whether the basket can go to x without sweeping up a token it does not want.
bool Clear(Player& p, float from, float to, const std::function<bool(OperatorBall&)>& wanted) {
  float lo = std::min(from, to) - kReach, hi = std::max(from, to) + kReach;
  for (OperatorBall* b : Falling(p)) {
    explore::Vec3 at = b->Owner().Position();
    bool behind = (to < from && at.x > from) || (to > from && at.x < from);  // left behind by the move
    if (!wanted(*b) && !behind && at.y < kNear && at.x > lo && at.x < hi) return false;
  }
  return true;
}

// Drags the basket under the lowest token that `wanted` picks, and away from the others, until the game ends.
bool Chase(Player& p, const std::function<bool(OperatorBall&)>& wanted) {
  for (int step = 0; step < 3000 && !Game(p).Over(); ++step) {
    float x = p.GetWorld().Find("Basket")->Position().x;
    std::vector<OperatorBall*> goals;
    for (OperatorBall* b : Falling(p))
      if (wanted(*b) && b->Owner().Position().y < 3) goals.push_back(b);
    std::sort(goals.begin(), goals.end(),
              [](auto* a, auto* b) { return a->Owner().Position().y < b->Owner().Position().y; });
    bool moved = false;
    for (OperatorBall* g : goals) {
      float gx = g->Owner().Position().x;
      if (std::fabs(gx - x) < 0.3f && Clear(p, x, x, wanted)) {
        moved = true;  // already under it
        break;
      }
      if (Clear(p, x, gx, wanted)) {
        MoveBasket(p, gx);
        moved = true;
        break;
      }
    }
    // Standing under a token it does not want: step aside to wherever is clear.
    if (!moved && !Clear(p, x, x, wanted))
      for (float aside : {x + 4, x - 4, x + 7, x - 7})
        if (std::fabs(aside) < 6 && Clear(p, x, aside, wanted)) {
          MoveBasket(p, aside);
          break;
        }
    p.Frames(3);
  }
  return Game(p).Over();
}

TEST(FallingOperators, CatchingTheFiveArithmeticOperatorsWins) {
  explore::PlayerOptions options;
  options.seed = 2;  // a run in which a careful pupil's dodging gets all five
  Player pupil("FallingOperators", options);
  Begin(pupil, "Easy");
  GameController& game = Game(pupil);
  EXPECT_FLOAT_EQ(game.currentLevelSpeed, game.easyModeSpeed);
  EXPECT_TRUE(Has(pupil.Texts(), "Score: 0 out of 5"));
  pupil.Wait(2);
  pupil.Checkpoint("falling");

  auto* hud = pupil.GetWorld().Find("HUD")->Get<GamePanel>();
  ASSERT_TRUE(Chase(pupil, [&](OperatorBall& b) { return b.answerID >= 0 && !hud->isExist(b.Picture()); }));
  pupil.Wait(2.5f);  // the board, the buttons and the stars pop in
  EXPECT_EQ(game.Score(), 5);
  EXPECT_TRUE(Has(pupil.Texts(), "Score: 5 out of 5"));
  EXPECT_TRUE(Has(pupil.Texts(), "You caught them all!"));
  EXPECT_FALSE(Has(pupil.Texts(), "Out of lives")) << "a win opens only the win panel";
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(hud->collectedItems[i]->sprite) << "slot " << i;
  std::vector<std::string> shown;
  for (auto& slot : hud->collectedItems) shown.push_back(slot->sprite ? slot->sprite->name : "");
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(std::unique(shown.begin(), shown.end()), shown.end()) << "each operator collected once";
  pupil.Checkpoint("win");

  // Operators still falling after the end are only taken away: the score stays at the total.
  pupil.Wait(6);
  EXPECT_EQ(game.Score(), 5);
  EXPECT_EQ(hud->ind, 5);
  ExpectCountMatchesOperators(pupil);

  // A replay keeps the speed and starts from nothing with three lives.
  pupil.Tap("Play again");
  pupil.Wait(1);
  EXPECT_EQ(game.Score(), 0);
  EXPECT_EQ(game.Lives(), 3);
  EXPECT_FLOAT_EQ(game.currentLevelSpeed, game.easyModeSpeed);
  EXPECT_TRUE(Has(pupil.Texts(), "Score: 0 out of 5"));
  EXPECT_FALSE(Has(pupil.Texts(), "You caught them all!"));
}

TEST(FallingOperators, CatchingTheOtherOperatorsLosesThreeLives) {
  Player pupil("FallingOperators");
  Begin(pupil, "Medium");
  GameController& game = Game(pupil);
  int vibrations = explore::device::VibrationCount();
  EXPECT_TRUE(Has(pupil.Texts(), "3"));

  ASSERT_TRUE(Chase(pupil, [](OperatorBall& b) { return b.answerID == kWrongAnswer; }));
  pupil.Wait(2.5f);
  EXPECT_LT(game.Lives(), 1);
  EXPECT_LT(game.Score(), 5);
  EXPECT_EQ(explore::device::VibrationCount() - vibrations, 2 * (3 - game.Lives())) << "twice per wrong catch";
  EXPECT_TRUE(Has(pupil.Texts(), "Out of lives"));
  EXPECT_FALSE(Has(pupil.Texts(), "You caught them all!"));
  auto* lives = pupil.GetWorld().Find("HUD/Lives place/Lives chip/Value")->Get<explore::Label>();
  EXPECT_EQ(lives->text, "0");
  pupil.Checkpoint("lose");

  // Behind the end panel the operators still in the air stand still, and the count of those alive stays true.
  std::vector<explore::Vec3> inTheAir;
  for (auto& ball : pupil.GetWorld().Find("Balls")->Children())
    if (auto* b = ball->Get<OperatorBall>(); b && !b->isGrounded) inTheAir.push_back(ball->Position());
  EXPECT_FALSE(inTheAir.empty()) << "the panel came while operators were falling";
  pupil.Wait(6);
  std::vector<explore::Vec3> after;
  for (auto& ball : pupil.GetWorld().Find("Balls")->Children())
    if (auto* b = ball->Get<OperatorBall>(); b && !b->isGrounded) after.push_back(ball->Position());
  EXPECT_EQ(after, inTheAir);
  ExpectCountMatchesOperators(pupil);

  pupil.Tap("Try again");
  pupil.Wait(1);
  EXPECT_EQ(game.Lives(), 3);
  EXPECT_FLOAT_EQ(game.currentLevelSpeed, game.mediumModeSpeed);
  EXPECT_EQ(lives->text, "3");
}

// Reading the help card costs nothing: the operators hang where they were until it closes, then fall on.
TEST(FallingOperators, TheGameWaitsWhileTheHelpCardIsOpen) {
  Player pupil("FallingOperators");
  Begin(pupil, "Hard");
  pupil.Wait(1.5f);
  auto heights = [&] {
    std::vector<float> ys;
    for (OperatorBall* b : Falling(pupil)) ys.push_back(b->Owner().Position().y);
    return ys;
  };
  pupil.Tap("Top bar/Buttons/Help");
  pupil.Wait(0.5f);
  ASSERT_TRUE(pupil.Shows("Help card"));
  std::vector<float> before = heights();
  ASSERT_FALSE(before.empty());
  int lives = Game(pupil).Lives(), spawned = Game(pupil).spawnOperatorsCount;
  pupil.Wait(4);  // on hard a token falls from the top to the ground in about two seconds
  EXPECT_EQ(heights(), before);
  EXPECT_EQ(Game(pupil).Lives(), lives);
  EXPECT_EQ(Game(pupil).spawnOperatorsCount, spawned);

  pupil.Tap("Got it");
  pupil.Wait(0.5f);
  EXPECT_FALSE(pupil.Shows("Help card"));
  EXPECT_NE(heights(), before) << "the game goes on once the card is closed";
}

// The speed is chosen only at the start, so a new speed is the whole game again, through the shell's restart.
TEST(FallingOperators, ANewSpeedAfterALossStartsTheGameAgain) {
  Player pupil("FallingOperators");
  explore::ShellStandIn shell;  // after the player, so it stands in for the shell's restart
  Begin(pupil, "Hard");
  ASSERT_TRUE(Chase(pupil, [](OperatorBall& b) { return b.answerID == kWrongAnswer; }));
  pupil.Wait(0.5f);
  ASSERT_TRUE(Has(pupil.Texts(), "Out of lives"));
  EXPECT_FALSE(Has(pupil.Texts(), "Home")) << "no second way out beside the top bar's";
  pupil.Tap("New speed");
  EXPECT_EQ(shell.restarts, 1);
  EXPECT_EQ(shell.leaves, 0);
}

}  // namespace
}  // namespace ComputerOperators
