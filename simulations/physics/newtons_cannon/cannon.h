#pragma once
// The cannon on the mountain: it draws the path the ball will take for the chosen speed and, on launch, flies a
// ball along it at its true pace, ending in a blast on the ground, the orbit sound, or silence as the ball leaves.
#include "engine/audio/audio_source.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "simulations/physics/newtons_cannon/orbit.h"

namespace NEWTONS_CANNON {

class EscapeVelocityController : public explore::Component {
 public:
  explore::Ref<explore::Object> MyCannon;  // the ball the camera follows
  float b = 3;                             // the slider's value, which sets the launch speed
  int segments = 50;                       // steps round the centre along the path
  explore::Ref<explore::Slider> velocitySlider;
  explore::Ref<explore::Label> velocitySliderText;
  explore::Ref<explore::Object> ExtraInfoPanel;
  explore::Ref<explore::Label> ExtraInfoPanelText;
  explore::Ref<explore::Object> Cannon;  // the ball template
  explore::Ref<explore::ParticleSystem> blast;
  explore::Ref<explore::AudioSource> launchingSound, hitingSound, screamSound;
  // Where the cannon's name is pinned: `labelOffset` from the cannon at the default view, farther in a wider view,
  // so that on the screen it keeps its distance from the cannon.
  explore::Ref<explore::Object> LabelSpot;
  explore::Vec3 labelOffset;
  // The cannon's name, hidden while the view is so wide that the cannon is a speck.
  explore::Ref<explore::Object> cannonLabel, cannonLabelBacking;
  // How the last flight ended, in words; empty until a ball has landed, come round or left.
  explore::Ref<explore::Label> outcomeText;
  // The starry sky behind, kept round the view and grown with it, so that a wide view is starry to its edges.
  explore::Ref<explore::Object> Sky;
  // The launch button, which rests while a ball flies: one ball at a time.
  explore::Ref<explore::Button> launchButton;

  void OnStart() override;
  void OnFrame() override;
  void Launch();
  void OnPointerDown();
  void OnPointerUp();
  void Draw();
  void UpdateValues();
  // How the path now drawn ends.
  Ending CurrentEnding() const { return path_.ending; }

 private:
  explore::Routine firing(explore::Ref<explore::Object> ball);
  explore::LineRenderer* line() const { return Owner().Get<explore::LineRenderer>(); }
  void FitCamera();
  Path path_;
  // How much wider the view is than the scene's stage: the line and the ball grow with it, to keep their size on
  // the screen.
  float Zoom() const;
  explore::Vec2 leastStage_;  // the scene's stage, the smallest view
  float lineWidth_ = 0;       // the path's width at the smallest view
  bool fitted_ = false;
  bool flying_ = false;
};

}  // namespace NEWTONS_CANNON
