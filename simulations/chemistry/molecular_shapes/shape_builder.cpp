/*
 * Keeps a stock of domains in one pool per kind and shows, hides and turns them round the nucleus.
 * Whatever changes the domains on show updates moleculesList, counts and counter, then CreateAngle
 * queues one transition per listed domain. OnFrame runs these and, when the one marked last ends,
 * has the arcs drawn from the directions reached. Entry i of the list takes direction, colour and
 * symbol i of a set, so the list must be sorted before a set is applied. OnStart has to fill the
 * pools before anything is shown.
 */
#include "simulations/chemistry/molecular_shapes/shape_builder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "simulations/chemistry/molecular_shapes/angle_arcs.h"
#include "simulations/chemistry/molecular_shapes/domain_models.h"
#include "simulations/chemistry/molecular_shapes/shape_rules.h"

namespace MolecularShapes {

using explore::Object;
using explore::Quat;
using explore::Ref;
using explore::Vec3;

COMPONENT(MoleculeShapeController,
          FIELDS(nucleus, txtMoleculeGeometry, txtElectronGeometry, toggleBondAngle, toggleLonePair, nucleusColour,
                 springiness, transitionDuration),
          REQUIRED(nucleus, txtMoleculeGeometry, txtElectronGeometry, toggleBondAngle, toggleLonePair));

namespace {
// Where a domain waits while hidden, and so where a new one flies in from.
constexpr Vec3 kWaiting{0, 3, 0};
const char* const kKindNames[kDomainKinds] = {"Single bond", "Double bond", "Triple bond", "Lone pair"};
constexpr const char* kNoAtomBonded = "None: no bonds";
}  // namespace

void MoleculeShapeController::OnCreate() {
  explore::Time::SetTargetFrameRate(kFrameRateCap);
  if (!Register()) return;
  MakeNucleus(*nucleus, nucleusColour);
}

void MoleculeShapeController::OnStart() {
  for (int kind = 0; kind < kDomainKinds; ++kind)
    for (int i = 0; i < kMaxDomains; ++i) {
      Object& d = MakeDomain(static_cast<DomainKind>(kind), *nucleus,
                             std::string(kKindNames[kind]) + " " + std::to_string(i + 1));
      d.SetPosition(kWaiting);
      pools_[kind].push_back(Ref<Object>(&d));
    }
}

// Objects tagged T1 rank 0, lone pairs 2 and the others 1. The sort is stable, so equals keep the
// order they were added in; otherwise two bonds could swap places and turn to each other's
// direction.
void MoleculeShapeController::SortLonePairsLast() {
  std::stable_sort(moleculesList.begin(), moleculesList.end(), [](const Ref<Object>& a, const Ref<Object>& b) {
    auto order = [](const Ref<Object>& o) { return o->Tag() == "T1" ? 0 : o->Tag() == kLonePairTag ? 2 : 1; };
    return order(a) < order(b);
  });
}

// The first counts[kind] entries of a pool are those on show, so the count is also the index of
// the next free one: with two on show, entry 2 comes up. A full pool makes at() throw. The caller
// keeps counter in step.
void MoleculeShapeController::Show(int kind) {
  Object& d = *pools_.at(kind).at(counts[kind]);
  ++counts[kind];
  d.SetActive(true);
  if (kind == kLonePair) ShowLobe(d, toggleLonePair->IsOn());
  moleculesList.push_back(Ref<Object>(&d));
}

Object* MoleculeShapeController::ActivateMolecule() {
  Show(selectedMolecule);
  SortLonePairsLast();
  return pools_[selectedMolecule][counts[selectedMolecule] - 1].Get();
}

// Hides the entry of this kind shown last, which keeps the shown ones together at the front of the
// pool. At least one must be on show, or the count would drop to -1 and index outside the pool.
void MoleculeShapeController::DeactivateMolecule() {
  int kind = selectedMolecule;
  --counts[kind];
  Object& d = *pools_[kind][counts[kind]];
  d.SetActive(false);
  std::erase_if(moleculesList, [&](const Ref<Object>& o) { return o.Get() == &d; });
}

void MoleculeShapeController::AddMolecule() {
  MoleculesAngleController::Instance()->ClearAllAngles();
  isConstructing = true;
  // At counter 3 this asks for the ideal set of four domains; where there is none, no new move
  // starts.
  if (const MoleculeSet* ideal = Bonds::Ideal(counter + 1)) CreateAngle(*ideal);
  UpdateGeometryText();
}

void MoleculeShapeController::RemoveMolecule() {
  DeactivateMolecule();
  --counter;
  // The last domain has gone, so its arcs, move and names go too. Otherwise AddMolecule spreads
  // out those that remain.
  if (counter < 0) {
    MoleculesAngleController::Instance()->ClearAllAngles();
    StopTransitions();
    isConstructing = false;
    txtMoleculeGeometry->SetText("");
    txtElectronGeometry->SetText("");
    return;
  }
  AddMolecule();
}

void MoleculeShapeController::CreateAngle(const MoleculeSet& set) {
  isConstructing = true;
  StopTransitions();
  // Only the address is kept, and it is read again when the move ends, so the set must outlive the
  // move.
  arranging_ = &set;
  for (size_t i = 0; i < moleculesList.size() && i < set.molecule.size(); ++i) {
    Object& d = *moleculesList[i];
    explore::Log::Info("Starting transition for: " + d.Name());
    // A move starts from wherever the domain stands now, so a new arrangement can take over from a
    // running one. In a set of four, i = 3 is marked last; with fewer domains on show than the set
    // has, none is, and no arcs follow.
    transitions_.push_back({moleculesList[i], d.Position(), d.Rotation(), Quat::Euler(set.molecule[i]), 0,
                            static_cast<int>(i) + 1 == set.Domains()});
  }
}

void MoleculeShapeController::OnFrame() {
  if (transitions_.empty()) return;
  std::vector<Transition> running = transitions_;
  bool drawArcs = false;
  std::vector<Transition> still;
  for (Transition& t : running) {
    Object* d = t.object.Get();
    if (!d) continue;
    if (t.elapsed < transitionDuration) {
      t.elapsed += explore::FrameTime();
      float e = ElasticEaseOut(t.elapsed / transitionDuration, springiness);
      // The factor e passes 1 on the way. At springiness 2 it is 1.125 after three tenths of the
      // time, so a domain from (0, 3, 0) is then at y = 3 - 3 * 1.125 = -0.375. The turn
      // overshoots likewise, hence the unclamped slerp.
      d->SetPosition(t.startPosition + (Vec3::Zero() - t.startPosition) * e);
      d->SetRotation(explore::SlerpUnclamped(t.startRotation, t.endRotation, e));
      still.push_back(t);
      continue;
    }
    // The time is used up, so the end pose is set outright: the spring's last value need not be
    // exactly 1, and the arcs are measured from these rotations.
    d->SetPosition(Vec3::Zero());
    d->SetRotation(t.endRotation);
    explore::Log::Info("Finished transition for: " + d->Name());
    if (t.last)
      drawArcs = true;
    else
      isConstructing = false;
  }
  transitions_ = std::move(still);
  if (drawArcs && arranging_) MoleculeAngleSprite(*arranging_);
}

void MoleculeShapeController::MoleculeAngleSprite(const MoleculeSet& set) {
  auto* arcs = MoleculesAngleController::Instance();
  std::vector<Vec3> directions;
  for (auto& d : moleculesList) directions.push_back(d->Up());
  bool lessThan = isSimulation && LonePairsSqueeze(BondingDomains(), LonePairs());
  int drawn = 0;
  for (const BondAngle& a : set.moleculeRadialAngle) {
    if (a.from >= static_cast<int>(directions.size()) || a.to >= static_cast<int>(directions.size())) continue;
    // An arc to a lone pair would run into its lobe: only the angles between bonds are shown.
    if (moleculesList[a.from]->Tag() == kLonePairTag || moleculesList[a.to]->Tag() == kLonePairTag) continue;
    std::vector<Vec3> others;
    for (size_t k = 0; k < directions.size(); ++k)
      if (static_cast<int>(k) != a.from && static_cast<int>(k) != a.to) others.push_back(directions[k]);
    arcs->CreateNewAngle(directions[a.from], directions[a.to], others, AngleLabel(a.txtValue, lessThan),
                         toggleBondAngle->IsOn());
    ++drawn;
  }
  // Two bonds always show the angle between them, also where the set draws none between opposite domains (two
  // bonds and four lone pairs round an octahedron stand straight across).
  if (drawn == 0 && BondingDomains() == 2) {
    std::vector<int> bonds;
    std::vector<Vec3> others;
    for (size_t k = 0; k < moleculesList.size(); ++k) {
      if (moleculesList[k]->Tag() == kLonePairTag)
        others.push_back(directions[k]);
      else
        bonds.push_back(static_cast<int>(k));
    }
    // Rounds to a tenth of a degree: 109.47 becomes 1094.7, then 1095, then 109.5.
    float angle = std::round(AngleBetween(directions[bonds[0]], directions[bonds[1]]) * 10) / 10;
    arcs->CreateNewAngle(directions[bonds[0]], directions[bonds[1]], others, AngleLabel(angle, lessThan),
                         toggleBondAngle->IsOn());
  }
  isConstructing = false;
}

void MoleculeShapeController::ActivateSetMolecules(int single, int dbl, int triple, int lonePair,
                                                   const std::vector<std::string>& colors) {
  RemoveAllMolecules();
  int wanted[kDomainKinds] = {single, dbl, triple, lonePair};
  for (int kind = 0; kind < kDomainKinds; ++kind)
    for (int i = 0; i < wanted[kind] && counts[kind] < kMaxDomains; ++i) {
      Show(kind);
      ++counter;
    }
  // Has to come before the colouring, since colors follows the display order. A lone pair uses up
  // its index without taking the colour.
  SortLonePairsLast();
  for (size_t i = 0; i < moleculesList.size() && i < colors.size(); ++i)
    if (moleculesList[i]->Tag() != kLonePairTag) SetAtomColour(*moleculesList[i], HexToColor(colors[i]));
}

void MoleculeShapeController::NameAtoms(const MoleculeSet& set) {
  NameAtom(*nucleus, set.central, set.central.empty() ? nucleusColour : HexToColor(ElementColour(set.central)));
  for (size_t i = 0; i < moleculesList.size() && i < set.symbols.size(); ++i)
    if (Object* sphere = moleculesList[i]->Find("Sphere"))
      NameAtom(*sphere, set.symbols[i], HexToColor(set.colors.at(i)));
}

// Clears names and colours as well, so that a domain taken from the pool again carries nothing
// over. A running move is not stopped here: callers do that, or start a new one through
// CreateAngle, which does.
void MoleculeShapeController::RemoveAllMolecules() {
  for (auto& ref : std::vector<Ref<Object>>(moleculesList)) {
    Object& d = *ref;
    d.SetPosition(kWaiting);
    if (Object* sphere = d.Find("Sphere")) NameAtom(*sphere, "", HexToColor(std::string("#") + kAtomColour));
    d.SetActive(false);
  }
  NameAtom(*nucleus, "", nucleusColour);
  moleculesList.clear();
  counter = -1;
  counts.fill(0);
}

void MoleculeShapeController::ShowLonePair(bool on) {
  for (auto& d : pools_[kLonePair]) ShowLobe(*d, on);
}

void MoleculeShapeController::UpdateGeometryText() {
  // Lone pairs alone hold no other atom, so there is no molecule to give a shape; the card says so.
  std::string shape = DetermineGeometry(BondingDomains(), LonePairs());
  if (shape.empty() && LonePairs() > 0) shape = kNoAtomBonded;
  txtMoleculeGeometry->SetText(shape);
  // Counts lone pairs as if they were bonds: two of each give "Bent" above and "Tetrahedral" here.
  txtElectronGeometry->SetText(DetermineGeometry(BondingDomains() + LonePairs(), 0));
}

}  // namespace MolecularShapes
