#pragma once
// A pupil's hands on the crossword, for the tests of both crosswords: reading the clue bar, typing on the on-screen
// keyboard, and filling in word after word as the game offers them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "simulations/common/crossword.h"
#include "simulations/common/crossword_cells.h"
#include "tools/play/player.h"

namespace CrossWord::testing {

struct Keyboard {
  std::vector<std::string> keys;  // in key order: page 1 first
  int perPage;
};

// The screen passes its checks at each portrait shape from 3:4 to 9:20, ending at 9:16. On a 3:4 screen the squares
// are short, and each clue number once ran into its square's letter.
inline void CheckEveryShape(explore::Player& pupil, const std::string& name) {
  struct Shape {
    int width, height;
  };
  for (Shape s : {Shape{720, 960}, Shape{720, 1600}, Shape{720, 1280}}) {
    pupil.SetScreenSize(s.width, s.height);
    pupil.Frames(2);
    pupil.Checkpoint(name + " " + std::to_string(s.width) + "x" + std::to_string(s.height));
  }
}

inline GridLayoutManager& Grid(explore::Player& pupil) {
  return *pupil.GetWorld().FindAll<GridLayoutManager>().front();
}

// The clue the bar shows now, by its index; -1 when none.
inline int ShownClue(explore::Player& pupil) {
  for (int h = 0; h < 10; ++h)
    if (pupil.Shows("Lesson/Crossword/Clue bar/Clues/Clue " + std::to_string(h + 1))) return h;
  return -1;
}

// Taps the key of each letter, turning the page when the letter is on the other one.
inline void TypeOnKeys(explore::Player& pupil, const Keyboard& keyboard, const std::vector<std::string>& letters) {
  for (const std::string& letter : letters) {
    auto it = std::find(keyboard.keys.begin(), keyboard.keys.end(), letter);
    ASSERT_NE(it, keyboard.keys.end()) << "no key enters " << letter;
    int index = static_cast<int>(it - keyboard.keys.begin());
    int page = index < keyboard.perPage ? 1 : 2;
    std::string pagePath = "Lesson/Keyboard/Page " + std::to_string(page);
    if (!pupil.Shows(pagePath)) pupil.Tap("Lesson/Keyboard/Page " + std::to_string(3 - page) + "/Shift");
    pupil.Tap(pagePath + "/Key " + std::to_string(index + 1));
    pupil.Wait(0.05f);
  }
}

// The answers of the data file, word by word.
inline std::vector<std::vector<std::string>> Answers(explore::Player& pupil) {
  return Grid(pupil).Owner().Get<Box_Tag_Manager>()->boxData.boxValuesArrays;
}

// Fills in the clue the game offers, word after word, until `words` words are typed; when the game offers none,
// steps on with the next-clue arrow.
inline void Solve(explore::Player& pupil, const Keyboard& keyboard,
                  const std::vector<std::vector<std::string>>& answers, int words = 10) {
  std::vector<bool> typed(10, false);
  for (int guard = 0; guard < 40 && std::count(typed.begin(), typed.end(), true) < words; ++guard) {
    int clue = ShownClue(pupil);
    if (clue < 0 || typed[clue]) {
      pupil.Tap("Lesson/Crossword/Clue bar/Left");
      pupil.Wait(0.1f);
      continue;
    }
    TypeOnKeys(pupil, keyboard, answers[clue]);
    typed[clue] = true;
  }
}

// The clue numbers as a pupil reads them: every word's first square shows a number, its clue begins with that
// number, and the numbers run 1, 2, 3 … with none missing.
inline void ExpectCluesNumberedFromOne(explore::Player& pupil) {
  auto& grid = Grid(pupil);
  auto& words = grid.Owner().Get<Box_Tag_Manager>()->boxData.ID_AssignArray;
  std::vector<int> numbers;
  for (int w = 1; w <= 10; ++w) {
    const std::vector<int>* cells = words.Find(w);
    ASSERT_TRUE(cells && !cells->empty()) << "word " << w;
    explore::Object* number = grid.Cell(cells->front())->Find("Number");
    ASSERT_TRUE(number && number->ActiveSelf()) << "word " << w << " has no number in its first square";
    std::string shown = number->Get<explore::Label>()->Text();
    std::string clue = pupil.GetWorld()
                           .Find("Lesson/Crossword/Clue bar/Clues/Clue " + std::to_string(w))
                           ->Get<explore::Label>()
                           ->Text();
    EXPECT_EQ(clue.rfind(shown + " ", 0), 0u) << "clue " << w << " reads \"" << clue << "\" by the square " << shown;
    numbers.push_back(std::stoi(shown));
  }
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  for (size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], static_cast<int>(i) + 1);
}

// The top bar's clock chip, which runs during play and keeps the time taken after Submit.
inline std::string ClockChip(explore::Player& pupil) {
  return pupil.GetWorld().Find("Top bar/Chips/Clock/Value")->Get<explore::Label>()->Text();
}

// How a square is marked: right (pale green with a tick), wrong (pale red with a cross), or neither.
enum class Marked { kNeither, kRight, kWrong };
inline Marked MarkOf(explore::Player& pupil, int cell) {
  auto& grid = Grid(pupil);
  explore::Object* square = grid.Cell(cell);
  explore::Object* tickMark = square->Find("Tick");
  explore::Object* crossMark = square->Find("Cross");
  bool tick = tickMark && tickMark->Active(), cross = crossMark && crossMark->Active();
  explore::Color color = grid.CellColor(cell);
  if (color == cells::kRight && tick && !cross) return Marked::kRight;
  if (color == cells::kWrong && cross && !tick) return Marked::kWrong;
  EXPECT_FALSE(tick || cross) << "square " << cell << " shows a mark over another colour";
  return Marked::kNeither;
}

// The letters now in a word's squares, joined.
inline std::string WordInGrid(explore::Player& pupil, int wordNumber) {
  auto& grid = Grid(pupil);
  std::string word;
  for (int c : *grid.Owner().Get<Box_Tag_Manager>()->boxData.ID_AssignArray.Find(wordNumber)) word += grid.Letter(c);
  return word;
}

}  // namespace CrossWord::testing
