#pragma once
// The fill-in-the-blank reading quiz as plain rules: the question file, which chip fits which blank, the chips'
// captions, paging through the sentences, the health bar's look and the stars for first-try answers.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/record.h"

namespace TheDyingSun {

struct QuestionAnswer {
  std::string question;  // the sentence with its blank, shown as it stands
  std::string answer;    // its right word
};
RECORD(QuestionAnswer, question, answer);

// Entry i of `options` is the word for blank i; the chips show the same words shuffled.
struct QuestionAndOptionList {
  std::vector<QuestionAnswer> questions;
  std::vector<std::string> options;
};
RECORD(QuestionAndOptionList, questions, options);

// Reads the question file; member names are matched without regard to case. None for a file that is not one.
std::optional<QuestionAndOptionList> ParseQuestions(std::string_view text, std::string* error = nullptr);

std::string WithoutWhiteSpace(std::string_view text);
// A chip fits a blank only when its words are the blank's own, white space aside: "sun" does not fit "sunlight".
bool ChipFits(std::string_view chipText, std::string_view blankOption);
// The chip shows a two-word option on two lines: its first space becomes a line break.
std::string ChipCaption(std::string option);

// The sentence with its blank filled by `word`, once the pupil has put it there.
std::string Completed(std::string question, const std::string& word);

// The next index one step on (+1) or back (-1), wrapping at both ends.
int Wrap(int index, int step, int count);

// The options in a new order: each one sorted by a fresh random number.
std::vector<std::string> Shuffled(std::vector<std::string> options, explore::Random& random);

constexpr int kWrongDropCost = 20;
// The health bar's look at a value: which of the four bar pictures (100, 80, 60, 40), and whether the empty icon
// replaces the energy one. Values the bar does not know leave it as it is; how full it is, is the share left.
struct BarLook {
  int picture = 100;
  bool empty = false;
};
std::optional<BarLook> BarFor(int health);
std::string HealthText(int health);

// Stars for the answers filled right at the first try, out of eight sentences.
int StarsFor(int firstTryAnswers);

// How the sentences ended, each counted once: filled at the first try, tried with a wrong word (filled later or
// not), or never tried, which is not a wrong answer.
struct Tally {
  int rightFirstTime = 0;
  int wrong = 0;
  int notDone = 0;
};
// `wrongDrop[i]` says sentence i had a wrong word dropped on it; `filled[i]` that its blank is filled.
Tally TallyAnswers(const std::vector<bool>& wrongDrop, const std::vector<bool>& filled);

}  // namespace TheDyingSun
