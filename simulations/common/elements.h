#pragma once
// The 118 elements as a school periodic table shows them: symbol, name, atomic number, period, group, block,
// family and nature. Plain data, with lookups by number, symbol and name.
//
// The table is the long form of 18 groups. Group 3 holds Sc, Y, Lu and Lr, and the f-block rows beneath it hold
// La to Yb and Ac to No, fourteen each, as an f subshell holds fourteen electrons. Helium stands above neon but is
// an s-block element (1s²). Elements 104 to 118 are made only a few atoms at a time: their families follow their
// groups, and their natures are predicted ones: tennessine a metalloid, for the halogens grow more metallic down
// the group.
#include <span>
#include <string_view>

namespace explore::elements {

enum class Block { kS, kP, kD, kF };

enum class Family {
  kAlkaliMetal,
  kAlkalineEarthMetal,
  kTransitionMetal,
  kLanthanide,
  kActinide,
  kPostTransitionMetal,
  kMetalloid,
  kNonmetal,  // the reactive nonmetals that are not halogens: H, C, N, O, P, S, Se
  kHalogen,
  kNobleGas,
};

enum class Nature { kMetal, kNonmetal, kMetalloid };

// Groups run 1 to 18; an element of the two f-block rows belongs to none of them.
constexpr int kNoGroup = 0;
constexpr int kElementCount = 118;
constexpr int kPeriods = 7;
constexpr int kGroups = 18;
// The first element whose nature is only predicted.
constexpr int kFirstPredicted = 104;

struct Element {
  int number;
  std::string_view symbol;
  std::string_view name;
  int period;
  int group;  // 1 to 18, or kNoGroup in the f-block
  Block block;
  Family family;
  Nature nature;

  bool NaturePredicted() const { return number >= kFirstPredicted; }
};

// Where an element stands in the long-form table: rows 0 to 6 are the periods, rows 7 and 8 the lanthanide and
// actinide rows of the f-block under it; columns 0 to 17 are the groups, and the f-block rows fill columns 2 to 15.
struct Cell {
  int row;
  int column;
  bool operator==(const Cell&) const = default;
};
constexpr int kTableRows = 9;
constexpr int kTableColumns = 18;

// In atomic-number order: All()[n - 1] is element n.
std::span<const Element> All();
// An element of the table, which lives for the whole run, or null when none fits.
const Element* ByNumber(int number);
const Element* BySymbol(std::string_view symbol);
const Element* ByName(std::string_view name);
Cell CellOf(const Element& element);

std::string_view BlockName(Block block);     // "s-block"
std::string_view FamilyName(Family family);  // "Alkali metals"
std::string_view NatureName(Nature nature);  // "Metal"

}  // namespace explore::elements
