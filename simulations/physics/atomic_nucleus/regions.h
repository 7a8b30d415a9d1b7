#pragma once
// A bucket, the nucleus or the electron ring: a trigger that keeps the particles lying in it in order of arrival and
// lays them out on its slots. A bucket fills its slots from the first; the ring fills from its last slot backwards, so
// that its last two slots (the inner shell) fill before the other eight (the outer shell).
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/events.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "simulations/physics/atomic_nucleus/atom_rules.h"

namespace PHY12C21ATOMICNUCLEUS {

class BucketPositionManager : public explore::Component {
 public:
  std::vector<explore::Ref<explore::Object>> elementPositions;
  std::vector<explore::Ref<explore::Object>> objects;
  // Particles of the other kinds: the physics ignores their contacts with this region once it arms, so a proton
  // dragged across the electron bucket neither joins it nor disturbs its layout.
  std::vector<explore::Ref<explore::Object>> ignoreObject;
  bool isBucket = true;

  void OnStart() override;
  void OnContactBegin(const explore::ContactEvent& e) override;
  void OnContactEnd(const explore::ContactEvent& e) override;

  // Lays the region out again after `particle` came or went, by the rule of the region's kind.
  void Relayout(const explore::Object& particle);
  void UpdatePositions();
  void UpdatePositionElectrons();

 private:
  explore::Routine Arm();
  bool armed_ = false;
};

}  // namespace PHY12C21ATOMICNUCLEUS
