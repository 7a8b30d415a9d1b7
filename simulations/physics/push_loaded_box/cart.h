#pragma once
// The pushed cart: the applied force, the friction the lab works out, the bars and values that show them, the
// speedometer and the acceleration bar, the figure that pushes, and pause and play.
#include <vector>

#include "engine/physics_scene/rigidbody3d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "simulations/common/force_arrow.h"
#include "simulations/common/scale_adjuster.h"

namespace Acceleration {

class ForceController : public explore::Component {
 public:
  explore::Ref<explore::Object> Character;  // the pushing figure
  std::vector<explore::SpriteRef> frames;   // its push, from leaning in to full effort
  explore::SpriteRef Idle;
  explore::Ref<explore::SpriteRenderer> sp;
  explore::Ref<explore::Rigidbody> rb;
  float MaxF = 500;  // N at a full force slider
  explore::Ref<explore::Slider> ForceSlider, FrictionSlider;
  std::vector<explore::Ref<explore::Label>> DragForceText, AppliedForceText;
  explore::Ref<explore::Object> RightSumOfForcesVector, LeftSumOfForcesVector;
  std::vector<explore::Ref<explore::Label>> SumOfForcesVectorText;
  explore::Ref<explore::Object> SumLabelPoint;  // where the sum's value stands: beside its arrow's tail
  explore::Ref<explore::Object> RightAppliedForceVector, RightAppliedForceVectorTextUpper,
      RightAppliedForceVectorTextMid, RightAppliedForceVectorTextLower;
  explore::Ref<explore::Object> LeftAppliedForceVector, LeftAppliedForceVectorTextUpper, LeftAppliedForceVectorTextMid,
      LeftAppliedForceVectorTextLower;
  explore::Ref<explore::Object> RightDragForceVector, RightDragForceVectorTextUpper, RightDragForceVectorTextMid,
      RightDragForceVectorTextLower;
  explore::Ref<explore::Object> LeftDragForceVector, LeftDragForceVectorTextUpper, LeftDragForceVectorTextMid,
      LeftDragForceVectorTextLower;
  explore::Ref<explore::Object> Needle;
  explore::Ref<explore::Toggle> ValuesToggle, MeterToggle, ForcesValues, SumOfForcesToggle, AccelerationToggle;
  explore::Ref<explore::Object> meter;
  explore::SpriteRef Pause, Play;
  explore::Ref<explore::Image> PausePlayButton;
  explore::Ref<explore::Label> ForceText;
  explore::Ref<explore::Button> Right, RightRapid, Left, LeftRapid;
  float lastX = 0;
  float Acceleration = 0;  // m/s², as shown
  explore::Ref<explore::Object> AccelerationSlide;
  explore::Ref<explore::Label> AccelerationText;

  void OnStart() override;
  void OnStep() override;
  void OnLateFrame() override;

  void AddForceRight() { Nudge(kNudgeStep); }
  void AddForceLeft() { Nudge(-kNudgeStep); }
  void AddForceRightRapidly() { Nudge(kRapidStep); }
  void AddForceLeftRapidly() { Nudge(-kRapidStep); }
  void OnForceSliderPressed();
  // The force springs back when the slider is let go.
  void OnForceSliderReleased();
  void OnPausePlay();
  void IsSlideMoving();

 private:
  static constexpr float kNudgeStep = 0.002f;
  static constexpr float kRapidStep = 0.04f;
  void Nudge(float by);
  void SetControls(bool on);
  void ShowBars(float applied, float friction, float sum);
  float Force() const;
  float Velocity() const;
};

// Shows or hides the items' mass labels.
class UIController : public explore::Component {
 public:
  std::vector<explore::Ref<explore::Object>> Values;
  void OnMasses(bool on);
};

class VectorArrowHandler : public explore::ForceArrow {};
class ScaleAdjuster : public explore::ScaleAdjuster {};

}  // namespace Acceleration
