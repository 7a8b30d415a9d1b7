/*
 * Computes on the arguments alone and keeps nothing between calls; the one argument changed for
 * the caller is the list of passes, which the next-clue search uses up. Grid state comes in as
 * right-or-wrong flags or through a callback, so the rules run without a scene. At the end of a
 * game the count of right words feeds the star tier. The data check gathers its findings as text
 * and carries on after a problem, so one run can report several.
 */
#include "simulations/common/crossword_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace CrossWord {

std::string DeviceTypeFor(float aspectRatio) {
  return aspectRatio < kTabletPortraitAspectRatioThreshold ? "Mobile" : "Tablet";
}

std::string CellName(int row, int column) { return "Image_" + std::to_string(row) + "_" + std::to_string(column); }

int NextClue(const std::vector<int>& helper, std::vector<bool>& passes, int clueCount,
             const std::function<bool(int clue)>& startCellEmpty) {
  int passCount = static_cast<int>(passes.size());
  int listed = static_cast<int>(helper.size());
  // Clues are tried in ascending order, so the lowest one that qualifies wins, wherever its pass
  // stands in the helper. With passes for 2 and 5 and empty starts from 4 up, the calls give 2,
  // then 4.
  for (int h = 0; h < clueCount; ++h) {
    for (int p = 0; p < passCount && p < listed; ++p) {
      if (helper[p] == h && passes[p]) {
        // Clearing this entry alone lets a clue listed twice be picked twice.
        passes[p] = false;
        return h;
      }
    }
    // A full list of passes leaves empty start cells out of the search.
    if (listed < passCount && startCellEmpty(h)) return h;
  }
  return -1;
}

int RightWords(const std::vector<std::vector<int>>& words, const std::vector<bool>& cellRight,
               const std::function<void(int cell)>& outOfBounds) {
  int right = 0;
  for (auto& word : words) {
    bool all = true;
    for (int cell : word) {
      if (cell < 0 || cell >= static_cast<int>(cellRight.size())) {
        if (outOfBounds) outOfBounds(cell);
        continue;
      }
      if (!cellRight[cell]) all = false;
    }
    // A word with no cells inside the grid never meets a wrong one, so it counts as right.
    right += all;
  }
  return right;
}

float LetterSizeFor(float squareSize, float designSize, float share) {
  // The minimum is applied last and wins over the share: a 44 pixel square at 0.5 gives 22, a 30
  // pixel one gives 15 and is raised to 20.
  return std::max(kSmallestLetter, std::min(designSize, std::floor(squareSize * share)));
}

int StarsFor(int wordsRight) {
  if (wordsRight < 1) return 0;
  if (wordsRight <= 4) return 1;
  if (wordsRight <= 7) return 2;
  return 3;
}

std::vector<std::string> DataProblems(const BoxData& data, int cellCount) {
  std::vector<std::string> problems;
  auto inGrid = [&](int cell) { return cell >= 0 && cell < cellCount; };
  auto& words = data.ID_AssignArray.entries;
  if (words.size() != 10 || data.boxValuesArrays.size() != 10) problems.push_back("not 10 words and 10 answers");
  std::vector<std::string> letterAt(cellCount);
  for (size_t k = 0; k < words.size(); ++k) {
    auto& [number, cells] = words[k];
    // Answers are matched by position but clues look words up by number, so the two orders must
    // agree.
    if (number != static_cast<int>(k) + 1)
      problems.push_back("word " + std::to_string(k + 1) + " is named " + std::to_string(number));
    if (k >= data.boxValuesArrays.size()) continue;
    auto& answer = data.boxValuesArrays[k];
    if (answer.size() != cells.size())
      problems.push_back("word " + std::to_string(number) + ": cells and letters differ");
    for (size_t i = 0; i < cells.size() && i < answer.size(); ++i) {
      int cell = cells[i];
      if (!inGrid(cell)) {
        problems.push_back("word " + std::to_string(number) + ": cell " + std::to_string(cell) + " is off the grid");
        continue;
      }
      if (!letterAt[cell].empty() && letterAt[cell] != answer[i])
        problems.push_back("cell " + std::to_string(cell) + " holds both " + letterAt[cell] + " and " + answer[i]);
      // The latest letter replaces the earlier one, so a third word through this cell is compared
      // with the second.
      letterAt[cell] = answer[i];
    }
  }
  auto wordHas = [&](int number, int cell) {
    const std::vector<int>* cells = data.ID_AssignArray.Find(number);
    return cells && std::find(cells->begin(), cells->end(), cell) != cells->end();
  };
  for (size_t h = 0; h < data.Array.size(); ++h)
    if (!wordHas(static_cast<int>(h) + 1, data.Array[h]))
      problems.push_back("clue " + std::to_string(h) + " starts outside its word");
  for (size_t m = 0; m < data.MergeWords.size(); ++m)
    if (m >= data.MergeWordHint.size() || !wordHas(data.MergeWordHint[m], data.MergeWords[m]))
      problems.push_back("shared start " + std::to_string(m + 1) + " is not in the word named for it");
  // A square shows one clue number: listed twice, its later number hides the earlier one, which then appears nowhere.
  std::vector<int> numberedAt;
  for (int cell : data.HintIndicator) {
    if (!inGrid(cell)) problems.push_back("clue number in cell " + std::to_string(cell) + " is off the grid");
    if (std::find(numberedAt.begin(), numberedAt.end(), cell) != numberedAt.end())
      problems.push_back("cell " + std::to_string(cell) + " shows two clue numbers");
    numberedAt.push_back(cell);
  }
  for (auto& [number, cells] : words)
    if (!cells.empty() && std::find(numberedAt.begin(), numberedAt.end(), cells.front()) == numberedAt.end())
      problems.push_back("word " + std::to_string(number) + " has no number in its first square");
  if (data.MoveNextWordHelper.empty()) problems.push_back("no next-word passes");
  return problems;
}

}  // namespace CrossWord
