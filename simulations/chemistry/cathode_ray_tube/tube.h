#pragma once
// The discharge tube: the pupil picks the kind of ray (cathode, positive or neutral) and an experiment (electric
// plates, magnetic poles, a paddle wheel or an object casting a shadow); the plates or poles bend the charged rays up
// or down. The particles run from waypoint to waypoint: the lab moves the waypoint at the middle of the tube.
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "simulations/chemistry/cathode_ray_tube/rules.h"
#include "simulations/common/discharge_tube.h"
#include "simulations/common/discharge_tube_lab.h"

namespace CathodeRayTube {

using explore::Object;
using explore::Ref;

// The tube's moving parts under this lesson's names.
class Particles : public discharge_tube::Particle {};
class InstantiateParticles : public discharge_tube::Source {};
class PaddleWheel : public discharge_tube::RollingWheel {};

// The choices: the kind of ray, the experiment and its set-up, and the beam's turn point (the shared lab), with how
// this lesson picks its experiments and the card's rows and the sentence on what an experiment shows.
class SubatomicParticlesManager
    : public explore::SingleInstance<SubatomicParticlesManager, explore::InstanceRule::kKeepFirst,
                                     discharge_tube::RaysLab> {
 public:
  // The rows of the card that apply to one experiment only, shown only in it, and the sentence on what the
  // experiment shows.
  Ref<explore::CanvasGroup> platesRow, polesRow, objectsRow;
  Ref<Object> setUp, objectsCaption;  // the rows' holder and the objects' caption
  Ref<explore::Label> setUpCaption;   // over the plates' or the poles' row, whichever is shown
  Ref<explore::Label> finding;
  // In the shadow experiment the whole screen glows (`litScreen` edge on, `litFace` seen from the end of the tube)
  // round the object's shadow; elsewhere each place on the screen glows as the rays reach it (ScreenSpot).
  Ref<Object> litScreen, litFace;

  void OnStart() override;

  void Toggle_Electric(bool v);
  void Toggle_Magnetic(bool v);
  void Toggle_WheelPaddle(bool v);
  void Toggle_Shadow(bool v);

  Experiment Chosen() const;

 protected:
  void OnRaysUpdated() override { ShowChoices(); }

 private:
  void ShowChoices();
  void ShowGlow();
};

// A place on the fluorescent screen that glows while the rays strike it: each particle that reaches its trigger lights
// its spot on the screen's edge and on the screen's face, and the spots go dark `holdSeconds` after the last.
class ScreenSpot : public explore::Component {
 public:
  Ref<Object> edgeGlow, faceGlow;
  float holdSeconds = 0.5f;

  void OnEnable() override;
  void OnContactBegin(const explore::ContactEvent& contact) override;
  void OnFrame() override;

 private:
  void Light(bool on);
  float left_ = 0;  // seconds until the spots go dark
};

// Opens the magnetic-field experiment when the scene starts.
class Activator : public explore::Component {
 public:
  Ref<SubatomicParticlesManager> manager;
  void OnStart() override;
};

}  // namespace CathodeRayTube
