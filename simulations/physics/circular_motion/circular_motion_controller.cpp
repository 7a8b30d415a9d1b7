/*
 * Joins the sliders, the stepped motion and the drawing of the lab. The running state is angle_,
 * InitialOmega and InitialAlpha: slider handlers set the last two, and Advance moves the angle and
 * ω on. Both paths end in OnSliderValuesChange, which redraws the arrows and the circle from that
 * state. OnStart must come first, since the redraw scales objects from the sizes recorded there.
 */
#include "simulations/physics/circular_motion/circular_motion_controller.h"

#include <algorithm>

#include "engine/scene/schema.h"

namespace CircularMotion {

using explore::Object;
using explore::Vec3;

COMPONENT(CircularMotionController, BASE(explore::SteppedMotion),
          FIELDS(CirculatingObject, Rim, ScalingObjects, RadiusSlider, OmegaSlider, AlphaSlider, VectorScaling,
                 radiusText, omegaText, alphaText, TengentialVelocityArrow, OmegaArrow, TengentialAccelerationArrow,
                 AlphaArrow, CentripetalAccelerationArrow, AC, AT, velocityScaleNote, accelerationScaleNote,
                 tangentialScaleNote, Bases, InitialOmega, InitialAlpha),
          HANDLERS(OnOmegaChange, OnAlphaChange, OnRadiusChange, OnScaleChangeChange, OnReset));

namespace {

// Whole notches of the sliders, as reset puts them.
constexpr float kResetRadius = 10, kResetOmega = 10, kResetAlpha = 0, kResetScale = 10;

void SetText(const explore::Ref<explore::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}
}  // namespace

void CircularMotionController::OnStart() {
  InitialOmega = Read(OmegaSlider, InitialOmega);
  InitialAlpha = Read(AlphaSlider, InitialAlpha);
  originalScales_.clear();
  // Recorded before the first redraw, which would otherwise leave its own scaling in the
  // originals. An empty reference still gets an entry, so that indices match ScalingObjects.
  for (const explore::Ref<Object>& o : ScalingObjects) originalScales_.push_back(o ? o->LocalScale() : Vec3{1, 1, 1});
  startTurns_.clear();
  for (const explore::Ref<Object>& b : Bases) startTurns_.push_back(b ? b->LocalEuler() : Vec3{});
  OnSliderValuesChange();
}

void CircularMotionController::OnFrame() {
  RunWhilePlaying();
  // The read-outs show the sliders: ω is the starting value, which α then changes.
  SetText(radiusText, General(TruncateTenths(Radius())) + " m");
  SetText(omegaText, General(Read(OmegaSlider, 0)) + " rad/s");
  SetText(alphaText, General(Read(AlphaSlider, 0)) + " rad/s²");
}

void CircularMotionController::OnLateFrame() {
  if (CentripetalAccelerationArrow) CentripetalAccelerationArrow->SetVisible(!AC || AC->IsOn());
  if (TengentialAccelerationArrow) TengentialAccelerationArrow->SetVisible(!AT || AT->IsOn());
}

void CircularMotionController::OnOmegaChange() {
  // Replaces the running ω, dropping whatever α has added to it since the start. With no slider
  // the current value stays.
  InitialOmega = Read(OmegaSlider, InitialOmega);
  OnSliderValuesChange();
}

void CircularMotionController::OnAlphaChange() {
  InitialAlpha = Read(AlphaSlider, InitialAlpha);
  OnSliderValuesChange();
}

void CircularMotionController::Advance(float dt, int direction) {
  if (!CirculatingObject) return;
  // The qualified name is needed: inside the class, plain Advance finds this method and not the
  // free function. The new ω goes back into InitialOmega but not to the slider, so the read-out
  // keeps the starting value.
  Spin spin = CircularMotion::Advance({angle_, InitialOmega}, InitialAlpha, dt, direction);
  angle_ = spin.angle;
  InitialOmega = spin.omega;
  CirculatingObject->SetLocalEuler({0, 0, angle_});
  OnSliderValuesChange();
}

void CircularMotionController::OnSliderValuesChange() {
  float r = Radius();
  VectorSizes size = Sizes(InitialOmega, InitialAlpha, r);
  float scale = VectorScale() * kVectorUnit;
  // The longer of v and ω sets the unit for both. At vector scale 1 with r = 2 and ω = 1.5, v
  // would be 3 × 0.9 = 2.7, over 2.2, so k halves to 0.45 and the arrows are 1.35 and 0.675 long.
  float k = FitUnit(scale, std::max(size.velocity, size.omega), kArrowRoom);
  // a_t has a scale of its own: on a_c's, which ω² can drive down to an eighth, it would shrink to a stub.
  float kC = AccelerationUnit(scale, InitialOmega, kRadiusUnit);
  float kT = FitUnit(scale, size.tangential, kArrowRoom);
  // An arrow scale of 0 would make the ratios below 0 / 0.
  if (scale > 0) {
    SetText(velocityScaleNote, ScaleNote("v and ω arrows", k / scale));
    SetText(accelerationScaleNote, ScaleNote("a<sub>c</sub> arrow", kC / scale));
    SetText(tangentialScaleNote, ScaleNote("a<sub>t</sub> arrow", kT / scale));
  }
  float kAlpha = FitUnit(scale, size.alpha, kArrowRoom);
  auto set = [](const explore::Ref<VectorArrow>& arrow, float length, float sign) {
    if (!arrow) return;
    arrow->SetLength(length);
    arrow->PointBy(sign);
  };
  // The lengths from Sizes carry no sign, so the direction of turning goes to the arrows
  // separately, with 0 for no rotation.
  float omegaSign = InitialOmega > 0 ? 1.0f : InitialOmega < 0 ? -1.0f : 0.0f;
  float alphaSign = InitialAlpha > 0 ? 1.0f : InitialAlpha < 0 ? -1.0f : 0.0f;
  set(OmegaArrow, k * size.omega, omegaSign);
  set(TengentialVelocityArrow, k * size.velocity, omegaSign);
  set(AlphaArrow, kAlpha * size.alpha, alphaSign);
  set(TengentialAccelerationArrow, kT * size.tangential, alphaSign);
  set(CentripetalAccelerationArrow, kC * size.centripetal, 1);  // always towards the centre
  for (size_t i = 0; i < ScalingObjects.size() && i < originalScales_.size(); ++i) {
    if (!ScalingObjects[i]) continue;
    Vec3 s = originalScales_[i];
    // Scaled from the recorded size, not the current one, so repeated calls do not compound. At r
    // = 2 a scale of (1, 1, 1) becomes (2, 2, 1), and (1, 0.2, 1) becomes (2, 0.2, 1).
    ScalingObjects[i]->SetLocalScale(s.x == s.y ? Vec3{s.x * r, s.y * r, s.z} : Vec3{s.x * r, s.y, s.z});
  }
  if (Rim) Rim->SetLocalPosition({kRadiusUnit * r, 0, 0});
}

void CircularMotionController::OnReset() {
  // Slider values are in notches of 0.1, so 10 means 1.
  if (RadiusSlider) RadiusSlider->SetValue(kResetRadius);
  if (OmegaSlider) OmegaSlider->SetValue(kResetOmega);
  if (AlphaSlider) AlphaSlider->SetValue(kResetAlpha);
  if (VectorScaling) VectorScaling->SetValue(kResetScale);
  // Set directly as well, because α may have carried ω away from its slider; these match the
  // notches above, 10 × 0.1 = 1 and 0.
  InitialOmega = 1;
  InitialAlpha = 0;
  for (size_t i = 0; i < Bases.size() && i < startTurns_.size(); ++i)
    if (Bases[i]) Bases[i]->SetLocalEuler(startTurns_[i]);
  isPlaying = false;
  ShowPlaying(false);
  // Redraws after the direct assignments, which no slider handler sees.
  OnSliderValuesChange();
}

}  // namespace CircularMotion
