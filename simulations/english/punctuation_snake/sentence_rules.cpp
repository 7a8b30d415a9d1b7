/*
 * Turns a sentence, given once bare and once punctuated, into the lists and texts a round needs.
 * Both forms are split into words; FoodLabels and BoldWordList then walk them in the same order,
 * so that entry k of the bold list names the word to which label k belongs. That pairing holds
 * only while both lists count alike, which SentenceProblem checks word by word. WrittenSoFar and
 * RedWordText build the display text from the progress made. Nothing is kept between calls.
 */
#include "simulations/english/punctuation_snake/sentence_rules.h"

#include <algorithm>
#include <array>

#include "engine/text/utf8.h"

namespace SnakeP {

namespace {

// In the game's fixed order; the full stop stands twice.
constexpr std::array<char32_t, 31> kMarks = {U'.', U',', U'?', U'!', U':', U';', U'\'', U'"',  U'-', U'\uFFFD', U'(',
                                             U')', U'[', U']', U'{', U'}', U'.', U'/',  U'\\', U'|', U'&',      U'*',
                                             U'@', U'#', U'$', U'%', U'^', U'_', U'~',  U'<',  U'>'};

constexpr std::string_view kRedOpen = "<color=#DC2626><b>";
constexpr std::string_view kRedClose = "</b></color>";

bool IsLetter(char32_t c) {
  if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')) return true;
  // Latin letters with accents; other scripts are not expected in an English sentence.
  return c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7;
}

// Plain A to Z only: an accented capital is a letter but gives no label, and WrittenSoFar leaves
// it as it stands.
bool IsCapital(char32_t c) { return c >= U'A' && c <= U'Z'; }

}  // namespace

std::vector<std::string> SplitWords(const std::string& text) {
  std::vector<std::string> words;
  size_t start = 0;
  while (true) {
    size_t space = text.find(' ', start);
    if (space == std::string::npos) {
      words.push_back(text.substr(start));
      return words;
    }
    words.push_back(text.substr(start, space - start));
    // After a trailing space this equals the text's length, where find gives npos and substr an
    // empty string, so the last empty word is kept.
    start = space + 1;
  }
}

bool checkForPunctuation(char32_t ch) { return std::find(kMarks.begin(), kMarks.end(), ch) != kMarks.end(); }

// Differs from checkForPunctuation in both directions: a curly apostrophe passes here and is no
// mark of the game, while '|' is a mark and fails here.
bool IsUnicodePunctuation(char32_t c) {
  if (c < 0x80) {
    // ASCII: $ + < = > ^ ` | ~ are symbols, not punctuation.
    constexpr std::string_view kAsciiPunctuation = "!\"#%&'()*,-./:;?@[\\]_{}";
    return kAsciiPunctuation.find(static_cast<char>(c)) != std::string_view::npos;
  }
  switch (c) {
    case 0xA1:
    case 0xA7:
    case 0xAB:
    case 0xB6:
    case 0xB7:
    case 0xBB:
    case 0xBF:
    case 0x37E:
    case 0x387:
      return true;
    default:
      break;
  }
  // General Punctuation, less its spaces, format characters and the few symbols among them.
  if (c >= 0x2010 && c <= 0x2027) return true;
  if (c >= 0x2030 && c <= 0x205E) return c != 0x2044 && c != 0x2052;
  return c >= 0x3001 && c <= 0x3003;
}

char32_t GetFirstAlphabeticCharacter(std::string_view text) {
  std::u32string s = explore::DecodeUtf8(text);
  for (char32_t c : s)
    if (IsLetter(c)) return c;
  return s.empty() ? 0 : s[0];
}

int CountPunctuations(std::string_view text) {
  std::u32string s = explore::DecodeUtf8(text);
  return static_cast<int>(std::count_if(s.begin(), s.end(), IsUnicodePunctuation));
}

// Example: "hello world" against "Hello, world." gives 0 for H against h, 0 for the comma and 1
// for the full stop. Entries rise with the word index, so the order of marks inside one word does
// not matter.
std::vector<int> BoldWordList(const std::vector<std::string>& simpleWords,
                              const std::vector<std::string>& punctuatedWords) {
  std::vector<int> bold;
  size_t n = std::min(simpleWords.size(), punctuatedWords.size());
  for (size_t i = 0; i < n; ++i) {
    char32_t c = GetFirstAlphabeticCharacter(punctuatedWords[i]);
    std::u32string simple = explore::DecodeUtf8(simpleWords[i]);
    if (simple.empty() || c != simple[0]) bold.push_back(static_cast<int>(i));
    for (int k = CountPunctuations(punctuatedWords[i]); k > 0; --k) bold.push_back(static_cast<int>(i));
  }
  return bold;
}

std::vector<std::string> FoodLabels(const std::vector<std::string>& punctuatedWords) {
  std::vector<std::string> labels;
  for (const std::string& word : punctuatedWords)
    for (char32_t c : explore::DecodeUtf8(word)) {
      if (IsCapital(c))
        labels.push_back(kCapitalSign);
      else if (checkForPunctuation(c))
        labels.push_back(explore::EncodeUtf8(std::u32string(1, c)));
    }
  return labels;
}

// Repeats the tests of FoodLabels in the same order, so the two must change together. In "Where
// with its opening quotation mark and 1 eaten, the quotation mark is label 0 and is written, while
// W is label 1 and becomes w.
std::vector<std::string> WrittenSoFar(const std::vector<std::string>& punctuatedWords, int eaten) {
  std::vector<std::string> words;
  int label = 0;  // labels met so far, in the order FoodLabels gives them
  for (const std::string& word : punctuatedWords) {
    std::u32string written;
    for (char32_t c : explore::DecodeUtf8(word)) {
      if (IsCapital(c))
        written += label++ < eaten ? c : c - U'A' + U'a';
      else if (checkForPunctuation(c)) {
        // The count goes up even for a mark left out; otherwise later labels would appear too
        // early.
        if (label++ < eaten) written += c;
      } else {
        written += c;
      }
    }
    words.push_back(explore::EncodeUtf8(written));
  }
  return words;
}

std::string RedWordText(const std::vector<std::string>& words, const std::vector<int>& boldWords, int& boldIndex) {
  // The clamp is written back to the caller: index 7 with three entries becomes 2. With no entries
  // the index is left alone and no word is red.
  if (!boldWords.empty() && boldIndex >= static_cast<int>(boldWords.size()))
    boldIndex = static_cast<int>(boldWords.size()) - 1;
  int red = boldWords.empty() || boldIndex < 0 ? -1 : boldWords[boldIndex];
  std::string out;
  for (size_t i = 0; i < words.size(); ++i) {
    if (static_cast<int>(i) == red)
      out += std::string(kRedOpen) + words[i] + std::string(kRedClose) + " ";
    else
      out += words[i] + " ";
  }
  while (!out.empty() && (out.back() == ' ' || out.back() == '\n' || out.back() == '\t')) out.pop_back();
  return out;
}

std::string SentenceProblem(const StringsData& s, int minMarks, int maxMarks) {
  std::vector<std::string> simple = SplitWords(s.simpleString);
  std::vector<std::string> punctuated = SplitWords(s.punctuation);
  if (simple.size() != punctuated.size()) return "the two forms have different numbers of words";
  for (size_t i = 0; i < simple.size(); ++i) {
    if (simple[i].empty() || punctuated[i].empty()) return "an empty word at " + std::to_string(i);
    std::u32string p = explore::DecodeUtf8(punctuated[i]);
    std::u32string plain;
    bool seenLetter = false;
    for (char32_t c : p) {
      if (IsLetter(c)) {
        // BoldWordList has at most one capital entry per word, while FoodLabels labels every
        // capital, so a second one would put the lists out of step. Marks may come before the
        // capital.
        if (IsCapital(c) && seenLetter) return "a capital inside \"" + punctuated[i] + "\"";
        seenLetter = true;
        plain += IsCapital(c) ? c - U'A' + U'a' : c;
      } else if (!checkForPunctuation(c) || !IsUnicodePunctuation(c)) {
        // Both tests must pass because labels are counted by the first and bold entries by the
        // second; '$' passes only the first.
        return "\"" + punctuated[i] + "\" holds a character that is neither a letter nor a mark";
      }
    }
    // Also refuses a word made of marks alone, as its bare form is empty and the simple word is
    // not.
    if (explore::DecodeUtf8(simple[i]) != plain) return "\"" + simple[i] + "\" is not \"" + punctuated[i] + "\" bare";
  }
  size_t labels = FoodLabels(punctuated).size();
  if (labels != BoldWordList(simple, punctuated).size()) return "labels and bold words differ in number";
  if (static_cast<int>(labels) < minMarks || static_cast<int>(labels) > maxMarks)
    return std::to_string(labels) + " marks";
  return {};
}

}  // namespace SnakeP

namespace SnakeP {

std::string MarkName(const std::string& label) {
  if (label == kCapitalSign) return "a capital letter";
  static const std::pair<const char*, const char*> kNames[] = {
      {".", "a full stop"},         {",", "a comma"},           {"?", "a question mark"},
      {"!", "an exclamation mark"}, {":", "a colon"},           {";", "a semicolon"},
      {"'", "an apostrophe"},       {"\"", "a quotation mark"}, {"-", "a hyphen"},
      {"(", "an opening bracket"},  {")", "a closing bracket"},
  };
  // A mark without an entry, such as '&', falls through to "the mark &".
  for (auto& [mark, name] : kNames)
    if (label == mark) return name;
  return "the mark " + label;
}

std::string SentenceCount(int index, int total) {
  if (total <= 0) return {};
  return "Sentence " + std::to_string(index + 1) + " of " + std::to_string(total);
}

}  // namespace SnakeP
