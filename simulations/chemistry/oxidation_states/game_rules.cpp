/*
 * Turns the game's numbers and rich-text formulas into the strings and stars that its play code
 * shows. The functions keep no state between calls, so they can be called in any order. The answer
 * note is built from the asked element and a plain copy of the same formula, and the score
 * thresholds serve both the stars and the heading.
 */
#include "simulations/chemistry/oxidation_states/game_rules.h"

#include "engine/core/format.h"

namespace CHM11C10OXIDATIONSTATE {

namespace {
constexpr int kThreeStars = 180, kTwoStars = 120, kOneStar = 60;
constexpr float kPadBelowSeconds = 9;
constexpr const char* kMissColour = "#B91C1C";  // a deeper red than the cross, to read on the note's pink

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // The search goes on after the inserted text, since the colouring replaces "<b>" with text that
  // itself starts with "<b>" and would otherwise match for ever.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}
}  // namespace

std::string TimerText(float secondsLeft) {
  std::string whole = explore::FormatFixed(secondsLeft, 0);
  // The unrounded seconds decide the zero, so 9.2 reads "9" and 4.6 reads "05".
  return secondsLeft < kPadBelowSeconds ? "0" + whole : whole;
}

std::string CountText(int answered) { return std::to_string(answered) + "/" + std::to_string(kFormulasPerGame); }

std::string ColourAsked(const std::string& formula) {
  std::string shown = formula;
  ReplaceAll(shown, "<b>", std::string("<b><color=") + kAskedColour + ">");
  ReplaceAll(shown, "</b>", "</color></b>");
  return shown;
}

std::string AskedElement(const std::string& formula) {
  size_t open = formula.find("<b>");
  if (open == std::string::npos) return "";
  size_t from = open + 3, close = formula.find("</b>", from);
  return close == std::string::npos ? "" : formula.substr(from, close - from);
}

std::string AnswerNote(const std::string& formula, const std::string& state, bool timedOut) {
  std::string plain = formula;
  ReplaceAll(plain, "<b>", "");
  ReplaceAll(plain, "</b>", "");
  std::string element = AskedElement(formula);
  std::string heading = timedOut ? "Time's up" : "Wrong";
  return std::string("<color=") + kMissColour + ">" + heading + "</color>   In " + plain + ", " +
         (element.empty() ? "it" : element) + " is " + state;
}

int StarsFor(int score) {
  if (score >= kThreeStars) return 3;
  if (score >= kTwoStars) return 2;
  if (score >= kOneStar) return 1;
  return 0;
}

std::string ResultHeading(int score) {
  // Judged on the full score, not on the stars: 180 earns three stars but still reads "Well
  // done!".
  if (score >= kFullScore) return "Full marks!";
  if (score >= kTwoStars) return "Well done!";
  if (score >= kOneStar) return "Good try";
  return "Game over";
}

std::string RightLine(int score) {
  int right = score / kPointsPerRight;
  return std::to_string(right) + " of " + std::to_string(kFormulasPerGame) + " states right";
}

}  // namespace CHM11C10OXIDATIONSTATE
