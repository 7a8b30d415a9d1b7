#pragma once
// The cannon on the mountain: it draws the path the ball will take for the chosen speed and, on launch, flies a
// ball along it, ending in a blast on the ground, the orbit sound, or silence as the ball leaves.
#include "engine/audio/audio_source.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "simulations/physics/newtons_cannon/orbit.h"

namespace NEWTONS_CANNON {

class EscapeVelocityController : public explore::Component {
 public:
  explore::Ref<explore::Object> MyCannon;  // the ball the camera follows
  float a = 5;                             // the path's horizontal semi-axis
  float b = 3;                             // its vertical one, the slider's value
  int segments = 50;
  explore::Ref<explore::Slider> velocitySlider;
  explore::Ref<explore::Label> velocitySliderText;
  explore::Ref<explore::Object> ExtraInfoPanel;
  explore::Ref<explore::Label> ExtraInfoPanelText;
  explore::Ref<explore::Object> Cannon;  // the ball template
  explore::Ref<explore::ParticleSystem> blast;
  explore::Ref<explore::AudioSource> launchingSound, hitingSound, screamSound;
  float V = 70;       // the ball's pace, path points per second
  float V_Init = 70;  // its pace at the planet's centre
  // Where the cannon's name is pinned: `labelOffset` from the cannon at the default view, farther in a wider view,
  // so that on the screen it keeps its distance from the cannon.
  explore::Ref<explore::Object> LabelSpot;
  explore::Vec3 labelOffset;

  void OnStart() override;
  void OnFrame() override;
  void Launch();
  void OnPointerDown();
  void OnPointerUp();
  void Draw();
  void UpdateValues();
  // How the path now drawn ends.
  Ending CurrentEnding() const { return ending_; }

 private:
  explore::Routine firing(explore::Ref<explore::Object> ball);
  explore::LineRenderer* line() const { return Owner().Get<explore::LineRenderer>(); }
  void FitCamera();
  Ending ending_ = Ending::Orbit;
  explore::Vec2 leastStage_;  // the scene's stage, the smallest view
  bool fitted_ = false;
};

}  // namespace NEWTONS_CANNON
