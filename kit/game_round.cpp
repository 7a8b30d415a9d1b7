/*
 * Holds a round's score, lives and clock and pushes each change to whichever displays are set.
 * OnStart loads the starting values and OnFrame advances the clock while it runs. Finish freezes
 * the clock and shows the result; after it, Replay starts afresh while Resume continues the same
 * round.
 */
#include "kit/game_round.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"

namespace explore::kit {

COMPONENT(GameRound,
          FIELDS(scoreText, scoreDigits, hearts, livesText, livesBar, clockText, clockInSeconds, countdownRoundsDown,
                 result, resultStars, resultText, resultShowsTime, starSeconds, lives, countdown, clockAtStart,
                 clockFrom, timeUp, finished),
          HANDLERS(StartClock, StopClock, ResetClock));

std::string ScoreText(float score, int digits) {
  // A score below zero is written plainly with a true minus sign, never padded ("−5", not "-05").
  if (score < 0) return WithMinusSign(ScoreText(-score, 0).insert(0, "-"));
  float whole = std::round(score);
  // Float sums can land just off a whole number: 4.99999 reads "5", while 4.5 goes on to one
  // decimal.
  if (std::fabs(score - whole) < 1e-4f) return FormatPadded(static_cast<long long>(whole), digits);
  std::string text = FormatFixed(score, 1);
  // Pad the whole part only: "04.5".
  size_t wholeDigits = text.find('.');
  if (static_cast<int>(wholeDigits) < digits) text.insert(0, digits - wholeDigits, '0');
  return text;
}

std::string RoundClockText(float seconds, bool countingDown, bool secondsOnly, bool roundDown) {
  // A hair's slack, so 2.0000001 seconds left of a countdown reads "00:02", not "00:03".
  constexpr float kSlack = 1e-4f;
  // A countdown at 9.2 rounds up to 10; a stopwatch at 59.9 rounds down to 59.
  float shown = countingDown && !roundDown ? std::ceil(seconds - kSlack) : std::floor(seconds + kSlack);
  long long whole = std::max(0LL, static_cast<long long>(shown));
  if (secondsOnly) return FormatPadded(whole, 2);
  return FormatClock(whole / 60, whole % 60);
}

void GameRound::OnStart() {
  livesLeft_ = lives;
  // clockFrom applies only to a stopwatch; a countdown's elapsed time starts at zero.
  elapsed_ = countdown > 0 ? 0 : clockFrom;
  running_ = clockAtStart;
  ShowScore();
  ShowLives();
  ShowClock();
}

void GameRound::OnFrame() {
  if (!running_) return;
  elapsed_ += FrameTime();
  if (countdown > 0 && elapsed_ >= countdown) {
    elapsed_ = countdown;
    // Stopped before timeUp is invoked, so a listener that resets and restarts the clock keeps it
    // running.
    running_ = false;
    ShowClock();
    timeUp.Invoke();
    return;
  }
  ShowClock();
}

void GameRound::AddScore(float points) { SetScore(score_ + points); }

void GameRound::SetScore(float score) {
  score_ = score;
  ShowScore();
}

int GameRound::LoseLife(int count) {
  // A negative count takes nothing, and losing 90 of 80 leaves 0.
  livesLeft_ = std::max(0, livesLeft_ - std::max(0, count));
  ShowLives();
  return livesLeft_;
}

void GameRound::Replay() {
  over_ = false;
  stars_ = 0;
  score_ = 0;
  livesLeft_ = lives;
  if (resultStars) LightStars(*resultStars, 0);
  if (result) result->Hide();
  ResetClock();
  // ResetClock leaves the running flag alone, and Finish cleared it, so it is set again here.
  running_ = clockAtStart;
  ShowScore();
  ShowLives();
}

void GameRound::Resume() {
  // Without a finished round, clockRanAtFinish_ would be stale and could stop a running clock.
  if (!over_) return;
  over_ = false;
  stars_ = 0;
  if (resultStars) LightStars(*resultStars, 0);
  if (result) result->Hide();
  running_ = clockRanAtFinish_;
}

void GameRound::ResetClock() {
  elapsed_ = countdown > 0 ? 0 : clockFrom;
  ShowClock();
}

void GameRound::Finish(int stars) {
  if (over_) return;
  // Set before the result shows and finished is invoked, so a listener calling Finish again
  // returns at once.
  over_ = true;
  // Must be saved before the next line clears it, as Resume restores the clock from it.
  clockRanAtFinish_ = running_;
  running_ = false;
  stars_ = stars;
  if (resultStars) {
    LightStars(*resultStars, stars);
    if (starSeconds > 0) GrowStarsIn(*resultStars, stars, starSeconds);
  }
  if (resultText) {
    // This is time taken, not time left: a 30-second countdown with 12.5 left shows "00:17".
    resultText->SetText(resultShowsTime ? RoundClockText(ElapsedSeconds(), false) : ScoreText(score_, scoreDigits));
  }
  if (result) result->Show();
  finished.Invoke();
}

void GameRound::ShowScore() {
  if (scoreText) scoreText->SetText(scoreFormat ? scoreFormat(score_) : ScoreText(score_, scoreDigits));
}

void GameRound::ShowLives() {
  if (livesText) livesText->SetText(livesFormat ? livesFormat(livesLeft_) : std::to_string(livesLeft_));
  // A heart is full as a star is lit: its first child shows.
  if (hearts) LightStars(*hearts, livesLeft_);
  // The check on lives prevents division by zero; 80 of 100 fills 0.8.
  if (livesBar && lives > 0) livesBar->SetFillAmount(static_cast<float>(livesLeft_) / static_cast<float>(lives));
}

void GameRound::ShowClock() {
  if (clockText) clockText->SetText(RoundClockText(ClockSeconds(), countdown > 0, clockInSeconds, countdownRoundsDown));
}

}  // namespace explore::kit
