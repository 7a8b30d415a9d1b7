#pragma once
// The rules of the heart word game as plain functions: ten words played in turn, a letter at a time. A letter in the
// word uncovers every slot that holds it; a letter not in it costs one of the word's seven stars. A word's stars
// left are its score when its last slot is uncovered, and a word that loses its last star ends the game.
#include <string>

namespace Heart {

constexpr int kStarsPerWord = 7;
constexpr int kWordCount = 10;
constexpr int kBestScore = kStarsPerWord * kWordCount;  // every word without a wrong letter
constexpr float kGameSeconds = 160;
constexpr float kNextWordSeconds = 2;  // a finished word stays on screen this long before the next

// One word as the pupil has left it; the arrows move between words and each keeps its own state.
struct Word {
  std::string letters;  // capitals A to Z, one a slot
  std::string chosen;   // the letters tried on it, in order
  int stars = kStarsPerWord;
  bool finished = false;

  int Wrong() const { return kStarsPerWord - stars; }
  bool Lost() const { return stars <= 0; }
  // The slot's letter has been chosen.
  bool Shows(size_t slot) const;
  int Uncovered() const;
};

// What a letter did to a word.
enum class Pick {
  kIgnored,   // not a capital, tried before, or the word is finished or lost
  kRight,     // it uncovered the slots that hold it
  kFinished,  // it uncovered the last of them
  kWrong,     // a star less
  kLost,      // the last star
};

Pick Choose(Word& word, char letter);

// The figure's parts shown for a word: one a wrong letter.
inline int FigureParts(const Word& word) { return word.Wrong(); }

}  // namespace Heart
