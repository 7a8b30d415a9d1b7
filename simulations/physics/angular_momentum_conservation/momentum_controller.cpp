#include "simulations/physics/angular_momentum_conservation/momentum_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_input.h"
#include "kit/game_clock.h"

namespace ConservationOfAngularMomentum {

using explore::Object;
using explore::Vec3;

COMPONENT(MomentumController, BASE(explore::SteppedMotion),
          FIELDS(CirculatingObject, Radius_Slider, Initial_Radius, Omega_Slider, Initial_Omega, Mass_Slider,
                 Initial_Mass, PostRadius_Slider, PostMass_Slider, VectorScale_Slider, RadiusText, OmegaText, MassText,
                 PostRadiusText, PostMassText, MomentumText, SpinText, VectorScaleText, OmegaScaleText,
                 MomentumScaleText, LeftApple, RightApple, OmegaVector, MomentumVector, OmegaVectorHead,
                 MomentumVectorHead, AngularMomentum, AngularVelocity, Speed, TotalMomentum),
          HANDLERS(OnSliderUpdate, OnDistanceChange, OnMassChange, OnVisualsUpdate, OnArrowScale));

namespace {

constexpr float kDimmed = 0.45f;  // the post sliders' look while they take no input

void SetText(const explore::Ref<explore::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void Show(const explore::Ref<Object>& o, bool shown) {
  if (o && o->ActiveSelf() != shown) o->SetActive(shown);
}

// The tip of an arrow: the first child of its first child.
Object* Tip(const explore::Ref<Object>& arrow) {
  if (!arrow || arrow->ChildCount() == 0 || arrow->Child(0).ChildCount() == 0) return nullptr;
  return &arrow->Child(0).Child(0);
}

}  // namespace

bool SelectedControlIs(const char* name) {
  explore::UiInput* ui = explore::UiInput::Current();
  explore::Control* selected = ui ? ui->Selected() : nullptr;
  return selected && selected->Owner().Name() == name;
}

// The setup as the scene gives it fixes L; the apparatus is laid out for it at once, the arrows on the run's
// factors, so that the first arrows a pupil sees are already the run's.
void MomentumController::OnStart() {
  Initial_Radius = Read(Radius_Slider, Initial_Radius);
  Initial_Omega = Read(Omega_Slider, Initial_Omega);
  Initial_Mass = Read(Mass_Slider, Initial_Mass);
  TotalMomentum = ConservationOfAngularMomentum::AngularMomentum(Initial_Mass, Initial_Radius, Initial_Omega);
  FitRun();
  OnVisualsUpdate();
}

void MomentumController::OnFrame() {
  if (isPlaying && TotalMomentum != 0) Advance(explore::Time::Delta(), +1);
  // Moving the apples or changing their mass belongs to the spin.
  for (const auto& s : {PostRadius_Slider, PostMass_Slider}) {
    if (!s) continue;
    s->SetInteractable(isPlaying);
    if (auto* group = s->Owner().Get<explore::CanvasGroup>()) group->alpha = isPlaying ? 1 : kDimmed;
  }
  // The read-outs follow the setup sliders, which the post sliders move for r and m. ω's slider keeps the starting
  // ω, as its knob does; the ω the apples turn with now is read beside L.
  SetText(RadiusText, RoundedTenths(Read(Radius_Slider, 0)) + " m");
  SetText(OmegaText, RoundedTenths(Read(Omega_Slider, 0)) + " rad/s");
  SetText(SpinText, "ω = " + ThreeFigures(Initial_Omega, "rad/s"));
  SetText(MassText, RoundedTenths(Read(Mass_Slider, 0)) + " kg");
  SetText(PostRadiusText, RoundedTenths(Read(PostRadius_Slider, 0)) + " m");
  SetText(PostMassText, RoundedTenths(Read(PostMass_Slider, 0)) + " kg");
  SetText(VectorScaleText, "× " + explore::FormatReading(Read(VectorScale_Slider, 1), 1));
  SetText(MomentumText, "L = " + ThreeFigures(TotalMomentum, "kg·m²/s"));
  bool showL = !AngularMomentum || AngularMomentum->IsOn();
  bool showOmega = !AngularVelocity || AngularVelocity->IsOn();
  Show(MomentumVector, showL);
  Show(OmegaVector, showOmega);
  // A zero vector has no direction to point: no head for it.
  Show(MomentumVectorHead, showL && TotalMomentum != 0);
  Show(OmegaVectorHead, showOmega && Initial_Omega != 0);
  explore::game_clock::SetSlowMotion(Speed && Speed->IsOn());
}

void MomentumController::OnLateFrame() {
  for (auto [arrow, head] : {std::pair{OmegaVector, OmegaVectorHead}, std::pair{MomentumVector, MomentumVectorHead}}) {
    Object* tip = Tip(arrow);
    if (!tip || !head) continue;
    head->SetPosition(tip->Position());
    head->SetRotation(tip->Rotation());
  }
}

void MomentumController::Advance(float dt, int direction) {
  float s = direction >= 0 ? 1.0f : -1.0f;
  angle_ += s * dt * explore::kDegreesPerRadian * Initial_Omega;
  if (CirculatingObject) CirculatingObject->SetLocalEuler({0, angle_, 0});
}

void MomentumController::Take(Spin s) {
  Initial_Radius = s.radius;
  Initial_Omega = s.omega;
  Initial_Mass = s.mass;
  TotalMomentum = s.momentum;
}

void MomentumController::OnSliderUpdate() {
  // The post sliders write the setup sliders too: those changes are theirs.
  if (SelectedControlIs(kPostRadiusName) || SelectedControlIs(kPostMassName)) return;
  isPlaying = false;
  ShowPlaying(false);
  float r = Read(Radius_Slider, Initial_Radius), w = Read(Omega_Slider, Initial_Omega),
        m = Read(Mass_Slider, Initial_Mass);
  Write(PostRadius_Slider, r);
  Write(PostMass_Slider, m);
  Take(StartFrom(r, w, m, Read(PostRadius_Slider, r), Read(PostMass_Slider, m)));
  FitRun();
  OnVisualsUpdate();
}

void MomentumController::OnDistanceChange() {
  if (!SelectedControlIs(kPostRadiusName)) return;
  float r = Read(PostRadius_Slider, Initial_Radius);
  Write(Radius_Slider, r);
  Take(MoveTo(Current(), r, Read(Omega_Slider, 0)));
  OnVisualsUpdate();
}

void MomentumController::OnMassChange() {
  if (!SelectedControlIs(kPostMassName)) return;
  float m = Read(PostMass_Slider, Initial_Mass);
  Write(Mass_Slider, m);
  Take(ChangeMass(Current(), m, Read(Omega_Slider, 0)));
  OnVisualsUpdate();
}

void MomentumController::OnVisualsUpdate() {
  float size = AppleSize(Initial_Mass);
  for (const auto& apple : {LeftApple, RightApple}) {
    if (!apple) continue;
    if (apple->ChildCount() > 0) apple->Child(0).SetLocalScale({size, size, size});
    Vec3 p = apple->LocalPosition();
    float side = apple == LeftApple ? -1.0f : 1.0f;
    apple->SetLocalPosition({p.x, p.y, side * kAppleDistance * Initial_Radius});
  }
  // Each arrow keeps the factor its run began with, so its length stays in proportion to its value; a factor other
  // than 1 is written under the arrow's name.
  float s = Read(VectorScale_Slider, 1);
  if (MomentumVector) MomentumVector->SetLocalScale({1, TotalMomentum * s * momentumFactor_, 1});
  if (OmegaVector) OmegaVector->SetLocalScale({1, Initial_Omega * s * omegaFactor_, 1});
  SetText(MomentumScaleText, ArrowFactorNote("L", momentumFactor_));
  SetText(OmegaScaleText, ArrowFactorNote("ω", omegaFactor_));
}

void MomentumController::OnArrowScale() {
  FitRun();
  OnVisualsUpdate();
}

void MomentumController::FitRun() {
  float s = Read(VectorScale_Slider, 1);
  float smallestRadius = PostRadius_Slider ? PostRadius_Slider->Min() * kSliderStep : Initial_Radius;
  float smallestMass = PostMass_Slider ? PostMass_Slider->Min() * kSliderStep : Initial_Mass;
  momentumFactor_ = RunArrowFactor(s, TotalMomentum);
  float fastest = TotalMomentum == 0 ? Initial_Omega : LargestOmega(TotalMomentum, smallestRadius, smallestMass);
  omegaFactor_ = RunArrowFactor(s, fastest);
}

}  // namespace ConservationOfAngularMomentum
