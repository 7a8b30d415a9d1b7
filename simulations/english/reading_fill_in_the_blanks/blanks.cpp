/*
 * Turns the quiz's text and numbers into answers without touching the scene, so each function
 * works from its arguments alone. Question text is parsed as JSON, its member names are lowered,
 * and the result is read into the records. Chip captions and chip matching belong together: a
 * caption may gain a line break, and matching drops all white space, so the break cannot spoil a
 * fit. The rest covers paging, shuffling, the health bar and the scoring.
 */
#include "simulations/english/reading_fill_in_the_blanks/blanks.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace TheDyingSun {

namespace {

// The same JSON with every member name in lower case, so that records match names whatever their case.
explore::Json LowerCaseNames(const explore::Json& json) {
  if (json.IsArray()) {
    explore::Json out = explore::Json::MakeArray();
    for (const explore::Json& e : json.ElementsRef()) out.Push(LowerCaseNames(e));
    return out;
  }
  // Strings, numbers and other plain values pass through unchanged, so only names lose their case,
  // not the questions or words.
  if (!json.IsObject()) return json;
  explore::Json out = explore::Json::MakeObject();
  for (const auto& [name, value] : json.MembersRef()) {
    std::string lower = name;
    // std::tolower is undefined for negative values, which a plain char may hold for bytes above
    // 127, hence the cast.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // When two names differ only in case, the first one met is kept and later ones are dropped.
    if (!out.Has(lower)) out.Set(lower, LowerCaseNames(value));
  }
  return out;
}

bool IsWhiteSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::optional<QuestionAndOptionList> ParseQuestions(std::string_view text, std::string* error) {
  std::optional<explore::Json> json = explore::Json::Parse(text, error);
  if (!json) return std::nullopt;
  return explore::ReadRecord<QuestionAndOptionList>(LowerCaseNames(*json), error);
}

std::string WithoutWhiteSpace(std::string_view text) {
  std::string out;
  for (char c : text)
    if (!IsWhiteSpace(c)) out += c;
  return out;
}

bool ChipFits(std::string_view chipText, std::string_view blankOption) {
  std::string chip = WithoutWhiteSpace(chipText);
  // Case still counts, and a chip with no text fits nothing, not even an empty blank.
  return !chip.empty() && chip == WithoutWhiteSpace(blankOption);
}

std::string Completed(std::string question, const std::string& word) {
  constexpr std::string_view kBlank = "_____";
  size_t at = question.find(kBlank);
  // Only the first blank is filled, and a run of fewer than five underscores is not taken for one.
  if (at == std::string::npos) return question;
  size_t end = at;
  while (end < question.size() && question[end] == '_') ++end;  // a longer blank goes whole
  return question.replace(at, end - at, word);
}

std::string ChipCaption(std::string option) {
  if (size_t space = option.find(' '); space != std::string::npos) option[space] = '\n';
  return option;
}

int Wrap(int index, int step, int count) {
  if (count <= 0) return 0;
  // A step past an end lands on the opposite end, not on a remainder: from 7 of 8, a step of +3
  // gives 0, not 2.
  int next = index + step;
  if (next < 0) return count - 1;
  if (next >= count) return 0;
  return next;
}

std::vector<std::string> Shuffled(std::vector<std::string> options, explore::Random& random) {
  // Each key is drawn once before sorting, so the comparison stays consistent throughout; equal
  // keys keep their old order.
  std::vector<std::pair<float, std::string>> keyed;
  for (std::string& o : options) keyed.emplace_back(random.Value(), std::move(o));
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> out;
  for (auto& [key, o] : keyed) out.push_back(std::move(o));
  return out;
}

std::optional<BarLook> BarFor(int health) {
  // Only these exact values match. 20 shares the picture of 40, and 0 differs from it by the empty
  // icon.
  switch (health) {
    case 100:
      return BarLook{100, false};
    case 80:
      return BarLook{80, false};
    case 60:
      return BarLook{60, false};
    case 40:
      return BarLook{40, false};
    case 20:
      return BarLook{40, false};
    case 0:
      return BarLook{40, true};
    default:
      return std::nullopt;
  }
}

std::string HealthText(int health) { return std::to_string(health) + "%"; }

int StarsFor(int firstTryAnswers) {
  if (firstTryAnswers == 8) return 3;
  if (firstTryAnswers == 6 || firstTryAnswers == 7) return 2;
  if (firstTryAnswers == 4 || firstTryAnswers == 5) return 1;
  return 0;
}

Tally TallyAnswers(const std::vector<bool>& wrongDrop, const std::vector<bool>& filled) {
  Tally tally;
  for (size_t i = 0; i < std::max(wrongDrop.size(), filled.size()); ++i) {
    // The lists may differ in length; an entry past the end of one counts as false. Wrong is
    // tested before done, so a sentence filled after a wrong word stays wrong.
    bool wrong = i < wrongDrop.size() && wrongDrop[i];
    bool done = i < filled.size() && filled[i];
    if (wrong)
      ++tally.wrong;
    else if (done)
      ++tally.rightFirstTime;
    else
      ++tally.notDone;
  }
  return tally;
}

}  // namespace TheDyingSun
