#pragma once
// The beam on its pivot: it sums the moments of the hung weights and tilts, in steps for the small net torques of
// the lab's exercises and freely, up to its stops, for any other. Supported, it rests level on two posts.
#include <vector>

#include "engine/animation/tween.h"
#include "engine/physics_scene/rigidbody2d.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "simulations/physics/equilibrium_of_torques/moments.h"
#include "simulations/physics/equilibrium_of_torques/weights.h"

namespace Torque {

class TorqueController : public explore::SingleInstance<TorqueController, explore::InstanceRule::kLatestReplaces> {
 public:
  explore::Ref<explore::Rigidbody2D> rb;
  explore::SpriteRef RulerRod, MarksRod, SimpleRod;
  std::vector<explore::Ref<Info>> Weight;
  explore::Ref<explore::Toggle> Masses, Forces, Levels;
  explore::Ref<explore::Object> Rulers;  // the ruler's numbers, shown with the ruler look
  float lastNetTorque = 0;
  bool Static = false;
  explore::Ref<explore::Object> LeftLimiter, RightLimiter, MeanLevel;
  // A free beam turns no further than this (degrees) and rests on the stop drawn under its low end.
  float StopAngle = 14;
  explore::Ref<explore::Object> LeftStop, RightStop;
  std::vector<explore::Ref<explore::Object>> MassLabels, ForcesLabels;

  void OnCreate() override;
  void OnStep() override;
  // The sum of moments T of the hung weights, in the lab's units.
  int Moments() const;
  float CalculateNetForce() const { return NetTorque(Moments()); }
  void OnTypeSelection(float value);
  void OnNoneToggle();
  void OnRulerToggle();
  void OnMarksToggle();

 private:
  void Show();
  void StopTweens(bool complete);
  void SetRod(const explore::SpriteRef& rod, bool rulers);
  std::vector<explore::TweenHandle> tweens_;
  float goal_ = 0;
};

// Keeps a force arrow (or a hanging picture) upright while the beam under it tilts.
class ArrowController : public explore::Component {
 public:
  void OnLateFrame() override;
};

// The sums of anticlockwise and clockwise moments about the pivot, in newton metres.
class MomentsReadout : public explore::Component {
 public:
  explore::Ref<TorqueController> beam;
  explore::Ref<explore::Label> Anticlockwise, Clockwise, Verdict;
  void OnFrame() override;
};

}  // namespace Torque
