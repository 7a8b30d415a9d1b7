#pragma once
// One round of a game and what shows it: the score, the lives, the clock, and the result dialog with its stars.
// A game keeps its own rules (what a move is worth, how many stars a result earns) as plain functions and tells its
// round what happened:
//
//   round->AddScore(1);                          // the score text shows the new score
//   if (round->LoseLife() == 0) EndTheGame();    // the hearts, or the lives text, show what is left
//   round->Finish(StarsFor(round->Score()));     // the clock stops, the stars light and the result eases in
//
// The clock counts down from `countdown` seconds, calling `timeUp` once at zero, or counts up when `countdown` is 0.
// It runs on game time, so a paused lesson (a dialog, the help card) stops it. kit.result in frames.libsonnet makes
// the result dialog (its stars, a time or score chip, Leave and Play again) and kit.resultFields points a round at it.
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/dialog.h"

namespace explore::kit {

class GameRound : public Component {
 public:
  // What shows the round; each may be absent.
  Ref<Label> scoreText;
  int scoreDigits = 0;   // the score is padded with zeros to this many digits ("07")
  Ref<Object> hearts;    // a row made by kit.hearts: a heart is full while its first child shows
  Ref<Label> livesText;  // the lives left as a number
  Ref<Image> livesBar;   // filled horizontally by the share of lives left: lives as points on a bar (100 of 100)
  Ref<Label> clockText;  // "01:05"; or "09" with clockInSeconds
  bool clockInSeconds = false;
  bool countdownRoundsDown = false;  // a countdown shows the whole seconds left, rounded down, as some games do
  Ref<Dialog> result;
  Ref<Object> resultStars;  // a row made by kit.stars, on the result
  Ref<Label> resultText;    // the final score on the result, or with resultShowsTime the time taken
  bool resultShowsTime = false;
  // Each lit star grows in over this many seconds, one after another, as the result eases in; 0 lights them at once.
  float starSeconds = 0;

  int lives = 0;        // at the start of the round; 0 for a game without lives
  float countdown = 0;  // seconds to play; 0 makes the clock count up
  bool clockAtStart = true;
  float clockFrom = 0;   // a stopwatch's first reading: a game whose clock shows 00:01 at once gives 1
  Listeners<> timeUp;    // the countdown reached zero
  Listeners<> finished;  // the result is showing
  // A game that words its score or lives its own way ("Score: 2 out of 5") sets these in code.
  std::function<std::string(float score)> scoreFormat;
  std::function<std::string(int lives)> livesFormat;

  void OnStart() override;
  void OnFrame() override;

  float Score() const { return score_; }
  void AddScore(float points);
  void SetScore(float score);

  int Lives() const { return livesLeft_; }
  // `count` lives fewer (one heart, or 20 points of a bar), never below none; returns what is left.
  int LoseLife(int count = 1);

  void StartClock() { running_ = true; }
  void StopClock() { running_ = false; }
  bool ClockRunning() const { return running_; }
  // The countdown back at its start, or the stopwatch at zero; it keeps running if it ran.
  void ResetClock();
  // Seconds left of the countdown, or seconds since the stopwatch started.
  float ClockSeconds() const { return countdown > 0 ? countdown - elapsed_ : elapsed_; }
  // The stopwatch's reading, or the seconds gone of the countdown.
  float ElapsedSeconds() const { return elapsed_; }

  // The round is over: the clock stops, the result's stars light and the result shows. A second call changes
  // nothing, so a last life and a last right answer in one frame end the round once.
  void Finish(int stars);
  bool Over() const { return over_; }
  // Another round in the same scene, for a game whose retry does not reload it: no score, every life back, the
  // clock at its start (and running if it runs from the start), the result's stars out.
  void Replay();
  // Back to the same round after its result, for a result with a way back to the board: the result goes, its
  // stars go out, the score and lives stay, and the clock runs on if it ran. The round can finish again.
  void Resume();
  int Stars() const { return stars_; }

 private:
  void ShowScore();
  void ShowLives();
  void ShowClock();

  float score_ = 0;
  int livesLeft_ = 0;
  float elapsed_ = 0;
  bool running_ = false;
  bool over_ = false;
  bool clockRanAtFinish_ = false;
  int stars_ = 0;
};

// The score as a game shows it: whole numbers without a point, halves with one ("4.5"), padded to `digits`; a
// negative score plainly, with a true minus sign ("−5").
std::string ScoreText(float score, int digits = 0);
// The clock as a game shows it: "01:05", or with `secondsOnly` "65" padded to two digits. Whole seconds, rounded
// down for a stopwatch and up for a countdown, so a countdown shows 00:00 only when the time is up; `roundDown`
// rounds a countdown down as well.
std::string RoundClockText(float seconds, bool countingDown, bool secondsOnly = false, bool roundDown = false);

}  // namespace explore::kit
