#pragma once
// The discharge tube: the pupil picks the kind of ray (cathode, positive or neutral) and an experiment (electric
// plates, magnetic poles, a paddle wheel or an object casting a shadow); the plates or poles bend the charged rays up
// or down. The particles run from waypoint to waypoint: the lab moves the waypoint at the middle of the tube.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "simulations/chemistry/cathode_ray_tube/rules.h"
#include "simulations/common/discharge_tube.h"

namespace CathodeRayTube {

using explore::Object;
using explore::Ref;

// The tube's moving parts under this lesson's names.
class Particles : public discharge_tube::Particle {};
class InstantiateParticles : public discharge_tube::Source {};
class PaddleWheel : public discharge_tube::RollingWheel {};

// The choices: the kind of ray, the experiment and its set-up, and the beam's turn point.
class SubatomicParticlesManager : public explore::SingleInstance<SubatomicParticlesManager> {
 public:
  Ref<Object> plates_NP, plates_PN, plates_SN, plates_NS;
  Ref<Object> toggle_NP, toggle_PN, toggle_SN, toggle_NS;  // first child: the selection mark
  Ref<Object> cathodRays, hPositiveRays, b13;
  Ref<Object> toggle_B13, toggle_CathodRays, toggle_HPositiveRays;
  Ref<Object> football, footballShadow, bulb, bulbShadow, box, boxShadow, star, starShadow;
  Ref<Object> wheel;
  Ref<Object> toggle_Electric_Rays, toggle_Magnetic_Rays, toggle_Wheel, toggle_Shadow;
  Ref<Object> initialSpawnTrigger;
  Ref<Object> topRightTrigger, mideRightTrigger, buttomRightTrigger;
  Ref<Object> slightTopTrigger, slightBottomTrigger;  // the small turn of positive rays in a magnet
  Ref<InstantiateParticles> midTrigger;
  bool isShadowToggle = false, isWheelPaddle = false, isElectricRays = false, isMagneticRays = false;
  bool isCathodRays = false, isHPostiveRays = false, isNeutralRays = false;
  // Views of the choices: the object buttons (football, bulb, box, star; first child the mark), the rows of the card
  // that apply to one experiment only, and the sentence on what the experiment shows.
  std::vector<Ref<Object>> objectButtons;
  Ref<explore::CanvasGroup> platesRow, polesRow, objectsRow;
  Ref<explore::Label> setUpCaption;  // over the plates' or the poles' row, whichever is shown
  Ref<explore::Label> finding;

  void OnStart() override;

  void Toggle_CathodRays(bool v);
  void Toggle_HPositiveRays(bool v);
  void Toggle_B13(bool v);
  void Toggle_Electric(bool v);
  void Toggle_Magnetic(bool v);
  void Toggle_WheelPaddle(bool v);
  void Toggle_Shadow(bool v);
  void Toggle_NP(bool v);
  void Toggle_PN(bool v);
  void Toggle_SN(bool v);
  void Toggle_NS(bool v);
  void Football(bool v);
  void Bulb(bool v);
  void Box(bool v);
  void Star(bool v);
  void Wheel(bool v);
  void UpdateRays();
  void DisableShadowAll();
  void DisableToggleElectricMagnetic();

  RayKind Kind() const;
  Experiment Chosen() const;

 private:
  void SetKind(RayKind kind);
  void SetExperiment(bool& flag, const Ref<Object>& mark, bool v);
  void ApplyBend(Bend bend);
  void Plates(const Ref<Object>& chosen, const Ref<Object>& mark);
  void ShowObject(const Ref<Object>& object, const Ref<Object>& shadow, bool v);
  void ShowChoices();
};

// Opens the magnetic-field experiment when the scene starts.
class Activator : public explore::Component {
 public:
  Ref<SubatomicParticlesManager> manager;
  void OnStart() override;
};

}  // namespace CathodeRayTube
