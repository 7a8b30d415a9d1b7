#pragma once
// The rules of the punctuation levels: a level is one sentence, given without marks and capitals and correctly
// punctuated. The pupil drops marks into the gaps between the words and raises first letters with the capital tool.
//
// Every word of the punctuated sentence has marks before its letters (an opening quotation mark) and marks after
// them (a comma, a full stop and a closing quotation mark). Each such mark is a slot; a word's marks fill their
// slots from the letters outwards, one at a time. A mark let go in a gap is right when it is the next mark after the
// word before the gap, or the next mark before the word after it.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/record.h"

namespace Punctuation {

struct LevelData {
  int LevelNo = 0;
  std::string NonPunctuated;
  std::string Punctuated;
  std::vector<int> Stars;  // the scores for the first, second and third star
  int Total = 0;           // the highest score: every mark and every capital
};
RECORD(LevelData, LevelNo, NonPunctuated, Punctuated, Stars, Total);

// Null when the text is not a list of levels.
std::vector<LevelData> ParseLevels(const std::string& json, std::string* error = nullptr);

// At spaces, dropping empty entries.
std::vector<std::string> SplitWords(const std::string& sentence);

// The marks of one punctuated word, one character each, in reading order.
struct WordMarks {
  std::vector<std::string> before, after;
  std::string letters;
};
WordMarks MarksOf(const std::string& punctuatedWord);

// Which of a word's slots hold their mark.
struct PlacedMarks {
  std::vector<bool> before, after;
};
PlacedMarks NothingPlaced(const WordMarks& marks);

// Where a right mark goes: word, side and slot. `right` is false for a wrong mark.
struct MarkPlace {
  bool right = false;
  int word = -1;
  bool after = false;
  int slot = -1;
};
// A mark let go in gap `gap`: gap g lies before word g, and gap n (the number of words) after the last word.
MarkPlace JudgeMark(const std::vector<WordMarks>& words, const std::vector<PlacedMarks>& placed, int gap,
                    const std::string& mark);

// The word as the pupil has punctuated it so far: the placed marks around the unpunctuated word.
std::string JoinedWord(const std::string& word, const WordMarks& marks, const PlacedMarks& placed);

// The first character that is a letter, or 0.
char FirstLetter(const std::string& text);
// The capital tool on a word raises its first letter when that differs from the punctuated word's.
bool CapitalNeeded(const std::string& shown, const std::string& punctuated);
std::string Capitalised(const std::string& word);

// Stars won with score `c`: one for each threshold reached.
int StarsWon(int c, const std::vector<int>& thresholds);
// The level to keep unlocked after Next: the pupil never loses a level once opened.
int UnlockedAfterNext(int stored, int next);

// What is wrong with a level, in words: empty when it is sound. `row` holds the marks the pupil can drag.
std::vector<std::string> LevelProblems(const LevelData& level, const std::vector<std::string>& row);

// The gap a point on the sentence falls in: how many of the word tiles (screen boxes, in sentence order, lines read
// from the top) come before it, a tile counting when its line is above the point's or it is on the point's line with
// its middle left of it. Under the last line it is after every word. Judged against the sentence as it lay when the
// mark was picked up, so the room opened for a mark on its way in (which can push a line's last word onto the next
// line) does not move the gap.
int GapAt(const std::vector<explore::Rect>& wordBoxes, explore::Vec2 point);

}  // namespace Punctuation
