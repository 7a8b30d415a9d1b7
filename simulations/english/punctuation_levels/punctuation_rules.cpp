/*
 * Judges a sentence-punctuation exercise through free functions that keep no state: the caller
 * owns the marks, the flags for placed ones and the score. MarksOf turns each punctuated word into
 * slots around its letters, and NothingPlaced makes one flag per slot. GapAt turns a screen point
 * into a gap number; JudgeMark takes such a number and names the slot to fill, but leaves setting
 * its flag to the caller. LevelProblems checks authored levels with the same splitting.
 */
#include "simulations/english/punctuation_levels/punctuation_rules.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Punctuation {

namespace {
constexpr float kSameLine = 2;  // pixels between the bottom edges of tiles on one line
constexpr float kLineGap = 8;   // pixels between one line of tiles and the next
}  // namespace

namespace {
// The cast matters because the cctype functions are undefined for negative char values. Digits
// count as word characters, so "7." has the letters "7" and one mark.
bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

// A failed parse gives an empty vector, the same result as a valid empty list.
std::vector<LevelData> ParseLevels(const std::string& json, std::string* error) {
  auto levels = explore::ParseRecord<std::vector<LevelData>>(json, error);
  return levels ? *levels : std::vector<LevelData>{};
}

std::vector<std::string> SplitWords(const std::string& sentence) {
  std::vector<std::string> out;
  std::string word;
  for (char c : sentence) {
    if (c == ' ') {
      if (!word.empty()) out.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  // The last word has no space after it to push it out.
  if (!word.empty()) out.push_back(word);
  return out;
}

// Trims from both ends: "Run." in quotation marks has first = 1 and last = 4, leaving Run, with
// the stop and closing quote in `after`. A word of marks alone puts them all in `before`, and an
// apostrophe between letters stays in `letters`.
WordMarks MarksOf(const std::string& w) {
  WordMarks m;
  size_t first = 0, last = w.size();
  while (first < w.size() && !IsWordCharacter(w[first])) m.before.push_back(std::string(1, w[first++]));
  while (last > first && !IsWordCharacter(w[last - 1])) --last;
  for (size_t i = last; i < w.size(); ++i) m.after.push_back(std::string(1, w[i]));
  m.letters = w.substr(first, last - first);
  return m;
}

PlacedMarks NothingPlaced(const WordMarks& marks) {
  return {std::vector<bool>(marks.before.size(), false), std::vector<bool>(marks.after.size(), false)};
}

// Tries the word before the gap first, so a mark that would suit both sides goes to that word. Gap
// 0 has no word before it and gap n none after it.
MarkPlace JudgeMark(const std::vector<WordMarks>& words, const std::vector<PlacedMarks>& placed, int gap,
                    const std::string& mark) {
  // Guards against lists of different lengths, but not against differing slot counts inside a
  // word: `placed` must be built from the same marks.
  int n = static_cast<int>(std::min(words.size(), placed.size()));
  // The word before the gap: its marks after the letters fill from the letters outwards.
  if (int k = gap - 1; k >= 0 && k < n) {
    const auto& slots = placed[k].after;
    auto next = std::find(slots.begin(), slots.end(), false);
    if (next != slots.end()) {
      int s = static_cast<int>(next - slots.begin());
      if (words[k].after[s] == mark) return {true, k, true, s};
    }
  }
  // The word after the gap: its marks before the letters fill from the letters outwards too, so from the end.
  if (gap >= 0 && gap < n) {
    const auto& slots = placed[gap].before;
    // `before` is in reading order, so its highest index lies nearest the letters. The first empty
    // slot settles the matter: a mark meant for one further out is refused.
    for (int s = static_cast<int>(slots.size()) - 1; s >= 0; --s) {
      if (slots[s]) continue;
      if (words[gap].before[s] == mark) return {true, gap, false, s};
      break;
    }
  }
  return {};
}

// The letters come from `word`, not from `marks`, so the capital shows only once the caller has
// raised it.
std::string JoinedWord(const std::string& word, const WordMarks& marks, const PlacedMarks& placed) {
  std::string out;
  for (size_t i = 0; i < marks.before.size() && i < placed.before.size(); ++i)
    if (placed.before[i]) out += marks.before[i];
  out += word;
  for (size_t i = 0; i < marks.after.size() && i < placed.after.size(); ++i)
    if (placed.after[i]) out += marks.after[i];
  return out;
}

char FirstLetter(const std::string& text) {
  for (char c : text)
    if (IsLetter(c)) return c;
  return 0;
}

// The comparison minds case but not position, so it assumes both texts are the same word. Two
// texts without letters both give 0, and no capital is needed.
bool CapitalNeeded(const std::string& shown, const std::string& punctuated) {
  return FirstLetter(shown) != FirstLetter(punctuated);
}

// Changes index 0 only, so a word with a mark in front comes back as it was.
std::string Capitalised(const std::string& word) {
  std::string out = word;
  if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

int StarsWon(int c, const std::vector<int>& thresholds) {
  int won = 0;
  for (int t : thresholds)
    if (c >= t) ++won;
  return won;
}

int UnlockedAfterNext(int stored, int next) { return std::max(stored, next); }

std::vector<std::string> LevelProblems(const LevelData& level, const std::vector<std::string>& row) {
  std::vector<std::string> problems;
  auto plain = SplitWords(level.NonPunctuated);
  auto punctuated = SplitWords(level.Punctuated);
  if (plain.size() != punctuated.size()) {
    problems.push_back("the two sentences have different numbers of words");
    // The loop below indexes both lists by the plain one's size.
    return problems;
  }
  int marks = 0, capitals = 0;
  for (size_t i = 0; i < plain.size(); ++i) {
    WordMarks m = MarksOf(punctuated[i]);
    const std::string& w = plain[i];
    if (Lower(m.letters) != w) problems.push_back("word " + std::to_string(i + 1) + " differs: " + w);
    if (!std::all_of(w.begin(), w.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)); }))
      problems.push_back("the plain word " + w + " is not all small letters");
    // A mark between letters gets no slot from MarksOf, so the pupil could never place it.
    if (!std::all_of(m.letters.begin(), m.letters.end(), IsWordCharacter))
      problems.push_back("a mark inside the word " + punctuated[i]);
    for (const auto* side : {&m.before, &m.after})
      for (const auto& mark : *side) {
        ++marks;
        if (std::find(row.begin(), row.end(), mark) == row.end())
          problems.push_back("no such mark in the row: " + mark);
      }
    if (CapitalNeeded(w, punctuated[i])) ++capitals;
  }
  if (level.Total != marks + capitals)
    problems.push_back("Total is " + std::to_string(level.Total) + ", marks and capitals make " +
                       std::to_string(marks + capitals));
  const auto& s = level.Stars;
  // The size test must come first, as it shields the indexing.
  if (s.size() != 3 || !(0 < s[0] && s[0] < s[1] && s[1] < s[2] && s[2] <= level.Total))
    problems.push_back("the star thresholds do not rise from above 0 to at most Total");
  return problems;
}

int GapAt(const std::vector<explore::Rect>& wordBoxes, explore::Vec2 point) {
  // The lines, top first, each by the index of its first word and its bottom edge.
  std::vector<std::pair<size_t, float>> lines;
  for (size_t i = 0; i < wordBoxes.size(); ++i) {
    const explore::Rect& r = wordBoxes[i];
    // Compares with the line's first tile, not the previous one, so small offsets cannot add up
    // along a line.
    if (lines.empty() || std::abs(r.y - lines.back().second) > kSameLine) lines.push_back({i, r.y});
  }
  // The point is on the first line whose bottom (give or take the gap between lines) is not above it; under every
  // line it is after the last word.
  for (size_t k = 0; k < lines.size(); ++k) {
    // With bottoms at 100 and 50, a point at y 95 still belongs to the top line (95 >= 92), while
    // 70 falls to the second.
    if (point.y < lines[k].second - kLineGap) continue;
    size_t end = k + 1 < lines.size() ? lines[k + 1].first : wordBoxes.size();
    int gap = static_cast<int>(lines[k].first);
    for (size_t i = lines[k].first; i < end; ++i)
      if (wordBoxes[i].Center().x < point.x) gap = static_cast<int>(i) + 1;
    return gap;
  }
  return static_cast<int>(wordBoxes.size());
}

}  // namespace Punctuation
