/*
 * Reduces filled boxes to singles and pairs per subshell, and works out ground states as electron
 * counts per subshell. A diagram and an answer both pass through CountBySubshell, so Accepts
 * compares like with like. GroundState and ConfigurationOf yield the same kind of array, which
 * Notation turns into text. The arrays share the index order of Subshell, so kShell and kLetter
 * must change together with that enum.
 */
#include "simulations/chemistry/electronic_configuration/orbitals.h"

#include <algorithm>

namespace ElectronicConfiguration {

namespace {

constexpr int kElectronsPerBox = 2;
constexpr int kHighestProtons = 38;  // strontium, [Kr] 5s²: beyond it 4d fills, which has no boxes here

constexpr int kChromium = 24;
constexpr int kCopper = 29;

// Principal quantum number and letter of each subshell, by index of Subshell.
constexpr int kShell[kSubshellCount] = {1, 2, 2, 3, 3, 4, 3, 4, 5};
constexpr char kLetter[kSubshellCount] = {'s', 's', 'p', 's', 'p', 's', 'd', 'p', 's'};

int Index(Subshell s) { return static_cast<int>(s); }

std::string Superscript(int n) {
  static const char* const kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::string text;
  // Each decimal digit picks its own glyph, so 10 becomes "¹⁰". The index holds only for digits,
  // so n must not be negative.
  for (char c : std::to_string(n)) text += kDigits[c - '0'];
  return text;
}

}  // namespace

Subshell SubshellOf(BondName box) {
  switch (box) {
    case BondName::One_S:
      return Subshell::S1;
    case BondName::Two_S:
      return Subshell::S2;
    case BondName::Three_S:
      return Subshell::S3;
    case BondName::Four_S:
      return Subshell::S4;
    case BondName::Five_S:
      return Subshell::S5;
    case BondName::Two_PX:
    case BondName::Two_PY:
    case BondName::Two_PZ:
      return Subshell::P2;
    case BondName::Three_PX:
    case BondName::Three_PY:
    case BondName::Three_PZ:
      return Subshell::P3;
    case BondName::Four_PX:
    case BondName::Four_PY:
    case BondName::Four_PZ:
      return Subshell::P4;
    default:
      // The five 3d boxes land here, and so would a box newly added to BondName without a case of
      // its own.
      return Subshell::D3;
  }
}

int BoxesIn(Subshell s) {
  switch (kLetter[Index(s)]) {
    case 'p':
      return 3;
    case 'd':
      return 5;
    default:
      return 1;
  }
}

int Capacity(Subshell s) { return kElectronsPerBox * BoxesIn(s); }

std::string SubshellName(Subshell s) { return std::to_string(kShell[Index(s)]) + kLetter[Index(s)]; }

Occupancies CountBySubshell(const Filling& filling) {
  Occupancies counts{};
  for (int b = 0; b < kBoxCount; ++b) {
    if (!filling[b]) continue;
    // BondName and Subshell are numbered differently, hence the mapping: Two_PX is box 5 but
    // counts under subshell 2.
    Occupancy& o = counts[Index(SubshellOf(static_cast<BondName>(b)))];
    (*filling[b] == BondType::SingleBond ? o.singles : o.pairs) += 1;
  }
  return counts;
}

Occupancies CountBySubshell(const std::vector<Bond>& answer) {
  Filling filling{};
  // A box listed twice keeps its last type and counts once.
  for (const Bond& b : answer) filling[static_cast<int>(b.name)] = b.type;
  return CountBySubshell(filling);
}

bool Accepts(const Filling& filling, const std::vector<Bond>& answer) {
  return CountBySubshell(filling) == CountBySubshell(answer);
}

Occupancy HundsRule(int electrons, int boxes) {
  electrons = std::clamp(electrons, 0, kElectronsPerBox * boxes);
  if (electrons <= boxes) return {electrons, 0};
  // Electrons beyond one per box each pair up with one already there: 4 in 3 boxes give 1 pair and
  // leave 2 singles.
  int pairs = electrons - boxes;
  return {boxes - pairs, pairs};
}

std::optional<Configuration> GroundState(int protons, int charge) {
  int electrons = protons - charge;
  // The electron count is bounded too: strontium with charge -1 would need 39 places, and the
  // boxes hold 38.
  if (protons < 1 || protons > kHighestProtons || electrons < 0 || electrons > kHighestProtons) return std::nullopt;
  // The neutral atom first, filling in aufbau order.
  Configuration c{};
  int left = protons;
  for (int s = 0; s < kSubshellCount && left > 0; ++s) {
    c[s] = std::min(left, Capacity(static_cast<Subshell>(s)));
    left -= c[s];
  }
  // A half-filled or filled 3d subshell is the more stable: one 4s electron moves into it.
  if (protons == kChromium || protons == kCopper) {
    // Done before the charge is applied, so ions start from the adjusted atom: Cu⁺ loses its
    // single 4s electron and keeps 3d¹⁰.
    c[Index(Subshell::S4)] -= 1;
    c[Index(Subshell::D3)] += 1;
  }
  // An anion's extra electrons go on in aufbau order.
  for (int s = 0; s < kSubshellCount && charge < 0; ++s) {
    // A full subshell adds 0. For N³⁻, 2p goes from 3 to 6 and charge reaches 0, which ends this
    // loop and skips the cation loop.
    int add = std::min(Capacity(static_cast<Subshell>(s)) - c[s], -charge);
    c[s] += add;
    charge += add;
  }
  // A cation loses electrons from the highest shell first, and within a shell from the highest subshell.
  while (charge > 0) {
    int from = -1;
    for (int s = 0; s < kSubshellCount; ++s) {
      if (c[s] == 0) continue;
      // Shell is compared before index because 3d comes after 4s in the array: Fe³⁺ gives up both
      // 4s electrons, then one 3d, leaving 3d⁵.
      if (from < 0 || kShell[s] > kShell[from] || (kShell[s] == kShell[from] && s > from)) from = s;
    }
    if (from < 0) break;
    c[from] -= 1;
    charge -= 1;
  }
  return c;
}

Configuration ConfigurationOf(const std::vector<Bond>& answer) {
  Configuration c{};
  Occupancies counts = CountBySubshell(answer);
  for (int s = 0; s < kSubshellCount; ++s) c[s] = counts[s].Electrons();
  return c;
}

std::string Notation(const Configuration& c) {
  std::string text;
  for (int s = 0; s < kSubshellCount; ++s) {
    // Empty subshells are left out, so a bare nucleus such as H⁺ gives an empty string.
    if (c[s] == 0) continue;
    if (!text.empty()) text += ' ';
    text += SubshellName(static_cast<Subshell>(s)) + Superscript(c[s]);
  }
  return text;
}

}  // namespace ElectronicConfiguration
