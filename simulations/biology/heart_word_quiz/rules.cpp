/*
 * Applies letters to a Word one at a time: Choose records the letter, then takes a star or
 * finishes the word. Which slots show is worked out from the chosen letters and not stored.
 */
#include "simulations/biology/heart_word_quiz/rules.h"

#include <algorithm>

namespace Heart {

bool Word::Shows(size_t slot) const { return slot < letters.size() && chosen.find(letters[slot]) != std::string::npos; }

int Word::Uncovered() const {
  int count = 0;
  for (size_t i = 0; i < letters.size(); ++i) count += Shows(i) ? 1 : 0;
  return count;
}

Pick Choose(Word& word, char letter) {
  if (letter < 'A' || letter > 'Z' || word.finished || word.Lost()) return Pick::kIgnored;
  if (word.chosen.find(letter) != std::string::npos) return Pick::kIgnored;
  word.chosen += letter;
  if (word.letters.find(letter) == std::string::npos) {
    --word.stars;
    return word.Lost() ? Pick::kLost : Pick::kWrong;
  }
  // VALVE with V, A and L chosen shows 4 of its 5 slots, so it still waits for E.
  if (word.Uncovered() < static_cast<int>(word.letters.size())) return Pick::kRight;
  word.finished = true;
  return Pick::kFinished;
}

}  // namespace Heart
