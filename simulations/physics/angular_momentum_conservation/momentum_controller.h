#pragma once
// The angular-momentum lab's model and controls: two apples on a turning rod, set up by radius, ω and mass, which
// fix L = m r² ω. While the rod turns, the post sliders move the apples or change their mass, and ω follows from
// L / (m r²). Sliders hold tenths as whole notches, so every value prints cleanly.
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "simulations/common/stepped_motion.h"
#include "simulations/physics/angular_momentum_conservation/angular_momentum.h"

namespace ConservationOfAngularMomentum {

constexpr float kSliderStep = 0.1f;  // one slider notch
constexpr float kAppleDistance = 6;  // apparatus units from the axis per metre of r
constexpr const char* kPostRadiusName = "Slider_PostRadius";
constexpr const char* kPostMassName = "Slider_PostMass";

class MomentumController : public explore::SteppedMotion {
 public:
  explore::Ref<explore::Object> CirculatingObject;  // turns about its local y axis, carrying rod and apples
  explore::Ref<explore::Slider> Radius_Slider, Omega_Slider, Mass_Slider;
  explore::Ref<explore::Slider> PostRadius_Slider, PostMass_Slider;
  explore::Ref<explore::Slider> VectorScale_Slider;
  explore::Ref<explore::Label> RadiusText, OmegaText, MassText;
  explore::Ref<explore::Label> PostRadiusText, PostMassText, MomentumText;
  explore::Ref<explore::Label> SpinText;         // the ω the apples turn with now, beside L
  explore::Ref<explore::Label> VectorScaleText;  // the arrow scale slider's reading, "× 1.0"
  explore::Ref<explore::Label> OmegaScaleText,
      MomentumScaleText;                                // under each arrow's name: its factor, if not 1
  explore::Ref<explore::Object> LeftApple, RightApple;  // each one's first child is the apple seen
  // The arrows stretch along their local y; each tip is the first child of the arrow's first child.
  explore::Ref<explore::Object> OmegaVector, MomentumVector, OmegaVectorHead, MomentumVectorHead;
  explore::Ref<explore::Toggle> AngularMomentum, AngularVelocity, Speed;
  float Initial_Radius = 1, Initial_Omega = 1, Initial_Mass = 1;
  float TotalMomentum = 1;

  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;

  void OnSliderUpdate();
  void OnDistanceChange();
  void OnMassChange();
  void OnVisualsUpdate();
  void OnArrowScale();

  Spin Current() const { return {Initial_Radius, Initial_Omega, Initial_Mass, TotalMomentum}; }
  float BodyAngle() const { return angle_; }

 protected:
  void Advance(float dt, int direction) override;

 private:
  void Take(Spin s);
  // Chooses each arrow's factor for the run that a setup or the arrow scale starts: the L arrow's from L, the ω
  // arrow's from the largest ω the spin sliders can reach, so neither changes while the apples move.
  void FitRun();
  static float Read(const explore::Ref<explore::Slider>& s, float otherwise) {
    return s ? s->Value() * kSliderStep : otherwise;
  }
  static void Write(const explore::Ref<explore::Slider>& s, float value) {
    if (s) s->SetValue(value / kSliderStep);
  }
  float omegaFactor_ = 1, momentumFactor_ = 1;
  float angle_ = 0;  // degrees, unbounded: the scene graph would fold it into 0..360
};

// The sliders' names tell a change the pupil made during the spin from one the lab made itself.
bool SelectedControlIs(const char* name);

}  // namespace ConservationOfAngularMomentum
