#pragma once
// A discharge tube whose ray is cathode rays (negative), positive rays or neutral rays, with one of four experiments:
// electric plates, magnetic poles, an object casting a shadow, or a paddle wheel. The beam is not worked out from
// forces: particles run from waypoint to waypoint, and the lab moves the waypoint the beam turns toward.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/ui/canvas.h"

namespace ChargeInMagneticField {

using explore::Object;
using explore::Ref;
using explore::Vec3;

constexpr float kParticleSpeed = 3.8f;  // world units a second
constexpr float kSourceReach = 10;      // a new particle heads this far to the right of its source

// One particle of the beam, heading for its target at its speed. A place it is sent to may lay out the way there:
// the children of its child "Path", in order, which the particle passes through first (the beam's curve in a field).
class Particles : public explore::Component {
 public:
  float _speed = kParticleSpeed;
  Vec3 target;
  bool isStartMove = false;

  void MoveToward(Vec3 point);
  void MoveToward(Vec3 point, float speed);
  // Heads for `place`, through the points of its "Path" first when it has one.
  void MoveAlong(const Object& place, float speed);
  void OnFrame() override;
  void OnContactBegin(const explore::ContactEvent& contact) override;

 private:
  std::vector<Vec3> ahead_;  // the points still to pass, the last one first
};

// A particle source (it emits every `speed` seconds while enabled) or a turn trigger named "NewPath" (particles
// that enter it head for `turnPoint` at `speed`).
class InstantiateParticles : public explore::Component {
 public:
  Ref<Object> particle;
  float speed = 0.5f;
  Ref<Object> turnPoint;
  bool isMidSpawnPoint = false;

  void OnEnable() override;

 private:
  explore::Routine Emit();
};

// Where a particle moves in one frame: straight toward the target, landing on it exactly.
Vec3 StepToward(Vec3 from, Vec3 to, float distance);

enum class RayKind { None, Cathode, Positive, Neutral };
enum class Bend { Unchanged, Top, Middle, Bottom };
// Which way the beam turns: NP plates (positive on top) and SN poles (field out of the screen) lift cathode rays
// and lower positive rays; PN and NS do the opposite; neutral rays never bend.
Bend BendFor(RayKind kind, bool npOrSn, bool pnOrNs);
// Between the plates every ray accelerated through the same voltage is turned alike, whatever its mass; in a magnet
// the radius grows with the momentum, so positive rays, far heavier than electrons, turn only a little.
bool BendsALittle(RayKind kind, bool magnetic);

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

// Turns the paddle wheel and rolls it along its rails, its axle turning on them without slipping, until it reaches
// the rails' end; it starts again from where it was placed each time it is shown.
class WheelSpin : public explore::Component {
 public:
  float degreesPerSecond = -150;  // clockwise: it rolls to the right
  Ref<Object> wheel;              // the turning picture
  Ref<Object> rails;              // kept where they lie while the wheel rolls along them
  float axleRadius = 0.08f;
  float rollTo = 4.6f;  // world x where the rails end for the wheel
  void OnEnable() override;
  void OnFrame() override;

 private:
  bool placed_ = false;
  float startX_ = 0;
  float railsX_ = 0;
};

}  // namespace ChargeInMagneticField
