/*
 * Tallies caught atoms against a target formula, and supplies the formula texts, the next level
 * and the stars. The tally belongs to the caller: Pot adds the caught atom first, and JudgeCatch
 * then reads a count that already includes it.
 */
#include "simulations/chemistry/covalent_bond_games/catch_rules.h"

#include <algorithm>
#include <cctype>

#include "simulations/common/elements.h"

namespace CovalentBond {

namespace {
constexpr float kThreeStarsLeft = 30;  // seconds still on the clock
constexpr float kTwoStarsLeft = 15;

// The pointer refers into the list itself, so it must not be kept across a Pot call that may add
// an entry.
const Symbol* Find(const std::vector<Symbol>& list, const std::string& atom) {
  auto it = std::find_if(list.begin(), list.end(), [&](const Symbol& s) { return s.Atom == atom; });
  return it == list.end() ? nullptr : &*it;
}
}  // namespace

std::string FormulaText(const std::vector<Symbol>& formula) {
  std::string text;
  for (const Symbol& s : formula) {
    text += s.Atom;
    if (s.Count > 1) text += "<sub>" + std::to_string(s.Count) + "</sub>";
  }
  return text;
}

std::string AtomsInWords(const std::vector<Symbol>& formula) {
  std::string text;
  for (size_t i = 0; i < formula.size(); ++i) {
    if (i > 0) text += i + 1 == formula.size() ? " and " : ", ";
    const Symbol& s = formula[i];
    const auto* element = explore::elements::BySymbol(s.Atom);
    std::string name = element ? std::string(element->name) : s.Atom;
    if (element)
      std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    text += std::to_string(s.Count) + " " + name + (s.Count == 1 ? " atom" : " atoms");
  }
  return text;
}

int Pot(std::vector<Symbol>& potted, const std::string& atom) {
  for (Symbol& s : potted)
    if (s.Atom == atom) return ++s.Count;
  potted.push_back({atom, 1});
  return 1;
}

CatchOutcome JudgeCatch(const std::vector<Symbol>& target, const std::vector<Symbol>& potted, const std::string& atom) {
  const Symbol* wanted = Find(target, atom);
  const Symbol* caught = Find(potted, atom);
  // For a target of one C and two O, a second C loses at once, while the first O waits at 1 of 2.
  // The second O reaches the loop below and wins only if the C is there too.
  if (!wanted || !caught || caught->Count > wanted->Count) return CatchOutcome::Lost;
  if (caught->Count < wanted->Count) return CatchOutcome::Waiting;
  for (const Symbol& t : target) {
    const Symbol* p = Find(potted, t.Atom);
    if (!p || p->Count != t.Count) return CatchOutcome::Waiting;
  }
  return CatchOutcome::Won;
}

int PickLevel(int count, int last, explore::Random& random) {
  if (count <= 1) return 0;
  // Starting from last forces at least one draw. The early return matters, since with a single
  // level the loop could never find a different one.
  int pick = last;
  while (pick == last) pick = random.Range(0, count);
  return pick;
}

int StarsFor(bool won, float secondsLeft) {
  if (!won) return 0;
  if (secondsLeft >= kThreeStarsLeft) return 3;
  if (secondsLeft >= kTwoStarsLeft) return 2;
  return 1;
}

}  // namespace CovalentBond
