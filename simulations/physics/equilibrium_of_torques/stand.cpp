/*
 * Fits the apparatus to the card's shape: when the camera shows more height than the scene was
 * fitted to, the camera and the raised objects move up, the grown sprites lengthen and the
 * stretched objects scale. The start records each object's home pose, and every later change is
 * measured from there, so repeated changes of shape do not add up. Force names are then staggered
 * by an amount that depends on the lift last applied.
 */
#include "simulations/physics/equilibrium_of_torques/stand.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/schema.h"
#include "kit/controls.h"

namespace Torque {

COMPONENT(StandHeight, FIELDS(camera, Raised, Grown, Stretched, Weights, ForceNames, fittedHeight, riseShare,
                              stretchPerRise, staggerPerRise, staggerMost));

namespace {
constexpr int kHookStep = 2;  // tenths of a metre between neighbouring hooks
}  // namespace

// Picks every other hook on both sides: arms 4 and 8 stand lower, 2 and 6 do not, so of two
// neighbours just one moves.
bool StandsLower(float arm) { return static_cast<int>(std::lround(std::fabs(arm))) % 4 == 0; }

StandLift LiftFor(float shownHeight, float fittedHeight, float riseShare) {
  // A view shorter than the fitted height gives no lift. With 12 shown, 10 fitted and a share of
  // 0.5, the camera and the stand both rise by 1.
  float spare = std::max(0.0f, shownHeight - fittedHeight);
  return {spare / 2, spare * riseShare};
}

void StandHeight::OnStart() {
  if (camera) cameraHome_ = camera->Owner().Position();
  // Empty references still get a placeholder, which keeps each home at the same index as its
  // object.
  for (const auto& o : Raised) raisedHome_.push_back(o ? o->Position() : explore::Vec3{});
  for (const auto& s : Grown) grownHome_.push_back(s ? s->size : explore::Vec2{});
  for (const auto& o : Stretched) stretchedHome_.push_back(o ? o->LocalScale() : explore::Vec3::One());
  for (const auto& n : ForceNames) {
    auto* pin = n ? n->Get<explore::kit::WorldPin>() : nullptr;
    namesHome_.push_back(pin ? pin->offset : explore::Vec2{});
  }
  // Must be set before the call below, which returns at once while it is false.
  started_ = true;
  OnLateFrame();
}

void StandHeight::OnLateFrame() {
  if (!started_ || !camera) return;
  // The card's shape sets the camera's shown height; the camera's own pose does not change it.
  StandLift lift = LiftFor(camera->ShownStage().height, fittedHeight, riseShare);
  if (std::fabs(lift.camera - applied_.camera) >= 1e-4f || std::fabs(lift.rise - applied_.rise) >= 1e-4f) Apply(lift);
  // Runs even when the lift is unchanged, because weights can be hung or taken off at any time.
  Stagger();
}

void StandHeight::Stagger() {
  float lower = std::min(staggerMost, applied_.rise * staggerPerRise);
  // The hooks that hold a weight, by their arms; a name stands lower only beside a neighbour's.
  std::vector<int> hung;
  for (const auto& w : Weights)
    if (w && w->EngagedNode) hung.push_back(static_cast<int>(std::lround(w->EngagedNode->LocalPosition().x)));
  auto holds = [&](int arm) { return std::find(hung.begin(), hung.end(), arm) != hung.end(); };
  for (size_t i = 0; i < ForceNames.size() && i < Weights.size() && i < namesHome_.size(); ++i) {
    auto* pin = ForceNames[i] ? ForceNames[i]->Get<explore::kit::WorldPin>() : nullptr;
    if (!pin || !Weights[i]) continue;
    const auto& hook = Weights[i]->EngagedNode;
    int arm = hook ? static_cast<int>(std::lround(hook->LocalPosition().x)) : 0;
    // With weights at arms -4 and -2, the name at -4 drops and the one at -2 stays; alone, the one
    // at -4 stays too.
    bool low = hook && StandsLower(static_cast<float>(arm)) && (holds(arm - kHookStep) || holds(arm + kHookStep));
    pin->offset = namesHome_[i] - explore::Vec2{0, low ? lower : 0};
  }
}

void StandHeight::Apply(StandLift lift) {
  applied_ = lift;
  camera->Owner().SetPosition(cameraHome_ + explore::Vec3{0, lift.camera, 0});
  for (size_t i = 0; i < Raised.size() && i < raisedHome_.size(); ++i)
    if (Raised[i]) Raised[i]->SetPosition(raisedHome_[i] + explore::Vec3{0, lift.rise, 0});
  for (size_t i = 0; i < Grown.size() && i < grownHome_.size(); ++i)
    if (Grown[i]) Grown[i]->size = grownHome_[i] + explore::Vec2{0, lift.rise};
  // Only the y scale takes this factor, which is 1 when there is no rise.
  float stretch = 1 + lift.rise * stretchPerRise;
  for (size_t i = 0; i < Stretched.size() && i < stretchedHome_.size(); ++i) {
    explore::Vec3 s = stretchedHome_[i];
    if (Stretched[i]) Stretched[i]->SetLocalScale({s.x, s.y * stretch, s.z});
  }
}

}  // namespace Torque
