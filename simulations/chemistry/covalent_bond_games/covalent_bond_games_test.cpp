// A pupil's games of catching and drawing, played by pointer, and the games' chemistry checked against the textbook.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_layout.h"
#include "kit/game_clock.h"
#include "simulations/chemistry/covalent_bond_games/bond_drawing.h"
#include "simulations/chemistry/covalent_bond_games/catching.h"
#include "simulations/chemistry/covalent_bond_games/controllers.h"
#include "simulations/chemistry/covalent_bond_games/textbook.h"
#include "tools/play/player.h"
#include "tools/play/shell_stand_in.h"

namespace CovalentBond {
namespace {

using explore::Player;
using ::testing::Contains;
using ::testing::HasSubstr;

GameController& Game(Player& p) { return *p.GetWorld().Find("Game")->Get<GameController>(); }
LevelController& Levels(Player& p) { return *p.GetWorld().Find("Levels")->Get<LevelController>(); }
UiController& Screens(Player& p) { return *p.GetWorld().Find("Screens")->Get<UiController>(); }

bool Shows(Player& p, const std::string& text) {
  auto texts = p.Texts();
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// "H2O" from the level's atoms, as a textbook writes it without subscripts.
std::string PlainFormula(const std::vector<Symbol>& formula) {
  std::string text;
  for (const Symbol& s : formula) text += s.Atom + (s.Count > 1 ? std::to_string(s.Count) : "");
  return text;
}

const textbook::Molecule* TextbookMolecule(const std::string& formula) {
  for (const auto& m : textbook::CovalentMolecules())
    if (m.formula == formula) return &m;
  return nullptr;
}

// "Ethene" from "Ethene (C<sub>2</sub>H<sub>4</sub>)".
std::string NameOf(const CovalentBondStructureItem& s) { return s.ElementName.substr(0, s.ElementName.find(" (")); }

// ---- the answer keys against the textbook ----

// Every catching level is a covalent molecule of at most five atoms, with the textbook's atoms.
TEST(CovalentBondGames, CatchingLevelsAreCovalentMoleculesOfTheTextbook) {
  Player pupil("CovalentBondGames");
  const auto& levels = Levels(pupil).Classic_Levels;
  EXPECT_GE(levels.size(), 10u);
  for (const Classic_Level& level : levels) {
    std::string formula = PlainFormula(level.Symbol);
    const textbook::Molecule* m = TextbookMolecule(formula);
    ASSERT_NE(m, nullptr) << formula << " is not a covalent molecule of the textbook";
    std::vector<std::pair<std::string, int>> atoms;
    int total = 0;
    for (const Symbol& s : level.Symbol) {
      atoms.push_back({s.Atom, s.Count});
      total += s.Count;
    }
    EXPECT_EQ(atoms, m->atoms) << formula;
    EXPECT_LE(total, 5) << formula;
  }
}

// Every structure is a molecule of the textbook with its bonds, each bond listed on both of its atoms, every atom
// forming as many bonds as its valency, and no two atoms within 2 units.
TEST(CovalentBondGames, StructuresHaveTheTextbooksBonds) {
  Player pupil("CovalentBondGames");
  const auto& templates = Levels(pupil).CovalentBonds_Levels;
  EXPECT_GE(templates.size(), 10u);
  std::vector<std::string> names;
  for (const auto& t : templates) {
    ASSERT_TRUE(t);
    const CovalentBondStructureItem& s = *t;
    std::string name = NameOf(s);
    names.push_back(name);
    auto entry = textbook::StructuresByName().find(name);
    ASSERT_NE(entry, textbook::StructuresByName().end()) << name;

    // Both listings of each bond agree.
    for (const TargetConnection& a : s.TargetLevel)
      for (const RequireConnection& r : a.connections) {
        int back = 0;
        for (const TargetConnection& b : s.TargetLevel)
          if (b.Atom.Get() == r.TargetConnection.Get())
            for (const RequireConnection& rb : b.connections)
              if (rb.TargetConnection.Get() == a.Atom.Get()) back = rb.ConnectionCount;
        EXPECT_EQ(back, r.ConnectionCount) << name << ": a bond listed on one atom only";
      }

    // The bonds, grouped by their two elements and order, are the textbook's.
    std::vector<std::string> elements = s.Elements();
    BondTable bonds = s.Required();
    std::map<std::string, int> scene, book;
    auto key = [](std::string a, std::string b, int order) {
      if (b < a) std::swap(a, b);
      return a + "-" + b + "x" + std::to_string(order);
    };
    for (int i = 0; i < bonds.Atoms(); ++i)
      for (int j = i + 1; j < bonds.Atoms(); ++j)
        if (int order = bonds.Between(i, j)) ++scene[key(elements[i], elements[j], order)];
    for (const textbook::Bonds& b : entry->second) book[key(b.a, b.b, b.order)] += b.count;
    EXPECT_EQ(scene, book) << name;

    for (int i = 0; i < bonds.Atoms(); ++i) {
      auto valency = textbook::Valency().find(elements[i]);
      ASSERT_NE(valency, textbook::Valency().end()) << elements[i];
      EXPECT_EQ(bonds.Valence(i), valency->second) << name << ": " << elements[i];
    }
    const auto& atoms = s.GetLineDrawers();
    for (size_t i = 0; i < atoms.size(); ++i)
      for (size_t j = i + 1; j < atoms.size(); ++j) {
        explore::Vec3 a = atoms[i]->Owner().Position(), b = atoms[j]->Owner().Position();
        EXPECT_GT(explore::Distance(a, b), 2.0f) << name;
        // Every bond can be drawn: its line runs clear of the other atoms.
        std::vector<explore::Vec3> others;
        for (size_t k = 0; k < atoms.size(); ++k)
          if (k != i && k != j) others.push_back(atoms[k]->Owner().Position());
        if (bonds.Between(static_cast<int>(i), static_cast<int>(j)) > 0) {
          EXPECT_FALSE(PassesOverAnotherAtom(a, b, others, 0.62f)) << name << ": bond " << i << "-" << j;
        }
      }
  }
  for (const char* must : {"Water", "Methane", "Ammonia", "Oxygen", "Nitrogen", "Carbon dioxide", "Ethene"})
    EXPECT_THAT(names, Contains(must));
}

// ---- catching ----

void Begin(Player& p, const std::string& game) {
  p.Wait(1);
  p.Tap(game);
  p.Wait(0.5f);
}

explore::Object& Flask(Player& p) { return Screens(p).flaskRef->Owner(); }

// Atoms still falling: shown, alive and not caught.
std::vector<ElementItem*> Falling(Player& p) {
  std::vector<ElementItem*> out;
  for (auto& a : Levels(p).instantiatedElements_Classic)
    if (a && a->Owner().Active() && !a->Owner().Doomed() && a->rb && a->rb->Enabled()) out.push_back(a.Get());
  return out;
}

void MoveFlask(Player& p, float x) {
  explore::Vec3 at = Flask(p).Position();
  p.Press(p.TargetAt(at));
  p.Move(p.TargetAt({x, at.y, at.z}));
  p.Release();
}

constexpr float kMouthY = -0.6f;  // the flask's lip, in the world
constexpr float kReach = 1.6f;    // closer than this in x when it reaches the lip, an atom may fall in or strike it

// Whether the flask can go to x without an atom it does not want falling into it on the way.
bool Clear(Player& p, float from, float to, const std::function<bool(ElementItem&)>& wanted) {
  float lo = std::min(from, to) - kReach, hi = std::max(from, to) + kReach;
  for (ElementItem* a : Falling(p)) {
    explore::Vec3 at = a->Owner().Position();
    if (!wanted(*a) && at.y < kMouthY + 2.5f && at.y > kMouthY - 1 && at.x > lo && at.x < hi) return false;
  }
  return true;
}

// Moves the flask under the lowest atom that `wanted` picks, and away from the others, until the match ends.
bool Chase(Player& p, const std::function<bool(ElementItem&)>& wanted) {
  for (int step = 0; step < 2000 && !Game(p).isMatchOver(); ++step) {
    float x = Flask(p).Position().x;
    std::vector<ElementItem*> goals;
    for (ElementItem* a : Falling(p))
      if (wanted(*a) && a->Owner().Position().y > kMouthY) goals.push_back(a);
    std::sort(goals.begin(), goals.end(),
              [](auto* a, auto* b) { return a->Owner().Position().y < b->Owner().Position().y; });
    bool moved = false;
    for (ElementItem* g : goals) {
      float gx = std::clamp(g->Owner().Position().x, -6.0f, 6.0f);
      if (std::fabs(gx - x) < 0.2f) {
        moved = true;
        break;
      }
      if (Clear(p, x, gx, wanted)) {
        MoveFlask(p, gx);
        moved = true;
        break;
      }
    }
    if (!moved && !Clear(p, x, x, wanted))
      for (float aside : {x + 3.5f, x - 3.5f, x + 6, x - 6})
        if (std::fabs(aside) <= 6 && Clear(p, x, aside, wanted)) {
          MoveFlask(p, aside);
          break;
        }
    p.Frames(3);
  }
  return Game(p).isMatchOver();
}

int Caught(Player& p, const std::string& atom) {
  for (const Symbol& s : Levels(p).pottedAtoms)
    if (s.Atom == atom) return s.Count;
  return 0;
}

int Wanted(Player& p, const std::string& atom) {
  for (const Symbol& s : Levels(p).TargetSymbol)
    if (s.Atom == atom) return s.Count;
  return 0;
}

TEST(CovalentBondGames, CatchingExactlyTheFormulasAtomsWins) {
  Player pupil("CovalentBondGames");
  Begin(pupil, "Play catching");
  std::vector<Symbol> target = Levels(pupil).TargetSymbol;
  ASSERT_NE(TextbookMolecule(PlainFormula(target)), nullptr);
  EXPECT_EQ(Screens(pupil).TargetClassic_Text->text, FormulaText(target));
  pupil.Wait(3);
  pupil.Checkpoint("catching");

  ASSERT_TRUE(Chase(pupil, [&](ElementItem& a) { return Caught(pupil, a.GetId()) < Wanted(pupil, a.GetId()); }));
  for (const Symbol& s : target) EXPECT_EQ(Caught(pupil, s.Atom), s.Count) << s.Atom;
  EXPECT_EQ(Flask(pupil).Get<FlaskItem>()->registeredElements.size(),
            static_cast<size_t>(
                std::accumulate(target.begin(), target.end(), 0, [](int n, const Symbol& s) { return n + s.Count; })));
  pupil.Wait(1.5f);
  EXPECT_TRUE(pupil.Shows("Won"));
  EXPECT_TRUE(Shows(pupil, "You Won !"));
  EXPECT_TRUE(Shows(pupil, FormulaText(target) + " is made of " + AtomsInWords(target) + "."));
  EXPECT_GE(Game(pupil).round->Stars(), 1);
  pupil.Checkpoint("caught");

  // Next plays another formula, with the clock at a full minute and an empty flask.
  pupil.Tap("Next");
  pupil.Wait(0.5f);
  EXPECT_FALSE(pupil.Shows("Won"));
  EXPECT_NE(PlainFormula(Levels(pupil).TargetSymbol), PlainFormula(target));
  EXPECT_TRUE(Flask(pupil).Get<FlaskItem>()->registeredElements.empty());
  EXPECT_GT(Game(pupil).SecondsLeft(), 59);
  EXPECT_TRUE(Game(pupil).canInteract());
}

TEST(CovalentBondGames, OneAtomTooManyLoses) {
  Player pupil("CovalentBondGames");
  Begin(pupil, "Play catching");
  // Only atoms of the formula's rarest kind: one more than it needs ends the match.
  const auto& target = Levels(pupil).TargetSymbol;
  std::string rarest = std::min_element(target.begin(), target.end(), [](const Symbol& a, const Symbol& b) {
                         return a.Count < b.Count;
                       })->Atom;
  ASSERT_TRUE(Chase(pupil, [&](ElementItem& a) { return a.GetId() == rarest; }));
  EXPECT_EQ(Caught(pupil, rarest), Wanted(pupil, rarest) + 1);
  pupil.Wait(1.5f);
  EXPECT_TRUE(pupil.Shows("Lost"));
  EXPECT_TRUE(Shows(pupil, "You Failed !"));
  EXPECT_TRUE(Shows(pupil, "The flask caught one " + rarest + " too many. " + FormulaText(target) + " is made of " +
                               AtomsInWords(target) + "."));
  EXPECT_FALSE(pupil.Shows("Won"));
  pupil.Checkpoint("one too many");

  // Home goes back to the menu, and the flask is empty again.
  pupil.Tap("Lost/Card/Home");
  pupil.Wait(0.5f);
  EXPECT_TRUE(pupil.Shows("Menu"));
  EXPECT_TRUE(Flask(pupil).Get<FlaskItem>()->registeredElements.empty());
  EXPECT_TRUE(Levels(pupil).instantiatedElements_Classic.empty());
}

// ---- drawing ----

CovalentBondStructureItem& Structure(Player& p) {
  auto* s = Levels(p).CurrentStructure();
  if (!s) throw std::runtime_error("no structure in play");
  return *s;
}

struct Bond {
  int a, b, order;
};

// The bonds a pupil would draw from the textbook: for each kind of bond, the nearest pairs of atoms of its two
// elements that still have bonds to give.
std::vector<Bond> PlanFromTextbook(CovalentBondStructureItem& s) {
  auto entry = textbook::StructuresByName().find(NameOf(s));
  if (entry == textbook::StructuresByName().end()) return {};
  std::vector<std::string> elements = s.Elements();
  const auto& atoms = s.GetLineDrawers();
  std::vector<int> left;
  for (const std::string& e : elements) left.push_back(textbook::Valency().at(e));
  std::vector<Bond> plan;
  for (const textbook::Bonds& kind : entry->second) {
    std::vector<std::pair<float, std::pair<int, int>>> pairs;
    for (int i = 0; i < static_cast<int>(atoms.size()); ++i)
      for (int j = i + 1; j < static_cast<int>(atoms.size()); ++j)
        if ((elements[i] == kind.a && elements[j] == kind.b) || (elements[i] == kind.b && elements[j] == kind.a))
          pairs.push_back({explore::Distance(atoms[i]->Owner().Position(), atoms[j]->Owner().Position()), {i, j}});
    std::sort(pairs.begin(), pairs.end());
    int count = 0;
    for (auto& [d, ij] : pairs) {
      if (count == kind.count) break;
      auto [i, j] = ij;
      if (left[i] < kind.order || left[j] < kind.order) continue;
      left[i] -= kind.order;
      left[j] -= kind.order;
      plan.push_back({i, j, kind.order});
      ++count;
    }
  }
  return plan;
}

std::string AtomPixel(Player& p, int atom) {
  return p.TargetAt(Structure(p).GetLineDrawers()[static_cast<size_t>(atom)]->Owner().Position());
}

// Draws one line from atom a to atom b with a finger.
void DrawLine(Player& p, int a, int b) {
  p.Drag(AtomPixel(p, a), AtomPixel(p, b));
  p.Frames(2);
}

// Draws each bond's lines, the second of a pair from the other end.
void DrawBonds(Player& p, const std::vector<Bond>& bonds) {
  for (const Bond& bond : bonds)
    for (int k = 0; k < bond.order; ++k) k % 2 == 0 ? DrawLine(p, bond.a, bond.b) : DrawLine(p, bond.b, bond.a);
}

// Plays drawing until the named molecule comes up.
CovalentBondStructureItem& BeginDrawing(Player& p, const std::string& molecule) {
  Begin(p, "Play drawing");
  for (int tries = 0; tries < 60 && NameOf(Structure(p)) != molecule; ++tries) {
    p.Tap("HUD/Options/Home");
    p.Wait(0.5f);
    p.Tap("Play drawing");
    p.Wait(0.5f);
  }
  if (NameOf(Structure(p)) != molecule) throw std::runtime_error(molecule + " never came up");
  return Structure(p);
}

// Plays drawing until a structure with a double or triple bond comes up, so that every game sees one.
void BeginDrawingAMultipleBond(Player& p) {
  Begin(p, "Play drawing");
  for (int tries = 0; tries < 20; ++tries) {
    bool multiple = false;
    for (const Bond& b : PlanFromTextbook(Structure(p))) multiple |= b.order > 1;
    if (multiple) return;
    p.Tap("HUD/Options/Home");
    p.Wait(0.5f);
    p.Tap("Play drawing");
    p.Wait(0.5f);
  }
}

TEST(CovalentBondGames, DrawingTheTextbooksBondsWins) {
  Player pupil("CovalentBondGames");
  BeginDrawingAMultipleBond(pupil);
  CovalentBondStructureItem* s = &Structure(pupil);
  std::vector<Bond> plan = PlanFromTextbook(*s);
  ASSERT_FALSE(plan.empty()) << s->ElementName;
  EXPECT_EQ(Screens(pupil).TargetCovalentBonds_Text->text, s->ElementName);
  pupil.Checkpoint("drawing");

  // A line let go on empty paper is taken back.
  explore::Vec3 first = s->GetLineDrawers()[0]->Owner().Position();
  pupil.Drag(AtomPixel(pupil, 0), pupil.TargetAt({first.x + 0.3f, first.y + 1.6f, 0}));
  pupil.Frames(2);
  EXPECT_TRUE(s->GetLineRenderers().empty());

  // All but the last bond: the check says bonds are missing, and the game goes on.
  std::vector<Bond> most(plan.begin(), plan.end() - 1);
  DrawBonds(pupil, most);
  float before = Game(pupil).SecondsLeft();
  pupil.Tap("Check");
  pupil.Wait(0.3f);
  EXPECT_TRUE(Shows(pupil, "Incorrect !!"));
  EXPECT_TRUE(Shows(pupil, "Some bonds are still missing."));
  EXPECT_FALSE(Game(pupil).isMatchOver());
  pupil.Checkpoint("bonds missing");
  pupil.Wait(2.5f);
  EXPECT_FALSE(pupil.Shows("HUD/Covalent UI/Status")) << "the message hides itself";
  EXPECT_LT(Game(pupil).SecondsLeft(), before - 2) << "the clock runs on";

  DrawBonds(pupil, {plan.back()});
  pupil.Checkpoint("drawn");
  // Every line of a double or triple bond stands on its own place, across the bond 0.3 from the next.
  const auto lines = s->GetLineRenderers();
  int total = 0;
  for (const Bond& b : plan) total += b.order;
  ASSERT_EQ(lines.size(), static_cast<size_t>(total));
  for (size_t i = 0; i < lines.size(); ++i)
    for (size_t j = i + 1; j < lines.size(); ++j) {
      explore::Vec3 mi = (lines[i]->points[0] + lines[i]->points[1]) * 0.5f;
      explore::Vec3 mj = (lines[j]->points[0] + lines[j]->points[1]) * 0.5f;
      EXPECT_GT(explore::Distance(mi, mj), kLineSpacing - 1e-3f) << "lines " << i << " and " << j << " lie together";
    }
  pupil.Tap("Check");
  pupil.Wait(1.5f);
  EXPECT_TRUE(pupil.Shows("Won"));
  EXPECT_TRUE(Shows(pupil, "You Won !"));
  EXPECT_TRUE(Shows(pupil, s->Answer()));
  EXPECT_THAT(s->Answer(), ::testing::AnyOf(HasSubstr("double bond"), HasSubstr("triple bond")));
  pupil.Checkpoint("won");

  // Next draws another molecule, not the same one again.
  std::string name = s->ElementName;
  pupil.Tap("Next");
  pupil.Wait(0.5f);
  EXPECT_NE(Structure(pupil).ElementName, name);
  EXPECT_TRUE(Structure(pupil).GetLineRenderers().empty());
  EXPECT_THAT(pupil.Prefs(), Contains(HasSubstr("PreviousLevelCovalentBonds = ")));
}

// A line from one end of a row of three atoms to the other would run hidden under the middle one: it is taken back.
TEST(CovalentBondGames, ALineUnderAnotherAtomIsTakenBack) {
  Player pupil("CovalentBondGames");
  Begin(pupil, "Play drawing");
  for (int tries = 0; tries < 20 && std::string(Structure(pupil).ElementName).find("(CO") == std::string::npos &&
                      NameOf(Structure(pupil)) != "Hydrogen cyanide" && NameOf(Structure(pupil)) != "Ethyne";
       ++tries) {
    pupil.Tap("HUD/Options/Home");
    pupil.Wait(0.5f);
    pupil.Tap("Play drawing");
    pupil.Wait(0.5f);
  }
  CovalentBondStructureItem& s = Structure(pupil);
  // The two atoms farthest apart stand at the row's ends.
  const auto& atoms = s.GetLineDrawers();
  int a = 0, b = 1;
  for (int i = 0; i < static_cast<int>(atoms.size()); ++i)
    for (int j = i + 1; j < static_cast<int>(atoms.size()); ++j)
      if (explore::Distance(atoms[i]->Owner().Position(), atoms[j]->Owner().Position()) >
          explore::Distance(atoms[a]->Owner().Position(), atoms[b]->Owner().Position())) {
        a = i;
        b = j;
      }
  DrawLine(pupil, a, b);
  EXPECT_TRUE(s.GetLineRenderers().empty()) << s.ElementName;
  EXPECT_FALSE(s.WrongConnection);
}

// A wrong line loses at Check, and the lost card says what is wrong with the drawing beside the right answer.
TEST(CovalentBondGames, AWrongLineLosesAndSaysWhatIsWrong) {
  struct Case {
    const char* molecule;
    std::vector<std::pair<int, int>> lines;  // atoms in the template's order
    std::string says;
  };
  for (const Case& c : std::vector<Case>{
           {"Water", {{0, 1}, {1, 0}}, "Each H atom forms 1 bond, but one H has 2 lines."},
           {"Water", {{1, 2}}, "The H\u2013H line is not a bond of this molecule."},
           {"Ethene", {{0, 1}, {1, 0}, {0, 1}}, "The C=C bond is a double bond, not a triple bond."},
           {"Ethene",
            {{0, 2}, {0, 3}, {0, 4}},
            "Each C atom bonds to at most two H atoms, but one C has lines to three."},
       }) {
    Player pupil("CovalentBondGames");
    CovalentBondStructureItem& s = BeginDrawing(pupil, c.molecule);
    for (auto [a, b] : c.lines) DrawLine(pupil, a, b);
    EXPECT_TRUE(s.WrongConnection) << c.says;
    pupil.Tap("Check");
    pupil.Wait(1.5f);
    EXPECT_TRUE(pupil.Shows("Lost")) << c.says;
    EXPECT_TRUE(Shows(pupil, "You Failed !"));
    EXPECT_TRUE(Shows(pupil, c.says + " " + s.Answer())) << c.says;
    pupil.Checkpoint("failed");
    pupil.Lint();

    // Try another draws a new molecule, with a full minute and no lines.
    std::string name = s.ElementName;
    pupil.Tap("Try another");
    pupil.Wait(0.5f);
    EXPECT_FALSE(pupil.Shows("Lost"));
    EXPECT_NE(Structure(pupil).ElementName, name);
    EXPECT_TRUE(Structure(pupil).GetLineRenderers().empty());
    EXPECT_FALSE(Structure(pupil).WrongConnection);
    EXPECT_GT(Game(pupil).SecondsLeft(), 59);
    EXPECT_TRUE(Game(pupil).canInteract());
  }
}

// No two atoms share more than three pairs: a fourth line is refused from either end, and says so; the triple bond
// it would have spoiled still wins.
TEST(CovalentBondGames, AFourthLineBetweenTwoAtomsIsRefused) {
  Player pupil("CovalentBondGames");
  CovalentBondStructureItem& s = BeginDrawing(pupil, "Hydrogen cyanide");  // H, C, N
  for (int k = 0; k < 3; ++k) DrawLine(pupil, 1, 2);
  for (auto [a, b] : std::vector<std::pair<int, int>>{{2, 1}, {1, 2}}) {
    DrawLine(pupil, a, b);
    EXPECT_EQ(s.GetLineRenderers().size(), 3u) << a << " to " << b;
    EXPECT_TRUE(Shows(pupil, "Three lines at most"));
    EXPECT_TRUE(Shows(pupil, "Two atoms share three pairs at most."));
    EXPECT_FALSE(s.WrongConnection);
  }
  pupil.Checkpoint("fourth line refused");
  pupil.Lint();
  DrawLine(pupil, 0, 1);
  pupil.Tap("Check");
  pupil.Wait(1.5f);
  EXPECT_TRUE(pupil.Shows("Won"));
}

TEST(CovalentBondGames, TheClockEndsAMatchWithTimesUp) {
  Player pupil("CovalentBondGames");
  pupil.Wait(1);
  pupil.Tap("Play drawing");
  // The clock shows the whole seconds left, rounded down: a full minute less a frame reads 00:59.
  EXPECT_EQ(Screens(pupil).CovalentBondsTimer_Text->text, "00:59");
  pupil.Wait(0.5f);
  EXPECT_EQ(Screens(pupil).CovalentBondsTimer_Text->text, "00:59");
  pupil.Wait(1.2f);
  EXPECT_EQ(Screens(pupil).CovalentBondsTimer_Text->text, "00:58");
  pupil.Wait(58.5f);
  EXPECT_TRUE(Game(pupil).isMatchOver());
  pupil.Wait(1.5f);
  EXPECT_TRUE(Shows(pupil, "Time's up!"));
  EXPECT_TRUE(pupil.Shows("Lost"));
  // Lines cannot be drawn once the match is over.
  DrawLine(pupil, 0, 1);
  EXPECT_TRUE(Structure(pupil).GetLineRenderers().empty());
}

// ---- pausing ----

TEST(CovalentBondGames, PausingStopsDrawingUntilResumedAndNextPlaysOnResumed) {
  Player pupil("CovalentBondGames");
  BeginDrawingAMultipleBond(pupil);
  CovalentBondStructureItem* s = &Structure(pupil);
  std::vector<Bond> plan = PlanFromTextbook(*s);
  pupil.Tap("Pause");
  EXPECT_TRUE(explore::game_clock::Paused());
  pupil.Wait(0.5f);
  EXPECT_TRUE(pupil.Shows("Paused"));
  float left = Game(pupil).SecondsLeft();
  DrawLine(pupil, plan[0].a, plan[0].b);
  EXPECT_TRUE(s->GetLineRenderers().empty()) << "nothing is drawn while paused";
  pupil.Wait(2);
  EXPECT_FLOAT_EQ(Game(pupil).SecondsLeft(), left);
  pupil.Checkpoint("paused");

  pupil.Tap("Paused/Card/Resume");
  EXPECT_FALSE(explore::game_clock::Paused());
  DrawBonds(pupil, plan);
  // Paused with every bond drawn, the pause card stands over Check: the structure is judged only when resumed.
  pupil.Tap("Pause");
  EXPECT_THROW(pupil.Tap("HUD/Covalent UI/Check"), explore::PlayerError);
  explore::Rect check = Screens(pupil).CheckResultButtonCovalentBonds->Owner().Get<explore::RectLayout>()->ScreenRect();
  pupil.Tap(std::to_string(static_cast<int>(check.x + check.width / 2)) + "," +
            std::to_string(static_cast<int>(pupil.Height() - check.y - check.height / 2)));
  pupil.Wait(1.5f);
  EXPECT_FALSE(pupil.Shows("Won"));
  pupil.Tap("Paused/Card/Resume");
  pupil.Tap("Check");
  pupil.Wait(1.5f);
  ASSERT_TRUE(pupil.Shows("Won"));
  pupil.Tap("Next");
  pupil.Wait(0.5f);
  EXPECT_FALSE(explore::game_clock::Paused());
  EXPECT_FLOAT_EQ(explore::Time::Scale(), 1);
  EXPECT_FALSE(pupil.Shows("Paused"));
  left = Game(pupil).SecondsLeft();
  pupil.Wait(1);
  EXPECT_LT(Game(pupil).SecondsLeft(), left - 0.5f) << "the clock runs";
  DrawLine(pupil, PlanFromTextbook(Structure(pupil))[0].a, PlanFromTextbook(Structure(pupil))[0].b);
  EXPECT_EQ(Structure(pupil).GetLineRenderers().size(), 1u) << "and lines can be drawn";
}

TEST(CovalentBondGames, PausingStopsTheFlaskAndAtoms) {
  Player pupil("CovalentBondGames");
  Begin(pupil, "Play catching");
  pupil.Wait(3);
  pupil.Tap("Pause");
  std::vector<float> heights;
  for (ElementItem* a : Falling(pupil)) heights.push_back(a->Owner().Position().y);
  MoveFlask(pupil, 4);
  EXPECT_FLOAT_EQ(Flask(pupil).Position().x, 0) << "the flask stays while paused";
  pupil.Wait(2);
  std::vector<float> after;
  for (ElementItem* a : Falling(pupil)) after.push_back(a->Owner().Position().y);
  EXPECT_EQ(after, heights);
  pupil.Tap("Paused/Card/Resume");
  MoveFlask(pupil, 4);
  EXPECT_NEAR(Flask(pupil).Position().x, 4, 0.05f);

  // The pause card's home button resumes, and the next game runs at normal speed.
  pupil.Tap("Pause");
  pupil.Tap("Paused/Card/Home");
  pupil.Wait(0.5f);
  EXPECT_FALSE(explore::game_clock::Paused());
  EXPECT_TRUE(pupil.Shows("Menu"));
}

// Left paused through the shell's restart, the lesson opens again at normal speed.
TEST(CovalentBondGames, ARestartWhilePausedOpensRunning) {
  Player pupil("CovalentBondGames");
  Begin(pupil, "Play catching");
  pupil.Tap("Pause");
  EXPECT_FLOAT_EQ(explore::Time::Scale(), 0);
  pupil.Tap("Top bar/Buttons/Restart");
  pupil.Wait(1);
  EXPECT_FLOAT_EQ(explore::Time::Scale(), 1);
  EXPECT_FALSE(explore::game_clock::Paused());
  EXPECT_TRUE(pupil.Shows("Menu"));
}

// ---- every screen at every shape ----

// The note that bonds are missing stands where no molecule has an atom, at every shape.
TEST(CovalentBondGames, TheMissingBondsNoteCoversNoAtom) {
  constexpr float kAtomRadius = 0.45f;  // world units, as drawn
  for (auto [w, h] : std::vector<std::pair<int, int>>{{960, 720}, {1280, 720}, {1600, 720}}) {
    explore::PlayerOptions options;
    options.width = w;
    options.height = h;
    Player pupil("CovalentBondGames", options);
    Begin(pupil, "Play drawing");
    pupil.Tap("Check");
    pupil.Wait(0.3f);
    ASSERT_TRUE(pupil.Shows("HUD/Covalent UI/Status"));
    explore::Rect note = Screens(pupil).GameStatusUI->Get<explore::RectLayout>()->ScreenRect();
    explore::Camera& camera = *explore::Camera::Main();
    explore::Vec3 holder = Levels(pupil).covalentBondsLevelHodler->Position();
    for (auto& level : Levels(pupil).CovalentBonds_Levels)
      for (const auto& atom : level->GetLineDrawers()) {
        explore::Vec3 at = holder + atom->Owner().Position() - level->Owner().Position();
        explore::Vec3 centre = camera.WorldToScreen(at);
        float r = (camera.WorldToScreen(at + explore::Vec3::Up() * kAtomRadius).XY() - centre.XY()).Length();
        float nearX = std::clamp(centre.x, note.x, note.x + note.width);
        float nearY = std::clamp(centre.y, note.y, note.y + note.height);
        EXPECT_GT(std::hypot(centre.x - nearX, centre.y - nearY), r)
            << level->GetElementName() << " at " << w << "x" << h;
      }
  }
}

// Atoms fall in lanes clear of the target card, the clock and the buttons at every shape: none passes behind them.
TEST(CovalentBondGames, AtomsFallClearOfTheCardsAndButtons) {
  constexpr float kAtomRadius = 0.45f;  // world units, as drawn
  for (auto [w, h] : std::vector<std::pair<int, int>>{{960, 720}, {1280, 720}, {1600, 720}}) {
    explore::PlayerOptions options;
    options.width = w;
    options.height = h;
    Player pupil("CovalentBondGames", options);
    Begin(pupil, "Play catching");
    explore::Camera& camera = *explore::Camera::Main();
    for (auto& spawn : Levels(pupil).instantiatePositions) {
      explore::Vec3 at = spawn->Position();
      float left = camera.WorldToScreen(at - explore::Vec3::Right() * kAtomRadius).x;
      float right = camera.WorldToScreen(at + explore::Vec3::Right() * kAtomRadius).x;
      for (const char* item :
           {"HUD/Classic UI/Target", "HUD/Classic UI/Clock place", "HUD/Options/Pause", "HUD/Options/Home"}) {
        explore::Rect box = pupil.GetWorld().Find(item)->Get<explore::RectLayout>()->ScreenRect();
        EXPECT_TRUE(right < box.x || left > box.x + box.width)
            << "the lane at x = " << at.x << " passes behind " << item << " at " << w << "x" << h;
      }
    }
  }
}

TEST(CovalentBondGames, EveryScreenFitsEveryShape) {
  for (auto [w, h] : std::vector<std::pair<int, int>>{{960, 720}, {1280, 720}, {1600, 720}}) {
    explore::PlayerOptions options;
    options.width = w;
    options.height = h;
    Player pupil("CovalentBondGames", options);
    std::string shape = std::to_string(w) + "x" + std::to_string(h);
    pupil.Wait(1);
    pupil.Checkpoint("menu " + shape);
    pupil.Tap("Top bar/Buttons/Help");
    pupil.Wait(0.5f);
    pupil.Checkpoint("help " + shape);
    pupil.Tap("Got it");
    pupil.Tap("Play catching");
    pupil.Wait(5);
    pupil.Checkpoint("catching " + shape);
    pupil.Tap("HUD/Options/Home");
    pupil.Wait(0.5f);
    pupil.Tap("Play drawing");
    pupil.Wait(0.5f);
    DrawBonds(pupil, PlanFromTextbook(Structure(pupil)));
    pupil.Checkpoint("drawing " + shape);
    pupil.Tap("Check");
    pupil.Wait(1.5f);
    pupil.Checkpoint("won " + shape);
    pupil.Tap("Won/Card/Home");
    pupil.Wait(0.5f);
    // The longest sentences a lost drawing shows: three hydrogens on one carbon of ethene.
    BeginDrawing(pupil, "Ethene");
    pupil.Tap("Check");
    pupil.Wait(0.3f);
    pupil.Checkpoint("missing " + shape);
    for (int h : {2, 3, 4}) DrawLine(pupil, 0, h);
    pupil.Tap("Check");
    pupil.Wait(1.5f);
    pupil.Checkpoint("lost " + shape);
  }
}

TEST(CovalentBondGames, LeaveAndSoundButtons) {
  Player pupil("CovalentBondGames");
  explore::ShellStandIn shell;
  pupil.Wait(1);
  pupil.Tap("Top bar/Buttons/Sound");
  EXPECT_FALSE(Audio()->IsAudioOn());
  pupil.Tap("Top bar/Buttons/Sound");
  EXPECT_TRUE(Audio()->IsAudioOn());
  pupil.Tap("Menu/Card/Leave");
  EXPECT_EQ(shell.leaves, 1);
}

}  // namespace
}  // namespace CovalentBond
