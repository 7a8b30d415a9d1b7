#pragma once
// The circular-motion lab's model and controls: a body on a circle of radius r turning with ω and speeding up with
// α, and five arrows that follow them. Sliders hold tenths as whole numbers, so every value prints cleanly.
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "simulations/common/stepped_motion.h"
#include "simulations/physics/circular_motion/circular_motion.h"
#include "simulations/physics/circular_motion/vector_arrow.h"

namespace CircularMotion {

constexpr float kSliderStep = 0.1f;   // one slider notch
constexpr float kRadiusUnit = 1.85f;  // world units of circle per unit of r
constexpr float kVectorUnit = 0.9f;   // world units of arrow per unit of a quantity at vector scale 1

class CircularMotionController
    : public explore::SingleInstance<CircularMotionController, explore::InstanceRule::kLatestReplaces,
                                     explore::SteppedMotion> {
 public:
  explore::Ref<explore::Object> CirculatingObject;  // turns about its z axis; the angle is the body's position
  explore::Ref<explore::Object> Rim;                // the body's place on the circle, carried by CirculatingObject
  std::vector<explore::Ref<explore::Object>> ScalingObjects;  // grow with r: both ways when square, else along x only
  explore::Ref<explore::Slider> RadiusSlider, OmegaSlider, AlphaSlider, VectorScaling;
  explore::Ref<explore::Label> radiusText, omegaText, alphaText;
  explore::Ref<VectorArrow> TengentialVelocityArrow, OmegaArrow, TengentialAccelerationArrow, AlphaArrow,
      CentripetalAccelerationArrow;
  explore::Ref<explore::Toggle> AC, AT;
  // Say when an arrow (v and ω as a pair) is drawn at a half, a quarter... of the pupil's arrow scale.
  explore::Ref<explore::Label> velocityScaleNote, accelerationScaleNote, tangentialScaleNote;
  std::vector<explore::Ref<explore::Object>> Bases;  // turned back to 0 by reset
  float InitialOmega = 1;                            // the current ω, rad/s
  float InitialAlpha = 0;                            // the current α, rad/s²

  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;

  void OnOmegaChange();
  void OnAlphaChange();
  void OnRadiusChange() { OnSliderValuesChange(); }
  void OnScaleChangeChange() { OnSliderValuesChange(); }
  void OnReset();
  void OnSliderValuesChange();

  float Radius() const { return Read(RadiusSlider, 1); }
  float VectorScale() const { return Read(VectorScaling, 1); }
  float BodyAngle() const { return angle_; }

 protected:
  void Advance(float dt, int direction) override;

 private:
  static float Read(const explore::Ref<explore::Slider>& s, float otherwise) {
    return s ? s->Value() * kSliderStep : otherwise;
  }
  std::vector<explore::Vec3> originalScales_;
  std::vector<explore::Vec3> startTurns_;  // the bases' turns as the lab opens, which reset turns back to
  float angle_ = 0;                        // degrees, unbounded: the scene graph would fold it into 0..360
};

}  // namespace CircularMotion
