#include "simulations/chemistry/molecular_shapes/bonds.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace MolecularShapes {

using explore::Quat;
using explore::Vec3;

DomainKind MoleculeSet::KindOf(int i) const {
  if (i < singleBond) return kSingleBond;
  if (i < singleBond + doubleBond) return kDoubleBond;
  if (i < singleBond + doubleBond + tripleBond) return kTripleBond;
  return kLonePair;
}

explore::Color HexToColor(std::string hex) {
  hex.erase(std::remove(hex.begin(), hex.end(), '#'), hex.end());
  auto byte = [&](size_t at) {
    if (hex.size() < at + 2) return 0.0f;
    return static_cast<float>(std::strtol(hex.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
  };
  float alpha = hex.size() == 8 ? byte(6) : 1.0f;
  return {byte(0), byte(2), byte(4), alpha};
}

std::string ElementColour(const std::string& symbol) {
  // The usual colours of molecular models; an element not listed, and a lone pair, keep the builder's blue.
  static const std::map<std::string, std::string> colours = {
      {"H", "F4F6FA"},  {"B", "F5A3A3"},  {"Be", "B5D334"}, {"C", "3F4652"},  {"N", "3B5BDB"},  {"O", "E03131"},
      {"F", "8CD867"},  {"Si", "D9B38C"}, {"P", "F08C00"},  {"S", "F2C200"},  {"Cl", "2FB344"}, {"Mn", "9C7AC7"},
      {"Cu", "C87533"}, {"Br", "9B2C2C"}, {"Sn", "6B8A8A"}, {"Xe", "3C9BB0"}, {"Hg", "A8A8C8"},
  };
  auto found = colours.find(symbol);
  return found == colours.end() ? kAtomColour : found->second;
}

bool DarkInkOn(const std::string& symbol) {
  static const std::set<std::string> light = {"H", "B", "Be", "F", "Si", "P", "S", "Hg"};
  return light.contains(symbol);
}

namespace {

// The rotation that turns +y to a direction.
Vec3 EulerTowards(Vec3 direction) { return Quat::FromTo(Vec3::Up(), direction.Normalized()).EulerAngles(); }

// Four domains, the first three about the fourth's opposite: the tilt t (degrees) out of the plane at right angles to
// the fourth is the one for which the first three stand `angle` degrees apart, cos(angle) = 1.5 sin²t − 0.5
// (19.47° for 109.5°).
std::vector<Vec3> FourDomains(float angle) {
  float sin2 = (std::cos(angle * explore::kDegToRad) + 0.5f) / 1.5f;
  float t = std::asin(std::sqrt(sin2)) * explore::kRadToDeg;
  return {{0, 0, -t}, {120, 0, -t}, {-120, 0, -t}, {0, 0, 90}};
}

// arccos(−1/3): every two of four domains equally far apart.
constexpr float kTetrahedral = 109.4712f;

std::vector<BondAngle> EveryPair(int domains, float label) {
  std::vector<BondAngle> arcs;
  for (int i = 0; i < domains; ++i)
    for (int j = i + 1; j < domains; ++j) arcs.push_back({i, j, label});
  return arcs;
}

// Five domains: 0 and 1 axial, 2 to 4 equatorial.
std::vector<BondAngle> FiveDomainArcs(float equatorial, float axialToEquatorial, float axial) {
  return {{2, 3, equatorial},        {2, 4, equatorial},
          {3, 4, equatorial},        {0, 2, axialToEquatorial},
          {0, 3, axialToEquatorial}, {0, 4, axialToEquatorial},
          {1, 2, axialToEquatorial}, {1, 3, axialToEquatorial},
          {1, 4, axialToEquatorial}, {0, 1, axial}};
}

// Six domains: every pair but the three that stand opposite each other.
std::vector<BondAngle> SixDomainArcs(int opposite[3][2], float label) {
  std::vector<BondAngle> arcs;
  for (const BondAngle& a : EveryPair(6, label)) {
    bool across = false;
    for (int k = 0; k < 3; ++k) across |= a.from == opposite[k][0] && a.to == opposite[k][1];
    if (!across) arcs.push_back(a);
  }
  return arcs;
}

// A seesaw (four bonds, one lone pair) in the frame of the five-domain set: the lone pair where that set's last
// equatorial domain stands; the two equatorial bonds `equatorial` degrees apart about its opposite, and the two
// axial bonds `axial` degrees apart, leaning from ±x towards it. Then axial to equatorial is
// acos(cos(axial / 2) · cos(equatorial / 2)): 87.8° for SF₄'s 173° and 101°.
std::vector<Vec3> Seesaw(float axial, float equatorial) {
  auto inPlane = [](float degrees) {  // the equatorial plane x = 0, from +y towards +z
    float r = degrees * explore::kDegToRad;
    return Vec3{0, std::cos(r), std::sin(r)};
  };
  constexpr float kLonePairAt = 240;  // where the five-domain set's last domain, (−120, 0, 0), stands
  Vec3 away = inPlane(kLonePairAt - 180);
  float half = axial / 2 * explore::kDegToRad;
  Vec3 x = Vec3::Right();
  return {EulerTowards(x * -std::sin(half) + away * std::cos(half)),
          EulerTowards(x * std::sin(half) + away * std::cos(half)),
          EulerTowards(inPlane(kLonePairAt - 180 - equatorial / 2)),
          EulerTowards(inPlane(kLonePairAt - 180 + equatorial / 2)), EulerTowards(inPlane(kLonePairAt))};
}

MoleculeSet Ideal(std::vector<Vec3> directions, std::vector<BondAngle> arcs) {
  MoleculeSet s;
  s.molecule = std::move(directions);
  s.moleculeRadialAngle = std::move(arcs);
  return s;
}

MoleculeSet Row(int single, int dbl, int triple, int lone, const MoleculeSet& shape) {
  MoleculeSet s = shape;
  s.singleBond = single, s.doubleBond = dbl, s.tripleBond = triple, s.lonePair = lone;
  s.colors.assign(s.molecule.size(), kAtomColour);
  return s;
}

MoleculeSet Row(int single, int dbl, int triple, int lone, std::vector<Vec3> directions, std::vector<BondAngle> arcs) {
  return Row(single, dbl, triple, lone, Ideal(std::move(directions), std::move(arcs)));
}

struct Built {
  MoleculeSet single, doubleBond, triple, tetra, penta, hexa;
  std::vector<MoleculeSet> rows;  // reserved up front: the menu points into it
  std::vector<MenuGroupRows> menu;
  Bonds bonds;

  Built()
      : single(Ideal({{0, 0, 0}}, {})),
        doubleBond(Ideal({{0, 0, 0}, {180, 0, 0}}, {{0, 1, 180}})),
        triple(Ideal({{0, 0, 0}, {120, 0, 0}, {-120, 0, 0}}, {{0, 1, 120}, {0, 2, 120}, {1, 2, 120}})),
        tetra(Ideal(FourDomains(kTetrahedral), EveryPair(4, 109.5f))),
        penta(Ideal({{0, 0, 90}, {0, 0, -90}, {0, 0, 0}, {120, 0, 0}, {-120, 0, 0}}, FiveDomainArcs(120, 90, 180))),
        hexa(Ideal({{0, 0, 0}, {180, 0, 0}, {90, 0, 0}, {-90, 0, 0}, {0, 0, 90}, {0, 0, -90}}, HexaArcs())),
        bonds{single, doubleBond, triple, tetra, penta, hexa, menu} {
    rows.reserve(40);
    // Each row names its central atom and its outer atoms in domain order; one name stands for all of them.
    auto add = [&](const std::string& group, const std::string& formula, const std::string& central,
                   std::vector<std::string> outer, MoleculeSet set) {
      int bonds = set.singleBond + set.doubleBond + set.tripleBond;
      if (outer.size() == 1) outer.assign(bonds, outer[0]);
      set.central = central;
      set.symbols = outer;
      set.symbols.resize(set.molecule.size());  // lone pairs carry no atom
      for (size_t i = 0; i < set.symbols.size(); ++i) set.colors[i] = ElementColour(set.symbols[i]);
      rows.push_back(std::move(set));
      if (menu.empty() || menu.back().title != group) menu.push_back({group, {}});
      menu.back().rows.push_back({formula, &rows.back()});
    };
    const std::string one = "Diatomic molecules", two = "2 electron domains", three = "3 electron domains",
                      four = "4 electron domains", five = "5 electron domains", six = "6 electron domains";
    // A hydrogen halide counted on its halogen: one bond and three lone pairs round a tetrahedron, linear only
    // because it has two atoms.
    add(one, "HCl", "Cl", {"H"}, Row(1, 0, 0, 3, tetra));
    add(one, "HBr", "Br", {"H"}, Row(1, 0, 0, 3, tetra));

    add(two, "BeCl<sub>2</sub>", "Be", {"Cl"}, Row(2, 0, 0, 0, doubleBond));
    add(two, "HgCl<sub>2</sub>", "Hg", {"Cl"}, Row(2, 0, 0, 0, doubleBond));
    add(two, "CO<sub>2</sub>", "C", {"O"}, Row(0, 2, 0, 0, doubleBond));
    add(two, "CS<sub>2</sub>", "C", {"S"}, Row(0, 2, 0, 0, doubleBond));
    add(two, "HCN", "C", {"H", "N"}, Row(1, 0, 1, 0, doubleBond));

    add(three, "BF<sub>3</sub>", "B", {"F"}, Row(3, 0, 0, 0, triple));
    add(three, "BH<sub>3</sub>", "B", {"H"}, Row(3, 0, 0, 0, triple));
    add(three, "BCl<sub>3</sub>", "B", {"Cl"}, Row(3, 0, 0, 0, triple));
    add(three, "SO<sub>3</sub>", "S", {"O"}, Row(0, 3, 0, 0, triple));
    // SO₂ measures 119.5°, its lone pair opposite the bonds' bisector.
    add(three, "SO<sub>2</sub>", "S", {"O"},
        Row(0, 2, 0, 1, {{0, 0, 0}, {119.5f, 0, 0}, {-120.25f, 0, 0}}, {{0, 1, 119.5f}}));
    // Gaseous SnCl₂ is bent at about 95°, its lone pair standing 132.5° from each bond.
    add(three, "SnCl<sub>2</sub>", "Sn", {"Cl"},
        Row(2, 0, 0, 1, {{0, 0, 0}, {95, 0, 0}, {-132.5f, 0, 0}}, {{0, 1, 95}}));

    add(four, "CH<sub>4</sub>", "C", {"H"}, Row(4, 0, 0, 0, tetra));
    add(four, "CCl<sub>4</sub>", "C", {"Cl"}, Row(4, 0, 0, 0, tetra));
    add(four, "SiCl<sub>4</sub>", "Si", {"Cl"}, Row(4, 0, 0, 0, tetra));
    add(four, "NH<sub>4</sub><sup>+</sup>", "N", {"H"}, Row(4, 0, 0, 0, tetra));
    add(four, "SO<sub>4</sub><sup>2−</sup>", "S", {"O"}, Row(2, 2, 0, 0, tetra));
    add(four, "[MnCl<sub>4</sub>]<sup>2−</sup>", "Mn", {"Cl"}, Row(4, 0, 0, 0, tetra));
    add(four, "NH<sub>3</sub>", "N", {"H"}, Row(3, 0, 0, 1, FourDomains(107.5f), EveryPair(4, 107.5f)));
    add(four, "PH<sub>3</sub>", "P", {"H"}, Row(3, 0, 0, 1, FourDomains(93.5f), EveryPair(4, 93.5f)));
    add(four, "NF<sub>3</sub>", "N", {"F"}, Row(3, 0, 0, 1, FourDomains(102.5f), EveryPair(4, 102.5f)));
    add(four, "H<sub>2</sub>O", "O", {"H"}, Row(2, 0, 0, 2, FourDomains(104.5f), EveryPair(4, 104.5f)));
    add(four, "H<sub>2</sub>S", "S", {"H"}, Row(2, 0, 0, 2, FourDomains(92), EveryPair(4, 92)));

    add(five, "PCl<sub>5</sub>", "P", {"Cl"}, Row(5, 0, 0, 0, penta));
    add(five, "SF<sub>4</sub>", "S", {"F"}, Row(4, 0, 0, 1, Seesaw(173, 101), FiveDomainArcs(101, 87.8f, 173)));
    // The axial bonds lean from ±x towards the equatorial bond by 2.5°: 175° apart, 87.5° from it.
    add(five, "ClF<sub>3</sub>", "Cl", {"F"},
        Row(3, 0, 0, 2, {{0, 0, 87.5f}, {0, 0, -87.5f}, {0, 0, 0}, {120, 0, 0}, {-120, 0, 0}},
            FiveDomainArcs(120, 87.5f, 175)));
    add(five, "XeF<sub>2</sub>", "Xe", {"F"}, Row(2, 0, 0, 3, penta));

    add(six, "SF<sub>6</sub>", "S", {"F"}, Row(6, 0, 0, 0, hexa));
    add(six, "[Cu(NH<sub>3</sub>)<sub>6</sub>]<sup>2+</sup>", "Cu", {"N"}, Row(6, 0, 0, 0, hexa));
    add(six, "BrF<sub>5</sub>", "Br", {"F"}, Row(5, 0, 0, 1, SquarePyramid(84.8f), SquarePyramidArcs(84.8f)));
    add(six, "XeF<sub>4</sub>", "Xe", {"F"}, Row(4, 0, 0, 2, hexa));
  }

  static std::vector<BondAngle> HexaArcs() {
    int opposite[3][2] = {{0, 1}, {2, 3}, {4, 5}};
    return SixDomainArcs(opposite, 90);
  }
  // The apex along +y, the four base bonds leaning `apex` degrees from it, the lone pair opposite the apex, last.
  static std::vector<Vec3> SquarePyramid(float apex) {
    return {{0, 0, 0}, {apex, 0, 0}, {-apex, 0, 0}, {0, 0, apex}, {0, 0, -apex}, {180, 0, 0}};
  }
  // Apex to base bonds `apex` degrees; two neighbouring base bonds then stand acos(cos²(apex)) apart (89.5° for
  // BrF₅'s 84.8°); lone pair to base bonds 180° − apex.
  static std::vector<BondAngle> SquarePyramidArcs(float apex) {
    float c = std::cos(apex * explore::kDegToRad);
    float base = std::round(std::acos(c * c) * explore::kRadToDeg * 10) / 10;
    std::vector<BondAngle> arcs;
    for (int k = 1; k <= 4; ++k) arcs.push_back({0, k, apex});
    for (int k : {1, 2})
      for (int m : {3, 4}) arcs.push_back({k, m, base});
    for (int k = 1; k <= 4; ++k) arcs.push_back({k, 5, 180 - apex});
    return arcs;
  }
};

const Built& Table() {
  static const Built built;
  return built;
}

}  // namespace

const Bonds& Bonds::Table() { return MolecularShapes::Table().bonds; }

const MoleculeSet* Bonds::Ideal(int domains) {
  const Bonds& b = Table();
  switch (domains) {
    case 1:
      return &b.single;
    case 2:
      return &b.doubleBond;
    case 3:
      return &b.triple;
    case 4:
      return &b.tetra;
    case 5:
      return &b.penta;
    case 6:
      return &b.hexa;
    default:
      return nullptr;
  }
}

}  // namespace MolecularShapes
