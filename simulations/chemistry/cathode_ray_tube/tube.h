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
  // Where the rays strike the fluorescent screen it glows: a spot on its edge in the side view (`beamGlow`) and on
  // its face seen from the end of the tube (`faceSpot`, `faceScale` times as far from the face's centre as the beam
  // lands from the axis). In the shadow experiment the whole screen glows (`litScreen`, `litFace`) round the shadow.
  Ref<Object> beamGlow, faceSpot, litScreen, litFace;
  float faceScale = 0.5f;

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

// Opens the magnetic-field experiment when the scene starts.
class Activator : public explore::Component {
 public:
  Ref<SubatomicParticlesManager> manager;
  void OnStart() override;
};

}  // namespace CathodeRayTube
