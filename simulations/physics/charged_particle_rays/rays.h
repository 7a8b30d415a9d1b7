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

// The lab: the ray kind, the experiment and its set-up, and the beam's turn point.
class SubatomicParticlesManager : public explore::Component {
 public:
  Ref<Object> plates_NP, plates_PN, plates_SN, plates_NS;
  Ref<Object> toggle_NP, toggle_PN, toggle_SN, toggle_NS;  // first child: the selection mark
  Ref<Object> cathodRays, hPositiveRays, b13;
  Ref<Object> toggle_B13, toggle_CathodRays, toggle_HPositiveRays;
  Ref<Object> football, footballShadow, bulb, bulbShadow, box, boxShadow, star, starShadow;
  // The four object buttons, in the order football, bulb, box, star; the first child of each is its selection mark.
  std::vector<Ref<Object>> objectButtons;
  Ref<Object> wheel;
  Ref<Object> toggle_Electric_Rays, toggle_Magnetic_Rays, toggle_Wheel, toggle_Shadow;
  Ref<Object> initialSpawnTrigger;
  Ref<Object> topRightTrigger, mideRightTrigger, buttomRightTrigger;
  Ref<Object> slightTopTrigger, slightBottomTrigger;        // a small turn either way
  Ref<Object> cathodeRayElectrodes, positiveRayElectrodes;  // the tube wired for each kind of ray
  Ref<InstantiateParticles> midTrigger;
  bool isShadowToggle = false, isWheelPaddle = false, isElectricRays = false, isMagneticRays = false;
  bool isCathodRays = false, isHPostiveRays = false, isNeutralRays = false;

  void OnStart() override;

  void Toggle_CathodRays(bool on);
  void Toggle_HPositiveRays(bool on);
  void Toggle_B13(bool on);
  void Toggle_Electric(bool on);
  void Toggle_Magnetic(bool on);
  void Toggle_Shadow(bool on);
  void Toggle_WheelPaddle(bool on);
  void Toggle_NP(bool on);
  void Toggle_PN(bool on);
  void Toggle_SN(bool on);
  void Toggle_NS(bool on);
  void Football(bool on);
  void Bulb(bool on);
  void Box(bool on);
  void Star(bool on);
  void Wheel(bool on);

  RayKind Kind() const;

 private:
  void SetKind(RayKind kind);
  void Experiment(bool& flag, const Ref<Object>& mark, bool on);
  void Orientation(const Ref<Object>& chosen, const Ref<Object>& mark);
  void UpdateRays();
  void HideSetUp();
  void HideShadows();
  void ShowObject(const Ref<Object>& object, const Ref<Object>& shadow, bool on);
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
