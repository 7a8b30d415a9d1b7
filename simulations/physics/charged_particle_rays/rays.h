#pragma once
// A discharge tube whose ray is cathode rays (negative), positive rays or neutral rays, with one of four experiments:
// electric plates, magnetic poles, an object casting a shadow, or a paddle wheel. The beam is not worked out from
// forces: particles run from waypoint to waypoint, and the lab moves the waypoint the beam turns toward.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/ui/canvas.h"
#include "simulations/common/discharge_tube.h"
#include "simulations/common/discharge_tube_lab.h"

namespace ChargeInMagneticField {

using explore::Object;
using explore::Ref;
using explore::Vec3;

// The tube's moving parts, shared with the other discharge-tube lesson, under this lab's names.
class Particles : public discharge_tube::Particle {};
class InstantiateParticles : public discharge_tube::Source {};

// Which way the beam turns, and how far, by the kind of ray and the set-up.
using discharge_tube::Bend;
using discharge_tube::BendFor;
using discharge_tube::BendsALittle;
using discharge_tube::RayKind;

// The lab: the ray kind, the experiment and its set-up, and the beam's turn point (the shared lab), with how this
// lab picks its experiments and wires the tube for each kind of ray.
class SubatomicParticlesManager : public discharge_tube::RaysLab {
 public:
  Ref<Object> cathodeRayElectrodes, positiveRayElectrodes;  // the tube wired for each kind of ray

  void OnStart() override;

  void Toggle_Electric(bool on);
  void Toggle_Magnetic(bool on);
  void Toggle_Shadow(bool on);
  void Toggle_WheelPaddle(bool on);

 protected:
  void OnKindChanged() override;

 private:
  void HideSetUp();
};

// Dims the rows of the card that do not apply to the experiment chosen: the plates' faces without the plates, the
// poles without the magnet, and the objects without the shadow experiment.
constexpr float kUnusedAlpha = 0.4f;
class ChoicesInUse : public explore::Component {
 public:
  Ref<SubatomicParticlesManager> lab;
  Ref<explore::CanvasGroup> plates, poles, objects;
  void OnFrame() override;
};

// The paddle wheel, turned by the beam and rolling along its rails.
class WheelSpin : public discharge_tube::RollingWheel {};

}  // namespace ChargeInMagneticField
