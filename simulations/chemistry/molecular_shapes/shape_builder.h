#pragma once
// The builder: a pool of domains around the central atom, the list of those on show and their counts per kind, the
// springy move that turns every domain to the directions of a set, then its bond-angle arcs, and the names of the
// electron and the molecular geometry.
#include <array>
#include <vector>

#include "engine/scene/single_instance.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "simulations/chemistry/molecular_shapes/bonds.h"

namespace MolecularShapes {

// The scene asks for smooth springs: frames as fast as the device will draw them, up to this.
constexpr int kFrameRateCap = 200;

class MoleculeShapeController : public explore::SingleInstance<MoleculeShapeController> {
 public:
  explore::Ref<explore::Object> nucleus;
  explore::Ref<explore::Label> txtMoleculeGeometry;
  explore::Ref<explore::Label> txtElectronGeometry;
  explore::Ref<explore::Toggle> toggleBondAngle;
  explore::Ref<explore::Toggle> toggleLonePair;
  explore::Color nucleusColour = explore::Color::Hex("#F08A3C");
  float springiness = 2;
  float transitionDuration = 1.5f;

  // Domains on show, in display order (bonds as added, lone pairs last): entry i takes direction i of a set.
  std::vector<explore::Ref<explore::Object>> moleculesList;
  int counter = -1;  // domains on show minus one
  std::array<int, kDomainKinds> counts{};
  int selectedMolecule = -1;
  bool isConstructing = false;
  bool isSimulation = false;  // the builder's mode: its labels may say "<"

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  int Count(int kind) const { return counts.at(kind); }
  int LonePairs() const { return counts[kLonePair]; }
  int BondingDomains() const { return counts[kSingleBond] + counts[kDoubleBond] + counts[kTripleBond]; }

  explore::Object* ActivateMolecule();
  void DeactivateMolecule();
  void AddMolecule();
  void RemoveMolecule();
  void CreateAngle(const MoleculeSet& set);
  void ActivateSetMolecules(int single, int dbl, int triple, int lonePair, const std::vector<std::string>& colors);
  void RemoveAllMolecules();
  // The gallery names its atoms and colours them by element; the builder's stay unnamed.
  void NameAtoms(const MoleculeSet& set);
  void ShowLonePair(bool on);
  void UpdateGeometryText();
  const MoleculeSet* GetExpectedMoleculeSet() const { return Bonds::Ideal(counter + 1); }
  void StopTransitions() { transitions_.clear(); }
  bool Moving() const { return !transitions_.empty(); }

 private:
  struct Transition {
    explore::Ref<explore::Object> object;
    explore::Vec3 startPosition;
    explore::Quat startRotation, endRotation;
    float elapsed = 0;
    bool last = false;  // its end draws the set's arcs
  };
  void MoleculeAngleSprite(const MoleculeSet& set);
  void Show(int kind);
  void SortLonePairsLast();

  std::array<std::vector<explore::Ref<explore::Object>>, kDomainKinds> pools_;
  std::vector<Transition> transitions_;
  const MoleculeSet* arranging_ = nullptr;
};

}  // namespace MolecularShapes
