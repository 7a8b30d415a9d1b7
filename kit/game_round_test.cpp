#include "kit/game_round.h"

#include <gtest/gtest.h>

#include "engine/animation/tween.h"
#include "engine/scene/world.h"
#include "kit/game_clock.h"

namespace explore {
namespace {

TEST(GameRound, ScoresAndClocksReadAsAGameShowsThem) {
  struct Score {
    float score;
    int digits;
    const char* text;
  } scores[] = {{0, 0, "0"},       {7, 2, "07"},      {12, 2, "12"},
                {4.5f, 0, "4.5"},  {4.5f, 2, "04.5"}, {-0.5f, 0, "\u22120.5"},
                {-5, 2, "\u22125"}};
  for (auto& c : scores) EXPECT_EQ(kit::ScoreText(c.score, c.digits), c.text) << c.score;

  struct Clock {
    float seconds;
    bool down, secondsOnly;
    const char* text;
  } clocks[] = {{0, false, false, "00:00"},     {59.9f, false, false, "00:59"}, {65, false, false, "01:05"},
                {6000, false, false, "100:00"}, {9.2f, true, false, "00:10"},   {2.00001f, true, false, "00:02"},
                {0, true, false, "00:00"},      {9.2f, true, true, "10"},       {-1, true, true, "00"}};
  for (auto& c : clocks) EXPECT_EQ(kit::RoundClockText(c.seconds, c.down, c.secondsOnly), c.text) << c.seconds;
  EXPECT_EQ(kit::RoundClockText(174.9f, true, false, true), "02:54") << "a countdown rounded down";
  EXPECT_EQ(kit::RoundClockText(9.99999f, true, true, true), "10") << "a hair short of a whole second is that second";
}

struct Round {
  World world;
  Object& game = world.CreateObject("Game");
  Object& resultObject = world.CreateObject("Result");
  Object& stars = world.CreateObject("Stars", &resultObject);
  Object& hearts = world.CreateObject("Hearts");
  kit::GameRound& round = game.Add<kit::GameRound>();
  Label& clock = world.CreateObject("Clock").Add<Label>();
  Label& score = world.CreateObject("Score").Add<Label>();

  Round() {
    for (int i = 0; i < 3; ++i) {
      world.CreateObject("Lit", &world.CreateObject("Star", &stars));
      world.CreateObject("Full", &world.CreateObject("Heart", &hearts));
    }
    resultObject.SetActive(false);
    round.result = Ref<kit::Dialog>(&resultObject.Add<kit::Dialog>());
    round.resultStars = Ref<Object>(&stars);
    round.hearts = Ref<Object>(&hearts);
    round.clockText = Ref<Label>(&clock);
    round.scoreText = Ref<Label>(&score);
  }
  int Lit(Object& row) {
    int n = 0;
    for (size_t i = 0; i < row.ChildCount(); ++i) n += row.Child(i).Child(0).ActiveSelf();
    return n;
  }
};

// The countdown runs on game time, stands still while the lesson is paused and calls time up once.
TEST(GameRound, TheCountdownStopsWithTheLessonAndCallsTimeUpOnce) {
  Round r;
  r.round.countdown = 2;
  int timeUps = 0;
  auto listening = r.round.timeUp.Subscribe([&] { ++timeUps; });
  r.world.Frame(0.5f);
  EXPECT_EQ(r.clock.Text(), "00:02");
  game_clock::Pause();
  for (int i = 0; i < 10; ++i) r.world.Frame(0.5f);
  EXPECT_EQ(r.clock.Text(), "00:02");
  game_clock::Resume();
  for (int i = 0; i < 10; ++i) r.world.Frame(0.5f);
  EXPECT_EQ(timeUps, 1);
  EXPECT_EQ(r.clock.Text(), "00:00");
  EXPECT_FALSE(r.round.ClockRunning());

  // A fresh countdown for the next question: it runs again from the top.
  r.round.ResetClock();
  r.round.StartClock();
  r.world.Frame(0.5f);
  EXPECT_EQ(r.clock.Text(), "00:02");
}

// A stopwatch may read a first second at once, as some games show it, and go back there when reset.
TEST(GameRound, AStopwatchStartsFromItsFirstReading) {
  Round r;
  r.round.clockFrom = 1;
  r.world.Frame(0.1f);
  EXPECT_EQ(r.clock.Text(), "00:01");
  for (int i = 0; i < 10; ++i) r.world.Frame(0.1f);
  EXPECT_EQ(r.clock.Text(), "00:02");
  r.round.ResetClock();
  EXPECT_EQ(r.clock.Text(), "00:01");
}

// Lives empty the hearts one by one and stop at none; the result comes once, with its stars, the clock stopped.
TEST(GameRound, LivesEmptyTheHeartsAndTheRoundEndsOnce) {
  Round r;
  r.round.lives = 3;
  r.world.Frame(0.1f);
  EXPECT_EQ(r.Lit(r.hearts), 3);
  EXPECT_EQ(r.round.LoseLife(), 2);
  EXPECT_EQ(r.Lit(r.hearts), 2);
  r.round.LoseLife();
  r.round.LoseLife();
  EXPECT_EQ(r.round.LoseLife(), 0);
  EXPECT_EQ(r.Lit(r.hearts), 0);

  r.round.AddScore(1);
  r.round.AddScore(0.5f);
  EXPECT_EQ(r.score.Text(), "1.5");
  int finishes = 0;
  auto listening = r.round.finished.Subscribe([&] { ++finishes; });
  r.round.Finish(2);
  r.round.Finish(3);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(r.round.Stars(), 2);
  EXPECT_EQ(r.Lit(r.stars), 2);
  EXPECT_TRUE(r.round.result->Showing());
  std::string clockAtEnd = r.clock.Text();
  for (int i = 0; i < 30; ++i) r.world.Frame(0.1f);
  EXPECT_EQ(r.clock.Text(), clockAtEnd);

  // A retry in the same scene: a fresh round, worded as the game words it, that can end again.
  r.round.scoreFormat = [](float s) { return "Score: " + kit::ScoreText(s) + " out of 5"; };
  r.round.Replay();
  EXPECT_FALSE(r.round.Over());
  EXPECT_EQ(r.round.Lives(), 3);
  EXPECT_EQ(r.Lit(r.hearts), 3);
  EXPECT_EQ(r.Lit(r.stars), 0);
  EXPECT_EQ(r.score.Text(), "Score: 0 out of 5");
  r.world.Frame(1.5f);
  EXPECT_EQ(r.clock.Text(), "00:01");
  r.round.Finish(1);
  EXPECT_EQ(finishes, 2);

  // Back to the board from the result: the same round goes on, with its score and its clock, and ends again.
  r.round.Resume();
  EXPECT_FALSE(r.round.Over());
  EXPECT_FALSE(r.round.result->Showing());
  EXPECT_EQ(r.Lit(r.stars), 0);
  EXPECT_EQ(r.score.Text(), "Score: 0 out of 5");
  r.round.AddScore(2);
  r.world.Frame(1);
  EXPECT_EQ(r.clock.Text(), "00:02") << "the clock runs on from where it stood";
  r.round.Finish(2);
  EXPECT_EQ(finishes, 3);
  EXPECT_EQ(r.score.Text(), "Score: 2 out of 5");
}

// Lives as points on a bar: a wrong answer costs twenty of a hundred and the bar empties by that share.
TEST(GameRound, LivesAsPointsFillTheBarByTheShareLeft) {
  Round r;
  Image& bar = r.world.CreateObject("Bar").Add<Image>();
  r.round.hearts = {};
  r.round.livesBar = Ref<Image>(&bar);
  r.round.lives = 100;
  r.world.Frame(0.1f);
  EXPECT_FLOAT_EQ(bar.FillAmount(), 1);
  EXPECT_EQ(r.round.LoseLife(20), 80);
  EXPECT_FLOAT_EQ(bar.FillAmount(), 0.8f);
  EXPECT_EQ(r.round.LoseLife(90), 0) << "never below none";
  EXPECT_FLOAT_EQ(bar.FillAmount(), 0);
}

// With a star entrance the lit stars grow in one after another, while the result pauses the lesson.
TEST(GameRound, StarsGrowInOneAfterAnother) {
  TweenSystem tweens;
  Round r;
  r.world.AddSystem(&tweens);
  r.round.starSeconds = 0.2f;
  r.world.Frame(0.1f);
  r.round.Finish(2);
  auto scale = [&](int i) { return r.stars.Child(i).Child(0).LocalScale().x; };
  EXPECT_EQ(r.Lit(r.stars), 2);
  r.world.GetClock().scale = 0;
  r.world.Frame(0.25f);
  EXPECT_NEAR(scale(0), 1, 1e-4) << "the first star is in after its own time";
  EXPECT_LT(scale(1), 1) << "the second is still growing";
  r.world.Frame(0.25f);
  EXPECT_NEAR(scale(1), 1, 1e-4);
  EXPECT_FALSE(r.stars.Child(2).Child(0).ActiveSelf()) << "an unearned star stays out";
}

}  // namespace
}  // namespace explore
