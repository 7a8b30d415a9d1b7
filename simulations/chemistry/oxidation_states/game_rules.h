#pragma once
// The rules of the oxidation-state game as plain functions: how long a formula falls, what the clock and counter
// read, how the asked element is coloured, and what a final score earns.
#include <string>

namespace CHM11C10OXIDATIONSTATE {

inline constexpr int kFormulasPerGame = 20;
inline constexpr int kPointsPerRight = 10;
inline constexpr int kFullScore = kFormulasPerGame * kPointsPerRight;
// Every fifth formula answered makes the next ones fall a second faster.
inline constexpr int kFormulasPerSpeedUp = 5;
inline constexpr float kSpeedUpSeconds = 1;
// The first second of each fall ignores the state buttons.
inline constexpr float kButtonsWaitSeconds = 1;
// The asked element's colour: purple, as well as bold.
inline constexpr const char* kAskedColour = "#800080";

// The clock of a fall: the seconds left as a whole number, halves rounded away from zero, with a "0" in front while
// under 9 s ("05" … "00").
std::string TimerText(float secondsLeft);

// "7/20": formulas answered or timed out.
std::string CountText(int answered);

// The formula as shown: every "<b>" becomes "<b><color=#800080>" and every "</b>" becomes "</color></b>", so the asked
// element is bold and purple. A formula without bold marks is shown unchanged.
std::string ColourAsked(const std::string& formula);

// The text between the first "<b>" and "</b>": the element asked for, or "" when none is marked.
std::string AskedElement(const std::string& formula);

// What a pupil is told after a wrong press or a timeout: which of the two it was, in red, then the state asked for in
// its formula ("Wrong   In H<sub>2</sub>SO<sub>4</sub>, S is +6").
std::string AnswerNote(const std::string& formula, const std::string& state, bool timedOut);

// The stars a final score earns: three from 180 (18 right of 20), two from 120, one from 60.
int StarsFor(int score);
// The result's heading for a final score.
std::string ResultHeading(int score);
// The line under the score: how many of the 20 were right.
std::string RightLine(int score);

}  // namespace CHM11C10OXIDATIONSTATE
