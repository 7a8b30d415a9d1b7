// The gallery checked against a textbook's table of VSEPR shapes: for every molecule its number of electron
// domains, its electron geometry, its shape and its bond angles, and that each angle labelled is the angle drawn.
#include "simulations/chemistry/molecular_shapes/bonds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "simulations/chemistry/molecular_shapes/shape_rules.h"

namespace MolecularShapes {
namespace {

struct Textbook {
  int domains;
  std::string electronGeometry, shape;
  std::vector<float> angles;  // the bond angles between bonds, degrees
};

// Written from the table of shapes in a school chemistry book (VSEPR), with the measured angles it quotes.
const std::map<std::string, Textbook>& Table() {
  static const std::map<std::string, Textbook> t = {
      // Counted on the halogen: one bond and three lone pairs (AX₁E₃), linear as any two atoms are.
      {"HCl", {4, "Tetrahedral", "Linear", {}}},
      {"HBr", {4, "Tetrahedral", "Linear", {}}},
      {"BeCl<sub>2</sub>", {2, "Linear", "Linear", {180}}},
      {"HgCl<sub>2</sub>", {2, "Linear", "Linear", {180}}},
      {"CO<sub>2</sub>", {2, "Linear", "Linear", {180}}},
      {"CS<sub>2</sub>", {2, "Linear", "Linear", {180}}},
      {"HCN", {2, "Linear", "Linear", {180}}},
      {"BF<sub>3</sub>", {3, "Trigonal planar", "Trigonal planar", {120}}},
      {"BH<sub>3</sub>", {3, "Trigonal planar", "Trigonal planar", {120}}},
      {"BCl<sub>3</sub>", {3, "Trigonal planar", "Trigonal planar", {120}}},
      {"SO<sub>3</sub>", {3, "Trigonal planar", "Trigonal planar", {120}}},
      {"SO<sub>2</sub>", {3, "Trigonal planar", "Bent", {119.5f}}},
      {"SnCl<sub>2</sub>", {3, "Trigonal planar", "Bent", {95}}},
      {"CH<sub>4</sub>", {4, "Tetrahedral", "Tetrahedral", {109.5f}}},
      {"CCl<sub>4</sub>", {4, "Tetrahedral", "Tetrahedral", {109.5f}}},
      {"SiCl<sub>4</sub>", {4, "Tetrahedral", "Tetrahedral", {109.5f}}},
      {"NH<sub>4</sub><sup>+</sup>", {4, "Tetrahedral", "Tetrahedral", {109.5f}}},
      {"SO<sub>4</sub><sup>2−</sup>", {4, "Tetrahedral", "Tetrahedral", {109.5f}}},
      {"[MnCl<sub>4</sub>]<sup>2−</sup>", {4, "Tetrahedral", "Tetrahedral", {109.5f}}},
      {"NH<sub>3</sub>", {4, "Tetrahedral", "Trigonal pyramidal", {107.5f}}},
      {"PH<sub>3</sub>", {4, "Tetrahedral", "Trigonal pyramidal", {93.5f}}},
      {"NF<sub>3</sub>", {4, "Tetrahedral", "Trigonal pyramidal", {102.5f}}},
      {"H<sub>2</sub>O", {4, "Tetrahedral", "Bent", {104.5f}}},
      {"H<sub>2</sub>S", {4, "Tetrahedral", "Bent", {92}}},
      {"PCl<sub>5</sub>", {5, "Trigonal bipyramidal", "Trigonal bipyramidal", {90, 120, 180}}},
      {"SF<sub>4</sub>", {5, "Trigonal bipyramidal", "Seesaw", {87.8f, 101, 173}}},
      {"ClF<sub>3</sub>", {5, "Trigonal bipyramidal", "T-shaped", {87.5f, 175}}},
      {"XeF<sub>2</sub>", {5, "Trigonal bipyramidal", "Linear", {180}}},
      {"SF<sub>6</sub>", {6, "Octahedral", "Octahedral", {90}}},
      {"[Cu(NH<sub>3</sub>)<sub>6</sub>]<sup>2+</sup>", {6, "Octahedral", "Octahedral", {90}}},
      {"BrF<sub>5</sub>", {6, "Octahedral", "Square pyramidal", {84.8f, 89.5f}}},
      {"XeF<sub>4</sub>", {6, "Octahedral", "Square planar", {90}}},
  };
  return t;
}

// Half a tenth of a degree: the labels carry one decimal.
constexpr float kDrawnWithin = 0.06f;

TEST(MolecularShapesTable, EveryMoleculeHasTheTextbooksShapeAndAngles) {
  int molecules = 0;
  for (const MenuGroupRows& group : Bonds::Table().menuData)
    for (const MenuRow& row : group.rows) {
      SCOPED_TRACE(row.formula);
      ++molecules;
      ASSERT_TRUE(Table().contains(row.formula));
      const Textbook& book = Table().at(row.formula);
      const MoleculeSet& set = *row.set;
      int bonds = set.singleBond + set.doubleBond + set.tripleBond;
      EXPECT_EQ(set.Domains(), book.domains);
      EXPECT_EQ(set.Counted(), book.domains);
      EXPECT_EQ(set.colors.size(), static_cast<size_t>(book.domains));
      // The groups count the electron domains, but for the two-atom molecules, which have no central atom to
      // count round.
      int atoms = bonds + 1;
      EXPECT_EQ(group.title, atoms == 2 ? "Diatomic molecules" : std::to_string(book.domains) + " electron domains");
      // Every bond ends in a named atom in its element's colour; a lone pair has none.
      ASSERT_EQ(set.symbols.size(), static_cast<size_t>(book.domains));
      EXPECT_FALSE(set.central.empty());
      for (int i = 0; i < set.Domains(); ++i) {
        EXPECT_EQ(set.symbols[i].empty(), set.KindOf(i) == kLonePair) << i;
        if (!set.symbols[i].empty()) {
          EXPECT_EQ(set.colors[i], ElementColour(set.symbols[i])) << i;
        }
      }
      EXPECT_EQ(DetermineGeometry(bonds + set.lonePair, 0), book.electronGeometry);
      EXPECT_EQ(DetermineGeometry(bonds, set.lonePair), book.shape);

      // The arcs a pupil sees are those between two bonds: each is drawn at the angle it is labelled, and together
      // they name every angle the textbook gives.
      std::set<float> shown;
      for (const BondAngle& a : set.moleculeRadialAngle) {
        ASSERT_LT(a.from, set.Domains());
        ASSERT_LT(a.to, set.Domains());
        if (set.KindOf(a.from) == kLonePair || set.KindOf(a.to) == kLonePair) continue;
        float drawn = AngleBetween(DomainDirection(set.molecule[a.from]), DomainDirection(set.molecule[a.to]));
        EXPECT_NEAR(drawn, a.txtValue, kDrawnWithin) << "arc " << a.from << "-" << a.to;
        shown.insert(a.txtValue);
      }
      EXPECT_EQ(shown, std::set<float>(book.angles.begin(), book.angles.end()));
    }
  EXPECT_EQ(molecules, 32);
}

TEST(MolecularShapesTable, EveryPairOfBondsHasItsArcInTheIdealSets) {
  // n domains have n(n−1)/2 pairs; the ideal sets draw an arc for each pair that is not straight across (in the
  // octahedron the three opposite pairs are left out, as their 180° is implied by the 90°s).
  const Bonds& b = Bonds::Table();
  EXPECT_EQ(b.single.moleculeRadialAngle.size(), 0u);
  EXPECT_EQ(b.doubleBond.moleculeRadialAngle.size(), 1u);
  EXPECT_EQ(b.triple.moleculeRadialAngle.size(), 3u);
  EXPECT_EQ(b.tetra.moleculeRadialAngle.size(), 6u);
  EXPECT_EQ(b.penta.moleculeRadialAngle.size(), 10u);
  EXPECT_EQ(b.hexa.moleculeRadialAngle.size(), 12u);
  struct Ideal {
    const MoleculeSet* set;
    std::set<float> angles;
  };
  for (const Ideal& ideal : std::vector<Ideal>{{&b.doubleBond, {180}},
                                               {&b.triple, {120}},
                                               {&b.tetra, {109.5f}},
                                               {&b.penta, {90, 120, 180}},
                                               {&b.hexa, {90}}}) {
    std::set<float> labels;
    for (const BondAngle& a : ideal.set->moleculeRadialAngle) {
      float drawn =
          AngleBetween(DomainDirection(ideal.set->molecule[a.from]), DomainDirection(ideal.set->molecule[a.to]));
      EXPECT_NEAR(drawn, a.txtValue, kDrawnWithin) << ideal.set->Domains() << " domains, " << a.from << "-" << a.to;
      labels.insert(a.txtValue);
    }
    EXPECT_EQ(labels, ideal.angles);
  }
  // The tetrahedral angle itself, arccos(−1/3).
  EXPECT_NEAR(AngleBetween(DomainDirection(b.tetra.molecule[0]), DomainDirection(b.tetra.molecule[3])), 109.47f, 0.01f);
}

TEST(MolecularShapesTable, LonePairsTakeTheLastDirectionsAndSitWhereTheShapeSays) {
  for (const MenuGroupRows& group : Bonds::Table().menuData)
    for (const MenuRow& row : group.rows) {
      const MoleculeSet& s = *row.set;
      for (int i = 0; i < s.Domains(); ++i) {
        if (s.KindOf(i) == kLonePair) {
          EXPECT_GE(i, s.Domains() - s.lonePair) << row.formula;
        }
      }
    }
  auto find = [](const std::string& formula) {
    for (const MenuGroupRows& g : Bonds::Table().menuData)
      for (const MenuRow& r : g.rows)
        if (r.formula == formula) return r.set;
    return static_cast<const MoleculeSet*>(nullptr);
  };
  auto dir = [](const MoleculeSet* s, int i) { return DomainDirection(s->molecule[i]); };
  // BrF₅: the lone pair stands opposite the apex, under the square base.
  const MoleculeSet* brf5 = find("BrF<sub>5</sub>");
  EXPECT_NEAR(AngleBetween(dir(brf5, 0), dir(brf5, 5)), 180, 0.01f);
  // XeF₂ and XeF₄: the bonds straight across; XeF₄'s two lone pairs straight across too.
  EXPECT_NEAR(AngleBetween(dir(find("XeF<sub>2</sub>"), 0), dir(find("XeF<sub>2</sub>"), 1)), 180, 0.01f);
  EXPECT_NEAR(AngleBetween(dir(find("XeF<sub>4</sub>"), 4), dir(find("XeF<sub>4</sub>"), 5)), 180, 0.01f);
  // SF₄ and SnCl₂: the lone pair on the line that halves the bonds' angle, the same angle from either bond.
  const MoleculeSet* sf4 = find("SF<sub>4</sub>");
  EXPECT_NEAR(AngleBetween(dir(sf4, 2), dir(sf4, 4)), AngleBetween(dir(sf4, 3), dir(sf4, 4)), 0.01f);
  EXPECT_NEAR(AngleBetween(dir(sf4, 0), dir(sf4, 4)), AngleBetween(dir(sf4, 1), dir(sf4, 4)), 0.01f);
  // SnCl₂ (95°), SO₂ (119.5°) and the hydrogen halides: the lone pairs as far from the bonds as they can be.
  struct Away {
    const char* formula;
    float fromEachBond;
  };
  for (Away a : {Away{"SnCl<sub>2</sub>", 132.5f}, Away{"SO<sub>2</sub>", 120.25f}, Away{"HCl", 109.47f},
                 Away{"HBr", 109.47f}}) {
    const MoleculeSet* s = find(a.formula);
    int bonds = s->Domains() - s->lonePair;
    for (int b = 0; b < bonds; ++b)
      for (int l = bonds; l < s->Domains(); ++l)
        EXPECT_NEAR(AngleBetween(dir(s, b), dir(s, l)), a.fromEachBond, 0.01f) << a.formula << " " << b << "-" << l;
  }
}

TEST(MolecularShapesTable, AtomsTakeTheirModelColours) {
  EXPECT_EQ(ElementColour("H"), "F4F6FA");   // white
  EXPECT_EQ(ElementColour("O"), "E03131");   // red
  EXPECT_EQ(ElementColour("Cl"), "2FB344");  // green
  EXPECT_EQ(ElementColour(""), kAtomColour);
  EXPECT_TRUE(DarkInkOn("H"));
  EXPECT_FALSE(DarkInkOn("O"));
}

TEST(MolecularShapesTable, HexToColourReadsSixOrEightDigits) {
  explore::Color blue{0, 113 / 255.0f, 218 / 255.0f, 1};
  EXPECT_TRUE(explore::Approximately(HexToColor("#0071DA"), blue));
  EXPECT_TRUE(explore::Approximately(HexToColor("0071DA"), blue));
  EXPECT_NEAR(HexToColor("0071DA80").a, 128 / 255.0f, 1e-6f);
}

}  // namespace
}  // namespace MolecularShapes
