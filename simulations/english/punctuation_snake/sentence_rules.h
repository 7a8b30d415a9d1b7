#pragma once
// The rules of a punctuation sentence: its words in both forms, the bold-word list (which word each expected mark
// belongs to), the food labels to eat in order, and the sentence shown with the word that needs the next mark in red.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/record.h"

namespace SnakeP {

// One sentence of the sentence file: without marks and capitals, and correctly punctuated and capitalised.
struct StringsData {
  std::string simpleString;
  std::string punctuation;
};
RECORD(StringsData, simpleString, punctuation);

// The food label of a needed capital letter: one line, so that it is read as one sign and fits the egg's square.
inline const std::string kCapitalSign = "Aa";

// Split at every single space; empty entries are kept, so two spaces give an empty word.
std::vector<std::string> SplitWords(const std::string& text);
// Whether a code point is one of the game's 31 marks.
bool checkForPunctuation(char32_t ch);
// Punctuation in the general Unicode sense (connector, dash, open, close, initial, final and other punctuation).
bool IsUnicodePunctuation(char32_t ch);
// The first letter of a word, or its first character when it has none (0 for an empty word).
char32_t GetFirstAlphabeticCharacter(std::string_view text);
int CountPunctuations(std::string_view text);

// For each word: an entry when its first letter differs from the simple word's first character (a capital), then
// one entry per punctuation character. Words past the end of either list are not looked at.
std::vector<int> BoldWordList(const std::vector<std::string>& simpleWords,
                              const std::vector<std::string>& punctuatedWords);
// Through the punctuated words' characters in order: the capital sign for every A to Z, the mark for every mark.
std::vector<std::string> FoodLabels(const std::vector<std::string>& punctuatedWords);
// The sentence as the pupil has written it so far: the punctuated words with only their first `eaten` labels in
// place, in the order the labels are eaten (a capital not yet eaten stands small, a mark not yet eaten is left out).
std::vector<std::string> WrittenSoFar(const std::vector<std::string>& punctuatedWords, int eaten);
// The words joined by spaces, the word at `boldWords[boldIndex]` in red; an index past the end means the
// last entry.
std::string RedWordText(const std::vector<std::string>& words, const std::vector<int>& boldWords, int& boldIndex);

// Why a sentence cannot be played as authored, or empty: the two forms differ in word count, a word is empty, a
// simple form carries a mark or a capital, a capital stands inside a word, a character is neither a letter nor a
// mark, or the labels and the bold-word list differ in length, or there are fewer than `minMarks` or more than
// `maxMarks` marks.
std::string SentenceProblem(const StringsData& s, int minMarks, int maxMarks);

}  // namespace SnakeP

namespace SnakeP {
// What a food label asks for, in words: "a capital letter", "a comma", "a full stop".
std::string MarkName(const std::string& label);
// "Sentence 2 of 8" for the sentence at index 1 of eight.
std::string SentenceCount(int index, int total);
}  // namespace SnakeP
