#pragma once
// The atom the pupil builds: it counts the particles on the atom, sends each released particle to its slot, and shows
// the element, the mass number, the net charge on its label and gauge, whether the atom is an ion, and (with the
// check on) whether the nucleus is stable.
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/assets.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "simulations/physics/atomic_nucleus/atom_rules.h"
#include "simulations/physics/atomic_nucleus/regions.h"

namespace PHY12C21ATOMICNUCLEUS {

class DragObject;

constexpr size_t kElectronRing = 4;  // the electron ring's entry among the regions
constexpr float kNeedleSeconds = 0.3f;

class BuildAtom : public explore::SingleInstance<BuildAtom> {
 public:
  // The strip of cells: each cell's object name is the element's full name; its symbol is the label named after the
  // cell with " symbol".
  explore::Ref<explore::Object> table;
  explore::Ref<explore::Object> electronObject, electronInBucket, electronInCicle;
  explore::Ref<explore::Object> protonsObject, protonsInBucket, protonsInCicle;
  explore::Ref<explore::Object> neutronsObject, neutronsInBucket, neutronsInCicle;
  explore::Ref<explore::Object> needle;
  std::vector<explore::Ref<explore::Object>> positiveCharge, negativeCharge;
  explore::Ref<explore::Object> cross;  // the nucleus; its cross mark shows while it is empty
  explore::Ref<explore::Toggle> stableUnstableCheck;
  explore::Ref<explore::Animator> stableUnstableAnimator;
  std::vector<explore::Ref<BucketPositionManager>> buckets;  // the last one, the ring, is laid out by its own rule
  explore::SpriteRef selectedImage, UnSelectedImage;
  explore::Ref<explore::Label> atomCompleteName, neutrolOrIon, stableUnstable;
  explore::Ref<explore::Label> atomNamePriodicTable, netCharge, massNumber;
  std::vector<explore::Vec3> positiveChargeVal, negativeChargeVal;  // entry k: the needle for a charge of k + 1
  explore::Vec3 NeutralChargeVal;
  explore::Color stableColour = explore::Color::White(), unstableColour = explore::Color::White();
  // The symbol's ink for an element, and for the dash that stands while the atom has no proton.
  explore::Color elementColour = explore::Color::White(), noElementColour = explore::Color::White();

  int totalElectron = 0, totalProton = 0, totalNeutron = 0;
  int totalChargeNumber = 0, totalMass = 0;
  explore::Vec3 offset;
  bool isStableCheck = false;

  void OnStart() override;
  void OnFrame() override { CheckStableUnstable(); }

  void ToggleCheck(bool on);
  // A released particle came onto the atom (+1) or left it (−1).
  void Count(ElementType type, int change);
  void FindElementToMoveSorted(DragObject& particle);
  void FindElementToMoveUnsorted(DragObject& particle);
  // A particle's glide has ended: the regions lay themselves out.
  void Settled(ElementType type);

 private:
  void SetUp(const explore::Ref<explore::Object>& particles, const explore::Ref<explore::Object>& inBucket,
             const explore::Ref<explore::Object>& inCircle, ElementType type);
  void MoveTo(DragObject& particle, const explore::Ref<explore::Object>& slots);
  void UpdateMassAndCharge(bool neutron);
  void ShowPeriodicElement();
  void CheckStableUnstable();
  void ResetPosition();
  void SetShaking(bool on);
  void MoveNeedle(explore::Vec3 euler);
  explore::Routine NeedleMove(explore::Vec3 euler);
  const explore::Ref<explore::Object>& InCircle(ElementType type) const;
  const explore::Ref<explore::Object>& InBucket(ElementType type) const;
};

}  // namespace PHY12C21ATOMICNUCLEUS
