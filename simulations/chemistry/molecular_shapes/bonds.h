#pragma once
// The chemistry of the lesson: the ideal direction set of every number of electron domains, and the gallery of
// real molecules, each with its domain counts, the direction of every domain and the bond angles it shows. Built
// once on first use and kept for the whole run (it outlives a reload of the scene); nothing is read from files.
//
// A domain object extends from the central atom along its local +y; its direction is the rotation `angle` (Euler
// degrees, z then x then y) applied to +y. Domains are listed single bonds first, then double and triple bonds, then
// lone pairs, so a set's lone pairs take its last directions.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace MolecularShapes {

enum DomainKind { kSingleBond = 0, kDoubleBond = 1, kTripleBond = 2, kLonePair = 3 };
constexpr int kDomainKinds = 4;
constexpr int kMaxDomains = 6;

// One bond angle: the arc between domains `from` and `to`, and the angle written on it, in degrees.
struct BondAngle {
  int from = 0;
  int to = 0;
  float txtValue = 0;
};

struct MoleculeSet {
  int singleBond = 0, doubleBond = 0, tripleBond = 0, lonePair = 0;  // all 0 in the ideal sets
  std::vector<std::string> colors;                                   // one per domain: the outer atom's colour
  std::vector<explore::Vec3> molecule;                               // one rotation per domain, in domain order
  std::vector<BondAngle> moleculeRadialAngle;                        // the arcs to draw; empty for none
  // The gallery's atoms: the central atom's symbol, and each domain's outer atom ("" for a lone pair). Empty in the
  // ideal sets, whose atoms the builder leaves unnamed.
  std::string central;
  std::vector<std::string> symbols;

  int Domains() const { return static_cast<int>(molecule.size()); }
  int Counted() const { return singleBond + doubleBond + tripleBond + lonePair; }
  // The kind of domain i in the order above.
  DomainKind KindOf(int i) const;
};

struct MenuRow {
  std::string formula;  // rich text, as "NH<sub>3</sub>" or "[MnCl<sub>4</sub>]<sup>2-</sup>"
  const MoleculeSet* set = nullptr;
};
struct MenuGroupRows {
  std::string title;  // "4 electron domains"
  std::vector<MenuRow> rows;
};

struct Bonds {
  const MoleculeSet& single;
  const MoleculeSet& doubleBond;
  const MoleculeSet& triple;
  const MoleculeSet& tetra;
  const MoleculeSet& penta;
  const MoleculeSet& hexa;
  const std::vector<MenuGroupRows>& menuData;

  static const Bonds& Table();
  // The ideal set for this many domains (1 to 6), else null.
  static const MoleculeSet* Ideal(int domains);
  // The last pick and the ideal set with its number of domains: kept across reloads of the scene.
  static inline const MoleculeSet* actualSet = nullptr;
  static inline const MoleculeSet* expectedSet = nullptr;
};

// "#0071DA", "0071DA" or "0071DA80" to a colour; alpha 1 unless eight digits are given.
explore::Color HexToColor(std::string hex);

// The colour every outer atom takes in the builder, where atoms are not named.
inline constexpr const char* kAtomColour = "0071DA";
// An element's colour in a molecular model (hydrogen white, carbon dark grey, oxygen red, chlorine green...), as hex.
std::string ElementColour(const std::string& symbol);
// Whether its symbol reads better in dark ink than in white on an atom of that colour.
bool DarkInkOn(const std::string& symbol);

}  // namespace MolecularShapes
