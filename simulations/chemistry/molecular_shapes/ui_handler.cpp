/*
 * Turns presses, switches and menu picks into calls on the builder and the arcs, and keeps track
 * of which of the two modes is on. In the builder mode, Add and Remove change one domain at a
 * time; in the gallery, OnMenuSelection shows a whole molecule and stores its actual and expected
 * sets, which the two switches then move between. OnFrame copies the builder's state to the screen
 * each frame, so the handlers need not refresh the counts or the prompt's visibility themselves.
 */
#include "simulations/chemistry/molecular_shapes/ui_handler.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "shell/audio_manager.h"
#include "simulations/chemistry/molecular_shapes/angle_arcs.h"
#include "simulations/chemistry/molecular_shapes/shape_builder.h"

namespace MolecularShapes {

using explore::World;

COMPONENT(UIHandler,
          FIELDS(toggleLonePair, toggleBondAngle, toggleActual, toggleExpected, btnMolecules, btnMoleculesText,
                 txtConstruct, pnlSimulation, pnlIllustration, geometryRows, prompt, galleryMenu, menuShade,
                 countSingle, countDouble, countTriple, countLonePair, startInSimulation),
          HANDLERS(OnAddSingle, OnAddDouble, OnAddTriple, OnAddLonePair, OnRemoveSingle, OnRemoveDouble, OnRemoveTriple,
                   OnRemoveLonePair, OnRemoveAll, OnSimulation, OnIllustration, OnLonePairs, OnBondAngles, OnActual,
                   OnExpected),
          REQUIRED(toggleLonePair, toggleBondAngle, toggleActual, toggleExpected, btnMolecules, btnMoleculesText,
                   txtConstruct, pnlSimulation, pnlIllustration, geometryRows, prompt, galleryMenu, menuShade,
                   countSingle, countDouble, countTriple, countLonePair));

namespace {
constexpr const char* kSelectMolecule = "Select Molecule";

void Play(const std::string& name) {
  if (auto* bank = explore::AudioManager::Instance()) bank->Play(name);
}
// Dereferenced without a check, so the controller must have registered before the first call; here
// that is from OnStart on.
MoleculeShapeController& Builder() { return *MoleculeShapeController::Instance(); }
MoleculesAngleController& Arcs() { return *MoleculesAngleController::Instance(); }
}  // namespace

void UIHandler::OnCreate() {
  if (!Register()) return;
  // The menu's groups and formulas are the table's, in its order.
  btnMolecules->groups.clear();
  for (const MenuGroupRows& g : Bonds::Table().menuData) {
    explore::MenuGroup group{g.title, {}};
    for (const MenuRow& r : g.rows) group.items.push_back(r.formula);
    btnMolecules->groups.push_back(group);
  }
}

void UIHandler::OnStart() {
  Play("BG");
  toggleExpected->SetOnSilently(false);
  toggleActual->SetOnSilently(true);
  Listen(btnMolecules->onOpen, [] { Play("Click"); });
  // The two indices fit the table directly because OnCreate filled the menu from the same rows in
  // the same order.
  Listen(btnMolecules->onChoose, [this](int group, int item) {
    const MenuRow& row = Bonds::Table().menuData.at(group).rows.at(item);
    OnMenuSelection(row.formula, *row.set);
  });
  // The scene opens in the builder, as if its button had been pressed.
  if (startInSimulation) {
    isSimulation = true;
    Builder().isSimulation = true;
    ShowMode(true);
  }
}

void UIHandler::OnFrame() {
  MoleculeShapeController& b = Builder();
  txtConstruct->SetActive(b.isConstructing);
  // The open menu's lists stand over the controls: those wait, dimmed, until it closes (a press on them closes it).
  bool menuOpen = btnMolecules->IsOpen();
  if (menuShade->Active() != menuOpen) menuShade->SetActive(menuOpen);
  bool empty = b.counter < 0;
  geometryRows->SetActive(!empty);
  prompt->Owner().SetActive(empty);
  // Listed in the order of the kind numbers, as k indexes both this array and the builder's
  // counts.
  explore::Ref<explore::Label> counts[kDomainKinds] = {countSingle, countDouble, countTriple, countLonePair};
  for (int k = 0; k < kDomainKinds; ++k) {
    std::string n = std::to_string(b.Count(k));
    if (counts[k]->Text() != n) counts[k]->SetText(n);
  }
}

void UIHandler::Add(int kind) {
  Play("Click");
  MoleculeShapeController& b = Builder();
  b.selectedMolecule = kind;
  // counter is one less than the number on show, so this is the full case; the press still clicks
  // but adds nothing.
  if (b.counter >= kMaxDomains - 1) return;
  // The order matters: ActivateMolecule reads selectedMolecule, and AddMolecule looks up the set
  // for counter + 1. For a third domain counter goes from 1 to 2 and the set of three is used.
  ++b.counter;
  b.ActivateMolecule();
  b.AddMolecule();
}

void UIHandler::Remove(int kind) {
  Play("Click");
  MoleculeShapeController& b = Builder();
  // Without this a kind with none on show would be counted down to -1. Unlike in Add, the builder
  // lowers counter itself.
  if (b.Count(kind) <= 0) return;
  b.selectedMolecule = kind;
  b.RemoveMolecule();
}

// Asks for a reload of the scene instead of emptying the builder domain by domain.
void UIHandler::OnRemoveAll() { World::Current().RequestReload(); }

void UIHandler::ShowMode(bool simulation) {
  pnlSimulation->SetActive(simulation);
  pnlIllustration->SetActive(!simulation);
  galleryMenu->SetActive(!simulation);
  prompt->SetText(simulation ? "Press + to add a bond to the central atom" : "Choose a molecule from the menu");
}

void UIHandler::OnSimulation() {
  Play("Click");
  MoleculeShapeController& b = Builder();
  b.isConstructing = false;
  if (isSimulation) return;
  // RemoveAllMolecules leaves running moves alone; one left going would carry the hidden domains
  // from their waiting place to the centre.
  b.StopTransitions();
  b.txtMoleculeGeometry->SetText("");
  b.txtElectronGeometry->SetText("");
  b.RemoveAllMolecules();
  Arcs().ClearAllAngles();
  ShowMode(true);
  isSimulation = true, isIllustration = false;
  b.isSimulation = true;
}

void UIHandler::OnIllustration() {
  Play("Click");
  if (isIllustration) return;
  MoleculeShapeController& b = Builder();
  b.StopTransitions();
  b.RemoveAllMolecules();
  Arcs().ClearAllAngles();
  toggleExpected->SetOnSilently(false);
  toggleActual->SetOnSilently(true);
  b.txtMoleculeGeometry->SetText("");
  b.txtElectronGeometry->SetText("");
  b.isConstructing = false;
  btnMoleculesText->SetText(kSelectMolecule);
  ShowMode(false);
  isSimulation = false, isIllustration = true;
  b.isSimulation = false;
}

void UIHandler::OnLonePairs(bool on) {
  Play("Click");
  Builder().ShowLonePair(on);
}

// Deals with the arcs already drawn; those made later read the switch as they are created.
void UIHandler::OnBondAngles(bool on) {
  Play("Click");
  Arcs().ShowAngles(on);
}

// The switches move the domains only when the set fits what is on show: in the gallery, after a pick in this
// scene. Otherwise (the builder, or before any pick) they only change their marks.
void UIHandler::ShowShape(const MoleculeSet* set) {
  MoleculeShapeController& b = Builder();
  // The stored sets are not tied to this object and can outlast a reload, so pickedHere_ asks for
  // a pick made since. The size check covers a return to the gallery: with nothing on show counter
  // + 1 is 0, which no set with domains matches.
  if (!isIllustration || !pickedHere_ || !set || set->Domains() != b.counter + 1) return;
  Arcs().ClearAllAngles();
  b.CreateAngle(*set);
}

void UIHandler::OnActual() {
  Play("Click");
  ShowShape(Bonds::actualSet);
}

void UIHandler::OnExpected() {
  Play("Click");
  ShowShape(Bonds::expectedSet);
}

void UIHandler::OnMenuSelection(const std::string& formula, const MoleculeSet& set) {
  Play("Click");
  MoleculeShapeController& b = Builder();
  toggleExpected->SetOnSilently(false);
  toggleActual->SetOnSilently(true);
  Arcs().ClearAllAngles();
  // Comes first because naming and moving both work on the list it fills. It also sets counter,
  // which the expected set below depends on: 2 single bonds and 2 lone pairs leave it at 3, so the
  // ideal set of four is stored.
  b.ActivateSetMolecules(set.singleBond, set.doubleBond, set.tripleBond, set.lonePair, set.colors);
  b.NameAtoms(set);
  b.CreateAngle(set);
  btnMoleculesText->SetText(formula);
  explore::Log::Info("Picked " + formula + ": " + std::to_string(set.singleBond) + " single, " +
                     std::to_string(set.doubleBond) + " double, " + std::to_string(set.tripleBond) + " triple, " +
                     std::to_string(set.lonePair) + " lone pairs");
  b.UpdateGeometryText();
  // Keeps the address for the switches, so the set passed in must outlive this call; the menu
  // passes one held by its table row.
  Bonds::actualSet = &set;
  Bonds::expectedSet = b.GetExpectedMoleculeSet();
  pickedHere_ = true;
}

}  // namespace MolecularShapes
