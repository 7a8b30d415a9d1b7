/*
 * Compares the pupil's lines with a structure's bonds, words what was found and spaces the
 * parallel lines of one bond. JudgeDrawing runs the search in Matches twice, first loosely and
 * then exactly. WhatIsWrong does not repeat that search: it makes narrower tests on atoms and
 * pairs, with a general sentence as its last resort. Atom i has to be the same atom in the element
 * list and in both tables, since everything here is addressed by that index. Nothing is kept
 * between calls.
 */
#include "simulations/chemistry/covalent_bond_games/bond_rules.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace CovalentBond {

namespace {

// Indexed by bond order, like kBondWord, so slot 0 only fills the place of "no bond". Neither
// array has an entry above 3, and code that uses them has to rule out higher orders first.
constexpr const char* kBondSign[] = {"", "\u2013", "=", "\u2261"};  // –, =, ≡
constexpr const char* kBondWord[] = {"", "single", "double", "triple"};
constexpr const char* kNumberWord[] = {"no", "one", "two", "three", "four", "five", "six", "seven", "eight"};

constexpr const char* kNotABond = "One of the lines is not a bond of this molecule.";

std::string NumberWord(int n) {
  return n >= 0 && n < static_cast<int>(std::size(kNumberWord)) ? kNumberWord[n] : std::to_string(n);
}

// Whether some relabelling of the atoms, each onto an atom of its own element, takes the drawn lines onto the
// structure: equal everywhere (`exact`), or nowhere more than the structure has.
bool Matches(const std::vector<std::string>& elements, const BondTable& required, const BondTable& drawn, bool exact) {
  // A backtracking search: structure atoms are placed in index order, and each pair is compared
  // once, when its later atom is placed. The work can grow with the number of ways to permute
  // atoms of one element, so it suits small molecules.
  int n = required.Atoms();
  std::vector<int> image(static_cast<size_t>(n), -1);  // the drawn atom that plays structure atom i
  std::vector<bool> used(static_cast<size_t>(n), false);
  std::function<bool(int)> place = [&](int i) {
    if (i == n) return true;
    for (int d = 0; d < n; ++d) {
      if (used[d] || elements[d] != elements[i]) continue;
      bool fits = true;
      for (int j = 0; j < i && fits; ++j) {
        // With ethene's hydrogens swapped, structure atom 2 needs one line to carbon 0. Drawn
        // atoms 2 and 3 have none to it, so the exact search passes them over and settles on 4.
        int want = required.Between(i, j), got = drawn.Between(d, image[j]);
        fits = exact ? got == want : got <= want;
      }
      if (!fits) continue;
      image[i] = d;
      used[d] = true;
      if (place(i + 1)) return true;
      // Only the mark needs undoing: image[i] is overwritten by the next candidate, and just the
      // entries below i are ever read.
      used[d] = false;
    }
    return false;
  };
  return place(0);
}

}  // namespace

// The diagonal is summed too, which is harmless as long as no atom is bonded to itself.
int BondTable::Valence(int atom) const {
  int sum = 0;
  for (int b = 0; b < n_; ++b) sum += Between(atom, b);
  return sum;
}

Drawing JudgeDrawing(const std::vector<std::string>& elements, const BondTable& required, const BondTable& drawn) {
  // Between does not check its indices, so tables of unequal size must be turned away before the
  // search.
  if (static_cast<int>(elements.size()) != required.Atoms() || drawn.Atoms() != required.Atoms()) return Drawing::Wrong;
  // The loose test comes first because failing it means no relabelling can be completed by adding
  // lines. An empty drawing passes it and ends as Missing if the structure has bonds.
  if (!Matches(elements, required, drawn, false)) return Drawing::Wrong;
  return Matches(elements, required, drawn, true) ? Drawing::Complete : Drawing::Missing;
}

bool PassesOverAnotherAtom(explore::Vec3 a, explore::Vec3 b, const std::vector<explore::Vec3>& others, float radius) {
  explore::Vec2 along{b.x - a.x, b.y - a.y};
  float length2 = along.x * along.x + along.y * along.y;
  // Atoms at the same spot would make the division by length2 below meaningless.
  if (length2 <= 1e-10f) return false;
  for (const explore::Vec3& o : others) {
    // The nearest point of the join to the atom's middle, strictly between the ends.
    float t = ((o.x - a.x) * along.x + (o.y - a.y) * along.y) / length2;
    if (t <= 0 || t >= 1) continue;
    float dx = a.x + along.x * t - o.x, dy = a.y + along.y * t - o.y;
    if (dx * dx + dy * dy < radius * radius) return true;
  }
  return false;
}

explore::Vec3 LineOffset(explore::Vec3 a, explore::Vec3 b, int index) {
  if (index <= 0) return {0, 0, 0};
  explore::Vec2 along{b.x - a.x, b.y - a.y};
  float length = std::sqrt(along.x * along.x + along.y * along.y);
  if (length <= 1e-5f) return {0, 0, 0};
  // The join turned a quarter turn. Swapping a and b flips it, so all lines of one pair must be
  // given the same a and b; otherwise index 1 one way and index 2 the other would land on the same
  // place.
  explore::Vec2 normal{-along.y / length, along.x / length};
  // 1 → +1, 2 → −1, 3 → +2, 4 → −2 spacings.
  float steps = static_cast<float>((index + 1) / 2) * (index % 2 == 1 ? 1.0f : -1.0f);
  return {normal.x * kLineSpacing * steps, normal.y * kLineSpacing * steps, 0};
}

std::string BondsInWords(const std::vector<std::string>& elements, const BondTable& bonds) {
  struct Kind {
    std::string a, b;
    int order;
    int count;
  };
  std::vector<Kind> kinds;
  int n = bonds.Atoms();
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) {
      int order = bonds.Between(i, j);
      if (order <= 0 || order > 3) continue;
      bool counted = false;
      for (Kind& k : kinds)
        if (k.order == order &&
            ((k.a == elements[i] && k.b == elements[j]) || (k.a == elements[j] && k.b == elements[i]))) {
          ++k.count;
          counted = true;
        }
      if (!counted) kinds.push_back({elements[i], elements[j], order, 1});
    }
  std::string text;
  for (size_t k = 0; k < kinds.size(); ++k) {
    if (k > 0) text += k + 1 == kinds.size() ? " and " : ", ";
    const Kind& kind = kinds[k];
    text += NumberWord(kind.count) + " " + kind.a + kBondSign[kind.order] + kind.b + " " + kBondWord[kind.order] +
            (kind.count == 1 ? " bond" : " bonds");
  }
  return text;
}

std::string WhatIsWrong(const std::vector<std::string>& elements, const BondTable& required, const BondTable& drawn) {
  int n = required.Atoms();
  if (drawn.Atoms() != n || static_cast<int>(elements.size()) != n) return kNotABond;
  auto bonds = [](int count) { return count == 1 ? std::string(" bond") : std::string(" bonds"); };

  // An atom with more lines than the bonds its element forms in this molecule.
  for (int i = 0; i < n; ++i) {
    // The highest valence among atoms of this element, as any of them may stand for this one.
    int forms = 0;
    for (int k = 0; k < n; ++k)
      if (elements[k] == elements[i]) forms = std::max(forms, required.Valence(k));
    if (drawn.Valence(i) > forms)
      return "Each " + elements[i] + " atom forms " + std::to_string(forms) + bonds(forms) + ", but one " +
             elements[i] + " has " + std::to_string(drawn.Valence(i)) + " lines.";
  }

  // Lines between two elements that the molecule does not bond, or more of them than its bond of those two has.
  auto samePair = [&](int i, int j, int k, int l) {
    return (elements[i] == elements[k] && elements[j] == elements[l]) ||
           (elements[i] == elements[l] && elements[j] == elements[k]);
  };
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) {
      int lines = drawn.Between(i, j);
      if (lines <= 0) continue;
      // The highest order the structure has between these two elements, how many bonds have that
      // order, and the first such pair, whose element order the message follows.
      int order = 0, count = 0, first = -1, second = -1;
      for (int k = 0; k < n; ++k)
        for (int l = k + 1; l < n; ++l) {
          int o = required.Between(k, l);
          if (o <= 0 || !samePair(i, j, k, l)) continue;
          if (o > order) {
            order = o;
            count = 0;
            first = k;
            second = l;
          }
          if (o == order) ++count;
        }
      if (order == 0)
        return "The " + elements[i] + kBondSign[1] + elements[j] + " line is not a bond of this molecule.";
      // Three lines between ethene's carbons pass the valence test, 3 against 4, but exceed order
      // 2 here. As count is 1, the sentence is in the singular.
      if (lines > order && order <= 3) {
        std::string bond = elements[first] + kBondSign[order] + elements[second];
        std::string drawnAs = lines > 3    ? std::to_string(lines) + " lines"
                              : count == 1 ? std::string("a ") + kBondWord[lines] + " bond"
                                           : std::string(kBondWord[lines]) + " bonds";
        return count == 1 ? "The " + bond + " bond is a " + kBondWord[order] + " bond, not " + drawnAs + "."
                          : "The " + bond + " bonds are " + kBondWord[order] + " bonds, not " + drawnAs + ".";
      }
    }

  // An atom bonded to more atoms of one element than any atom of its own element is in the molecule.
  std::vector<std::string> kinds;
  for (const std::string& e : elements)
    if (std::find(kinds.begin(), kinds.end(), e) == kinds.end()) kinds.push_back(e);
  auto partners = [&](const BondTable& table, int atom, const std::string& element) {
    int count = 0;
    for (int j = 0; j < n; ++j)
      if (j != atom && elements[j] == element && table.Between(atom, j) > 0) ++count;
    return count;
  };
  for (int i = 0; i < n; ++i)
    for (const std::string& f : kinds) {
      // For ethene with three hydrogens on one carbon, most is 2 and drawnTo is 3. Lines are not
      // counted here, only distinct partners.
      int most = 0;
      for (int k = 0; k < n; ++k)
        if (elements[k] == elements[i]) most = std::max(most, partners(required, k, f));
      int drawnTo = partners(drawn, i, f);
      if (drawnTo > most)
        return "Each " + elements[i] + " atom bonds to at most " + NumberWord(most) + " " + f +
               (most == 1 ? " atom" : " atoms") + ", but one " + elements[i] + " has lines to " + NumberWord(drawnTo) +
               ".";
    }
  // Reached when each atom and pair looks possible but the whole does not fit, such as three O
  // atoms joined in a ring where the structure is a chain.
  return kNotABond;
}

std::string ValenceText(const std::vector<std::string>& elements, const BondTable& bonds) {
  std::vector<std::string> seen;
  std::string text;
  // Bounded by both sizes, so neither the table nor the list is read past its end.
  for (int i = 0; i < bonds.Atoms() && i < static_cast<int>(elements.size()); ++i) {
    if (std::find(seen.begin(), seen.end(), elements[i]) != seen.end()) continue;
    seen.push_back(elements[i]);
    int v = bonds.Valence(i);
    if (!text.empty()) text += "\n";
    text += elements[i] + " forms " + std::to_string(v) + (v == 1 ? " bond" : " bonds");
  }
  return text;
}

}  // namespace CovalentBond
