#pragma once
// The crossword's rules as plain functions: the data file, the cell layout, the next-word search, the marking of
// words, and the result tier. The components in crossword.h apply them to the scene.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/record.h"

namespace CrossWord {

// The crossword data file. Cells are numbered from 0 in rows (row × columns + column).
struct BoxData {
  explore::IntKeyedMap<std::vector<int>> ID_AssignArray;  // word number → its cells, first letter first
  std::vector<std::vector<std::string>> boxValuesArrays;  // entry k: the answer of word k + 1, a string a cell
  std::vector<int> Array;                                 // entry h: the start cell of clue h
  std::vector<int> HintIndicator;                         // entry k: the cell that shows clue number k + 1
  std::vector<int> MergeWords;                            // shared starting cells, tagged "T1", "T2", ...
  std::vector<int> MergeWordHint;                         // entry k: the word a press on "T(k+1)" selects
  std::vector<int> MoveNextWordHelper;                    // clues the search may pick once although filled
  std::optional<std::vector<int>> ExtraHint;
};
RECORD(BoxData, ID_AssignArray, boxValuesArrays, Array, HintIndicator, MergeWords, MergeWordHint, MoveNextWordHelper,
       ExtraHint);

// Below this width-to-height ratio the screen is a phone's.
constexpr float kTabletPortraitAspectRatioThreshold = 0.625f;
constexpr float kMobileCellSize = 93;
constexpr float kTabletCellSize = 70;

// "Mobile" or "Tablet" for a screen of this width-to-height ratio.
std::string DeviceTypeFor(float aspectRatio);
// The name of the cell in row `row`, column `column`: "Image_2_5".
std::string CellName(int row, int column);

// The next clue to go to after a word is finished, or -1. `passes` are the one-time passes of the first entries of
// `helper` (MoveNextWordHelper), cleared as they are used; once `helper` lists as many clues as there are passes,
// only passes count, otherwise a clue whose start cell is empty also qualifies.
int NextClue(const std::vector<int>& helper, std::vector<bool>& passes, int clueCount,
             const std::function<bool(int clue)>& startCellEmpty);

// The words all of whose cells inside the grid are marked right (cells outside it are skipped and reported).
int RightWords(const std::vector<std::vector<int>>& words, const std::vector<bool>& cellRight,
               const std::function<void(int cell)>& outOfBounds = {});

// The type size of a square's letter: its design size, but no more than `share` of the square, so that on a small
// square (a short screen) the letter stays inside it; never under the 20 pixels that every text keeps.
constexpr float kSmallestLetter = 20;
float LetterSizeFor(float squareSize, float designSize, float share);

// The result's tier by the words right out of ten: 0 (none), 1 (1 to 4), 2 (5 to 7) or 3 (8 and more) stars.
int StarsFor(int wordsRight);

// What is wrong with a data file for a grid of `cellCount` cells: a cell outside the grid, a word and its answer of
// different lengths, a crossing cell with two answers, a start or shared start outside its word. Empty when sound.
std::vector<std::string> DataProblems(const BoxData& data, int cellCount);

}  // namespace CrossWord
