#pragma once
// The orbital boxes of the game, the subshells they make up, and how a filled diagram is judged against an answer.
// Plain values in and out, so that the chemistry is tested without a scene.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/schema.h"

namespace ElectronicConfiguration {

// What a stamp puts into a box.
enum class BondType { SingleBond, DoubleBond };  // one electron, an electron pair

// The nineteen boxes, 1s to 5s, 2p to 4p in x, y and z, and the five 3d orbitals.
enum class BondName {
  One_S,
  Two_S,
  Three_S,
  Four_S,
  Five_S,
  Two_PX,
  Two_PY,
  Two_PZ,
  Three_PX,
  Three_PY,
  Three_PZ,
  Four_PX,
  Four_PY,
  Four_PZ,
  Three_DXY,
  Three_DYZ,
  Three_DXZ,
  Three_DX_Sq_Y_Sq,
  Three_DZ_Sq,
};
constexpr int kBoxCount = 19;

// The subshells the boxes make up, in the order of rising energy in which they fill (the aufbau order up to 5s).
enum class Subshell { S1, S2, P2, S3, P3, S4, D3, P4, S5 };
constexpr int kSubshellCount = 9;

Subshell SubshellOf(BondName box);
int BoxesIn(Subshell s);               // 1, 3 or 5
int Capacity(Subshell s);              // two electrons a box
std::string SubshellName(Subshell s);  // "3d"

// One box of an answer and what it holds.
struct Bond {
  BondName name = BondName::One_S;
  BondType type = BondType::DoubleBond;
};

// A species the game asks for: its name as the heading shows it, and the boxes its configuration fills.
struct Question {
  std::string title;
  std::vector<Bond> names;
};
RECORD(Bond, name, type);
RECORD(Question, title, names);

// What the pupil has put into each box: nothing, one electron or a pair (a later stamp replaces an earlier one).
using Filling = std::array<std::optional<BondType>, kBoxCount>;

// Boxes of one subshell holding one electron, and holding a pair.
struct Occupancy {
  int singles = 0;
  int pairs = 0;
  int Electrons() const { return singles + 2 * pairs; }
  bool operator==(const Occupancy&) const = default;
};
using Occupancies = std::array<Occupancy, kSubshellCount>;

Occupancies CountBySubshell(const Filling& filling);
Occupancies CountBySubshell(const std::vector<Bond>& answer);

// A diagram answers a question when every subshell holds as many single electrons and as many pairs as the answer's.
// The boxes of a p or d subshell have the same energy, so which of them hold the electrons does not matter; a filled
// box in a subshell that the answer leaves empty is wrong.
bool Accepts(const Filling& filling, const std::vector<Bond>& answer);

// ---- the chemistry ----

// Electrons in each subshell, in aufbau order.
using Configuration = std::array<int, kSubshellCount>;

// The ground state of the atom or ion with this many protons and this charge (1 to 38 protons, as far as the boxes
// go; nullopt beyond). Subshells fill in aufbau order, except that chromium and copper take one 4s electron into 3d
// (3d⁵ 4s¹, 3d¹⁰ 4s¹). A positive ion loses its electrons from the outermost shell first, so 4s empties before 3d.
std::optional<Configuration> GroundState(int protons, int charge = 0);

// How a subshell's boxes hold this many electrons by Hund's rule: one in each box before any pairs up.
Occupancy HundsRule(int electrons, int boxes);

// The configuration written as a textbook writes it, in aufbau order: "1s² 2s² 2p⁶ 3s¹".
std::string Notation(const Configuration& c);
Configuration ConfigurationOf(const std::vector<Bond>& answer);

}  // namespace ElectronicConfiguration

ENUM_NAMES(ElectronicConfiguration::BondType, "SingleBond", "DoubleBond");
ENUM_NAMES(ElectronicConfiguration::BondName, "One_S", "Two_S", "Three_S", "Four_S", "Five_S", "Two_PX", "Two_PY",
           "Two_PZ", "Three_PX", "Three_PY", "Three_PZ", "Four_PX", "Four_PY", "Four_PZ", "Three_DXY", "Three_DYZ",
           "Three_DXZ", "Three_DX_Sq_Y_Sq", "Three_DZ_Sq");
