#pragma once
// The lesson's controls: the builder ("simulation": add and remove bonds and lone pairs, up to six domains) and the
// gallery ("illustration": pick one of the real molecules and switch between its actual and its ideal shape), the
// lone-pair and bond-angle switches, the geometry card and the "arranging" note. It drives the builder.
#include "engine/scene/single_instance.h"
#include "engine/ui/label.h"
#include "engine/ui/nested_menu.h"
#include "engine/ui/toggle.h"
#include "simulations/chemistry/molecular_shapes/bonds.h"

namespace MolecularShapes {

class UIHandler : public explore::SingleInstance<UIHandler> {
 public:
  explore::Ref<explore::Toggle> toggleLonePair, toggleBondAngle, toggleActual, toggleExpected;
  explore::Ref<explore::NestedMenu> btnMolecules;
  explore::Ref<explore::Label> btnMoleculesText;
  explore::Ref<explore::Object> txtConstruct;
  explore::Ref<explore::Object> pnlSimulation, pnlIllustration;
  // The geometry card: its two names, and the prompt that stands in their place while nothing is on show.
  explore::Ref<explore::Object> geometryRows;
  explore::Ref<explore::Label> prompt;
  explore::Ref<explore::Object> galleryMenu;  // the menu's button, over the stage in the gallery
  explore::Ref<explore::Object> menuShade;    // dims the controls card while the menu lies open over it
  // The count beside each kind's buttons.
  explore::Ref<explore::Label> countSingle, countDouble, countTriple, countLonePair;
  bool isSimulation = false, isIllustration = false;
  bool startInSimulation = true;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void OnAddSingle() { Add(kSingleBond); }
  void OnAddDouble() { Add(kDoubleBond); }
  void OnAddTriple() { Add(kTripleBond); }
  void OnAddLonePair() { Add(kLonePair); }
  void OnRemoveSingle() { Remove(kSingleBond); }
  void OnRemoveDouble() { Remove(kDoubleBond); }
  void OnRemoveTriple() { Remove(kTripleBond); }
  void OnRemoveLonePair() { Remove(kLonePair); }
  void OnRemoveAll();
  void OnSimulation();
  void OnIllustration();
  void OnLonePairs(bool on);
  void OnBondAngles(bool on);
  void OnActual();
  void OnExpected();
  void OnMenuSelection(const std::string& formula, const MoleculeSet& set);

 private:
  void Add(int kind);
  void Remove(int kind);
  void ShowShape(const MoleculeSet* set);
  void ShowMode(bool simulation);
  bool pickedHere_ = false;  // a molecule was picked in this scene, so the shape switches have sets to show
};

}  // namespace MolecularShapes
