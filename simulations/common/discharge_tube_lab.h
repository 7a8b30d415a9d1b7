#pragma once
// The choices of a discharge-tube lab, shared by the lessons that show one: the kind of ray, the four experiments'
// flags, the plates' and poles' set-ups, the objects of the shadow experiment and the paddle wheel, and the beam's
// turn point. A lesson derives its own manager and adds how its experiments are chosen and what else it shows.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "simulations/common/discharge_tube.h"

namespace discharge_tube {

class RaysLab : public explore::Component {
 public:
  Ref<Object> plates_NP, plates_PN, plates_SN, plates_NS;
  Ref<Object> toggle_NP, toggle_PN, toggle_SN, toggle_NS;  // first child: the selection mark
  Ref<Object> cathodRays, hPositiveRays, b13;
  Ref<Object> toggle_B13, toggle_CathodRays, toggle_HPositiveRays;
  Ref<Object> football, footballShadow, bulb, bulbShadow, box, boxShadow, star, starShadow;
  // The four object buttons, in the order football, bulb, box, star; the first child of each is its mark.
  std::vector<Ref<Object>> objectButtons;
  Ref<Object> wheel;
  Ref<Object> toggle_Electric_Rays, toggle_Magnetic_Rays, toggle_Wheel, toggle_Shadow;
  Ref<Object> initialSpawnTrigger;
  Ref<Object> topRightTrigger, mideRightTrigger, buttomRightTrigger;
  Ref<Object> slightTopTrigger, slightBottomTrigger;  // the small turn of positive rays in a magnet
  Ref<Source> midTrigger;
  bool isShadowToggle = false, isWheelPaddle = false, isElectricRays = false, isMagneticRays = false;
  bool isCathodRays = false, isHPostiveRays = false, isNeutralRays = false;

  void Toggle_CathodRays(bool v);
  void Toggle_HPositiveRays(bool v);
  void Toggle_B13(bool v);
  void Toggle_NP(bool v);
  void Toggle_PN(bool v);
  void Toggle_SN(bool v);
  void Toggle_NS(bool v);
  void Football(bool v);
  void Bulb(bool v);
  void Box(bool v);
  void Star(bool v);
  void Wheel(bool v);

  RayKind Kind() const;
  // The turn point for the ray and the plates or poles shown, in the electric or magnetic experiment.
  void UpdateRays();
  // Hides the four objects and their shadows, and the object buttons' marks.
  void DisableShadowAll();
  // Hides the four set-ups and their marks.
  void DisableToggleElectricMagnetic();

 protected:
  // One experiment's flag becomes v and the other three the opposite; only its mark is on.
  void SetExperiment(bool& flag, const Ref<Object>& mark, bool v);
  void SetKind(RayKind kind);
  // What a lesson shows beside the choices: called after the ray kind or the turn changes.
  virtual void OnKindChanged() {}
  virtual void OnRaysUpdated() {}

 private:
  void Plates(const Ref<Object>& chosen, const Ref<Object>& mark);
  void ShowObject(const Ref<Object>& object, const Ref<Object>& shadow, bool v);
};

}  // namespace discharge_tube
