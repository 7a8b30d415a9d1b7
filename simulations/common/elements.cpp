// The element table and its lookups.
#include "simulations/common/elements.h"

#include <array>

namespace explore::elements {

namespace {

using B = Block;
using F = Family;
using N = Nature;

// number, symbol, name, period, group, block, family, nature
constexpr std::array<Element, kElementCount> kElements{{
    {1, "H", "Hydrogen", 1, 1, B::kS, F::kNonmetal, N::kNonmetal},
    {2, "He", "Helium", 1, 18, B::kS, F::kNobleGas, N::kNonmetal},
    {3, "Li", "Lithium", 2, 1, B::kS, F::kAlkaliMetal, N::kMetal},
    {4, "Be", "Beryllium", 2, 2, B::kS, F::kAlkalineEarthMetal, N::kMetal},
    {5, "B", "Boron", 2, 13, B::kP, F::kMetalloid, N::kMetalloid},
    {6, "C", "Carbon", 2, 14, B::kP, F::kNonmetal, N::kNonmetal},
    {7, "N", "Nitrogen", 2, 15, B::kP, F::kNonmetal, N::kNonmetal},
    {8, "O", "Oxygen", 2, 16, B::kP, F::kNonmetal, N::kNonmetal},
    {9, "F", "Fluorine", 2, 17, B::kP, F::kHalogen, N::kNonmetal},
    {10, "Ne", "Neon", 2, 18, B::kP, F::kNobleGas, N::kNonmetal},
    {11, "Na", "Sodium", 3, 1, B::kS, F::kAlkaliMetal, N::kMetal},
    {12, "Mg", "Magnesium", 3, 2, B::kS, F::kAlkalineEarthMetal, N::kMetal},
    {13, "Al", "Aluminium", 3, 13, B::kP, F::kPostTransitionMetal, N::kMetal},
    {14, "Si", "Silicon", 3, 14, B::kP, F::kMetalloid, N::kMetalloid},
    {15, "P", "Phosphorus", 3, 15, B::kP, F::kNonmetal, N::kNonmetal},
    {16, "S", "Sulfur", 3, 16, B::kP, F::kNonmetal, N::kNonmetal},
    {17, "Cl", "Chlorine", 3, 17, B::kP, F::kHalogen, N::kNonmetal},
    {18, "Ar", "Argon", 3, 18, B::kP, F::kNobleGas, N::kNonmetal},
    {19, "K", "Potassium", 4, 1, B::kS, F::kAlkaliMetal, N::kMetal},
    {20, "Ca", "Calcium", 4, 2, B::kS, F::kAlkalineEarthMetal, N::kMetal},
    {21, "Sc", "Scandium", 4, 3, B::kD, F::kTransitionMetal, N::kMetal},
    {22, "Ti", "Titanium", 4, 4, B::kD, F::kTransitionMetal, N::kMetal},
    {23, "V", "Vanadium", 4, 5, B::kD, F::kTransitionMetal, N::kMetal},
    {24, "Cr", "Chromium", 4, 6, B::kD, F::kTransitionMetal, N::kMetal},
    {25, "Mn", "Manganese", 4, 7, B::kD, F::kTransitionMetal, N::kMetal},
    {26, "Fe", "Iron", 4, 8, B::kD, F::kTransitionMetal, N::kMetal},
    {27, "Co", "Cobalt", 4, 9, B::kD, F::kTransitionMetal, N::kMetal},
    {28, "Ni", "Nickel", 4, 10, B::kD, F::kTransitionMetal, N::kMetal},
    {29, "Cu", "Copper", 4, 11, B::kD, F::kTransitionMetal, N::kMetal},
    {30, "Zn", "Zinc", 4, 12, B::kD, F::kTransitionMetal, N::kMetal},
    {31, "Ga", "Gallium", 4, 13, B::kP, F::kPostTransitionMetal, N::kMetal},
    {32, "Ge", "Germanium", 4, 14, B::kP, F::kMetalloid, N::kMetalloid},
    {33, "As", "Arsenic", 4, 15, B::kP, F::kMetalloid, N::kMetalloid},
    {34, "Se", "Selenium", 4, 16, B::kP, F::kNonmetal, N::kNonmetal},
    {35, "Br", "Bromine", 4, 17, B::kP, F::kHalogen, N::kNonmetal},
    {36, "Kr", "Krypton", 4, 18, B::kP, F::kNobleGas, N::kNonmetal},
    {37, "Rb", "Rubidium", 5, 1, B::kS, F::kAlkaliMetal, N::kMetal},
    {38, "Sr", "Strontium", 5, 2, B::kS, F::kAlkalineEarthMetal, N::kMetal},
    {39, "Y", "Yttrium", 5, 3, B::kD, F::kTransitionMetal, N::kMetal},
    {40, "Zr", "Zirconium", 5, 4, B::kD, F::kTransitionMetal, N::kMetal},
    {41, "Nb", "Niobium", 5, 5, B::kD, F::kTransitionMetal, N::kMetal},
    {42, "Mo", "Molybdenum", 5, 6, B::kD, F::kTransitionMetal, N::kMetal},
    {43, "Tc", "Technetium", 5, 7, B::kD, F::kTransitionMetal, N::kMetal},
    {44, "Ru", "Ruthenium", 5, 8, B::kD, F::kTransitionMetal, N::kMetal},
    {45, "Rh", "Rhodium", 5, 9, B::kD, F::kTransitionMetal, N::kMetal},
    {46, "Pd", "Palladium", 5, 10, B::kD, F::kTransitionMetal, N::kMetal},
    {47, "Ag", "Silver", 5, 11, B::kD, F::kTransitionMetal, N::kMetal},
    {48, "Cd", "Cadmium", 5, 12, B::kD, F::kTransitionMetal, N::kMetal},
    {49, "In", "Indium", 5, 13, B::kP, F::kPostTransitionMetal, N::kMetal},
    {50, "Sn", "Tin", 5, 14, B::kP, F::kPostTransitionMetal, N::kMetal},
    {51, "Sb", "Antimony", 5, 15, B::kP, F::kMetalloid, N::kMetalloid},
    {52, "Te", "Tellurium", 5, 16, B::kP, F::kMetalloid, N::kMetalloid},
    {53, "I", "Iodine", 5, 17, B::kP, F::kHalogen, N::kNonmetal},
    {54, "Xe", "Xenon", 5, 18, B::kP, F::kNobleGas, N::kNonmetal},
    {55, "Cs", "Caesium", 6, 1, B::kS, F::kAlkaliMetal, N::kMetal},
    {56, "Ba", "Barium", 6, 2, B::kS, F::kAlkalineEarthMetal, N::kMetal},
    {57, "La", "Lanthanum", 6, kNoGroup, B::kF, F::kLanthanide, N::kMetal},
    {58, "Ce", "Cerium", 6, kNoGroup, B::kF, F::kLanthanide, N::kMetal},
    {59, "Pr", "Praseodymium", 6, kNoGroup, B::kF, F::kLanthanide, N::kMetal},
    {60, "Nd", "Neodymium", 6, kNoGroup, B::kF, F::kLanthanide, N::kMetal},
    {61, "Pm", "Promethium", 6, kNoGroup, B::kF, F::kLanthanide, N::kMetal},
    {62, "Sm", "Samarium", 6, kNoGroup, B::kF, F::kLanthanide, N::kMetal},
    {63, "Eu", "Europium", 6, kNoGroup, B::kF, F::kLanthanide, N::kMetal},
    {64, "Gd", "Gadolinium", 6, kNoGroup, B::kF, F::kLanthanide, N::kMetal},
    {65, "Tb", "Terbium", 6, kNoGroup, B::kF, F::kLanthanide, N::kMetal},
    {66, "Dy", "Dysprosium", 6, kNoGroup, B::kF, F::kLanthanide, N::kMetal},
    {67, "Ho", "Holmium", 6, kNoGroup, B::kF, F::kLanthanide, N::kMetal},
    {68, "Er", "Erbium", 6, kNoGroup, B::kF, F::kLanthanide, N::kMetal},
    {69, "Tm", "Thulium", 6, kNoGroup, B::kF, F::kLanthanide, N::kMetal},
    {70, "Yb", "Ytterbium", 6, kNoGroup, B::kF, F::kLanthanide, N::kMetal},
    {71, "Lu", "Lutetium", 6, 3, B::kD, F::kLanthanide, N::kMetal},
    {72, "Hf", "Hafnium", 6, 4, B::kD, F::kTransitionMetal, N::kMetal},
    {73, "Ta", "Tantalum", 6, 5, B::kD, F::kTransitionMetal, N::kMetal},
    {74, "W", "Tungsten", 6, 6, B::kD, F::kTransitionMetal, N::kMetal},
    {75, "Re", "Rhenium", 6, 7, B::kD, F::kTransitionMetal, N::kMetal},
    {76, "Os", "Osmium", 6, 8, B::kD, F::kTransitionMetal, N::kMetal},
    {77, "Ir", "Iridium", 6, 9, B::kD, F::kTransitionMetal, N::kMetal},
    {78, "Pt", "Platinum", 6, 10, B::kD, F::kTransitionMetal, N::kMetal},
    {79, "Au", "Gold", 6, 11, B::kD, F::kTransitionMetal, N::kMetal},
    {80, "Hg", "Mercury", 6, 12, B::kD, F::kTransitionMetal, N::kMetal},
    {81, "Tl", "Thallium", 6, 13, B::kP, F::kPostTransitionMetal, N::kMetal},
    {82, "Pb", "Lead", 6, 14, B::kP, F::kPostTransitionMetal, N::kMetal},
    {83, "Bi", "Bismuth", 6, 15, B::kP, F::kPostTransitionMetal, N::kMetal},
    {84, "Po", "Polonium", 6, 16, B::kP, F::kPostTransitionMetal, N::kMetal},
    {85, "At", "Astatine", 6, 17, B::kP, F::kHalogen, N::kNonmetal},
    {86, "Rn", "Radon", 6, 18, B::kP, F::kNobleGas, N::kNonmetal},
    {87, "Fr", "Francium", 7, 1, B::kS, F::kAlkaliMetal, N::kMetal},
    {88, "Ra", "Radium", 7, 2, B::kS, F::kAlkalineEarthMetal, N::kMetal},
    {89, "Ac", "Actinium", 7, kNoGroup, B::kF, F::kActinide, N::kMetal},
    {90, "Th", "Thorium", 7, kNoGroup, B::kF, F::kActinide, N::kMetal},
    {91, "Pa", "Protactinium", 7, kNoGroup, B::kF, F::kActinide, N::kMetal},
    {92, "U", "Uranium", 7, kNoGroup, B::kF, F::kActinide, N::kMetal},
    {93, "Np", "Neptunium", 7, kNoGroup, B::kF, F::kActinide, N::kMetal},
    {94, "Pu", "Plutonium", 7, kNoGroup, B::kF, F::kActinide, N::kMetal},
    {95, "Am", "Americium", 7, kNoGroup, B::kF, F::kActinide, N::kMetal},
    {96, "Cm", "Curium", 7, kNoGroup, B::kF, F::kActinide, N::kMetal},
    {97, "Bk", "Berkelium", 7, kNoGroup, B::kF, F::kActinide, N::kMetal},
    {98, "Cf", "Californium", 7, kNoGroup, B::kF, F::kActinide, N::kMetal},
    {99, "Es", "Einsteinium", 7, kNoGroup, B::kF, F::kActinide, N::kMetal},
    {100, "Fm", "Fermium", 7, kNoGroup, B::kF, F::kActinide, N::kMetal},
    {101, "Md", "Mendelevium", 7, kNoGroup, B::kF, F::kActinide, N::kMetal},
    {102, "No", "Nobelium", 7, kNoGroup, B::kF, F::kActinide, N::kMetal},
    {103, "Lr", "Lawrencium", 7, 3, B::kD, F::kActinide, N::kMetal},
    {104, "Rf", "Rutherfordium", 7, 4, B::kD, F::kTransitionMetal, N::kMetal},
    {105, "Db", "Dubnium", 7, 5, B::kD, F::kTransitionMetal, N::kMetal},
    {106, "Sg", "Seaborgium", 7, 6, B::kD, F::kTransitionMetal, N::kMetal},
    {107, "Bh", "Bohrium", 7, 7, B::kD, F::kTransitionMetal, N::kMetal},
    {108, "Hs", "Hassium", 7, 8, B::kD, F::kTransitionMetal, N::kMetal},
    {109, "Mt", "Meitnerium", 7, 9, B::kD, F::kTransitionMetal, N::kMetal},
    {110, "Ds", "Darmstadtium", 7, 10, B::kD, F::kTransitionMetal, N::kMetal},
    {111, "Rg", "Roentgenium", 7, 11, B::kD, F::kTransitionMetal, N::kMetal},
    {112, "Cn", "Copernicium", 7, 12, B::kD, F::kTransitionMetal, N::kMetal},
    {113, "Nh", "Nihonium", 7, 13, B::kP, F::kPostTransitionMetal, N::kMetal},
    {114, "Fl", "Flerovium", 7, 14, B::kP, F::kPostTransitionMetal, N::kMetal},
    {115, "Mc", "Moscovium", 7, 15, B::kP, F::kPostTransitionMetal, N::kMetal},
    {116, "Lv", "Livermorium", 7, 16, B::kP, F::kPostTransitionMetal, N::kMetal},
    {117, "Ts", "Tennessine", 7, 17, B::kP, F::kHalogen, N::kMetalloid},
    {118, "Og", "Oganesson", 7, 18, B::kP, F::kNobleGas, N::kNonmetal},
}};

// Columns of the f-block rows start under group 3.
constexpr int kFirstFBlockColumn = 2;
// Atomic number of the first period 6 row stored with kNoGroup. CellOf subtracts it to get an
// offset along the detached row, so it has to match the table: the ungrouped run there is 57 to
// 70, giving offsets 0 to 13.
constexpr int kLanthanum = 57;
// The same starting point for period 7, whose ungrouped run is 89 to 102. Both runs hold 14
// elements, so the two detached rows line up column for column.
constexpr int kActinium = 89;

}  // namespace

// The span views the table itself rather than a copy. The table has static storage, so the view
// and pointers into it stay valid for the whole run. Elements come in order of atomic number, so
// index 0 is Hydrogen.
std::span<const Element> All() { return kElements; }

// Direct index instead of a search, which relies on the table being sorted by atomic number with
// no gaps or repeats. A row inserted out of place would make this return the wrong element without
// any error.
const Element* ByNumber(int number) {
  // Numbers start at 1, so 0 and negatives are refused along with anything above kElementCount.
  // This must come before the indexing below, which does no bounds check of its own. Callers have
  // to handle the null result.
  if (number < 1 || number > kElementCount) return nullptr;
  // Atomic number 26 reads index 25, which is Iron.
  return &kElements[number - 1];
}

// Scans the table from the front and compares the whole symbol exactly, case included: "Fe" finds
// Iron, while "fe" and "FE" find nothing. Symbols are unique in the table, so the first match is
// the sole one.
const Element* BySymbol(std::string_view symbol) {
  // The loop variable has to stay a reference: the address of e is returned, and with a copy that
  // pointer would dangle as soon as the function returned.
  for (const Element& e : kElements)
    if (e.symbol == symbol) return &e;
  // An unknown symbol is an ordinary outcome reported as null, the same convention ByNumber and
  // ByName follow.
  return nullptr;
}

// Works like BySymbol but on the full name, so it depends on the table's spelling: "Aluminium",
// "Caesium" and "Sulfur" are found, while "Aluminum", "Cesium" and "Sulphur" give null.
const Element* ByName(std::string_view name) {
  for (const Element& e : kElements)
    if (e.name == name) return &e;
  return nullptr;
}

// Turns an element into a zero-based row and column for the table's usual layout, with the
// ungrouped f-block elements moved to two extra rows below the main grid. Expects an element from
// the table, since period and group are used without range checks.
Cell CellOf(const Element& element) {
  // The test is on group, not on family or block. Iron, period 4 and group 8, lands at row 3,
  // column 7. Lutetium belongs to the lanthanide family but has group 3, so it stays in the main
  // grid at row 5, column 2, and Lawrencium sits below it at row 6.
  if (element.group != kNoGroup) return {element.period - 1, element.group - 1};
  // Anything ungrouped outside period 6 is treated as period 7, which holds for the table because
  // kNoGroup appears in those two periods alone.
  int first = element.period == 6 ? kLanthanum : kActinium;
  // Periods fill rows from 0, so the detached rows are numbered from kPeriods on: period 6 first,
  // period 7 after it. Cerium, 58, gets column 2 + 58 - 57 = 3, and Nobelium, 102, gets column 2 +
  // 102 - 89 = 15, the last one used.
  return {element.period == 6 ? kPeriods : kPeriods + 1, kFirstFBlockColumn + element.number - first};
}

// The returned view points at a string literal, so it never expires and callers may keep it.
// FamilyName and NatureName do the same.
std::string_view BlockName(Block block) {
  switch (block) {
    case Block::kS:
      return "s-block";
    case Block::kP:
      return "p-block";
    case Block::kD:
      return "d-block";
    case Block::kF:
      return "f-block";
  }
  // Reached when the value matches no case, such as an integer cast to Block. With no default
  // label, compilers that check enum switches can point out an enumerator added later without a
  // name here.
  return "";
}

// Labels are plural because they name a whole group of elements, unlike the singular ones from
// NatureName.
std::string_view FamilyName(Family family) {
  switch (family) {
    case Family::kAlkaliMetal:
      return "Alkali metals";
    case Family::kAlkalineEarthMetal:
      return "Alkaline earth metals";
    case Family::kTransitionMetal:
      return "Transition metals";
    case Family::kLanthanide:
      // Covers 57 to 71, one more element than the detached row holds, because Lutetium carries
      // this family too. The actinides differ in the same way, through Lawrencium.
      return "Lanthanides";
    case Family::kActinide:
      return "Actinides";
    case Family::kPostTransitionMetal:
      return "Post-transition metals";
    case Family::kMetalloid:
      return "Metalloids";
    case Family::kNonmetal:
      // "Other" because halogens and noble gases have families of their own, though nearly all of
      // them are nonmetals by nature. Oxygen gets this label, while Chlorine gets "Halogens".
      return "Other nonmetals";
    case Family::kHalogen:
      return "Halogens";
    case Family::kNobleGas:
      return "Noble gases";
  }
  return "";
}

// Nature is a coarser division than family: Sodium, Iron and Uranium have three different families
// but all give "Metal". Neither can be worked out from the other in every case, as Tennessine is a
// halogen by family and a metalloid by nature.
std::string_view NatureName(Nature nature) {
  switch (nature) {
    case Nature::kMetal:
      return "Metal";
    case Nature::kNonmetal:
      return "Nonmetal";
    case Nature::kMetalloid:
      return "Metalloid";
  }
  return "";
}

}  // namespace explore::elements
