/*
 * Moves the bench's parts when a slider changes. Each handler receives the slider's new value, not
 * a difference, and subtracts the value it remembered to find how far to move. The remembered
 * value must therefore match where the parts stand in the scene at the start, because OnStart only
 * subscribes and moves nothing. After moving, each handler asks GameController to update the
 * fringes.
 */
#include "simulations/physics/double_slit_interference/slits.h"

#include "engine/scene/schema.h"
#include "simulations/physics/double_slit_interference/game_controller.h"

namespace DoubleSlit {

COMPONENT(SlitDistanceSlider,
          FIELDS(leftSlit, rightSlit, splitOffset, slitOldDistance, leftLine, rightLine, lineoffset,
                 distanceBetweenSlitsSlider),
          HANDLERS(OnSlitDistance), REQUIRED(leftSlit, rightSlit, leftLine, rightLine, distanceBetweenSlitsSlider));
COMPONENT(SlitScreenDistance, FIELDS(oldDistance, slitScreenDistanceSlider, stepLength), HANDLERS(OnScreenDistance),
          REQUIRED(slitScreenDistanceSlider));

void SlitDistanceSlider::OnStart() {
  Listen(distanceBetweenSlitsSlider->onChange, [this](float d) { OnSlitDistance(d); });
}

// A jump of several steps moves everything as far as that many single steps would, so the slits and lines stand
// where the steps put them however the slider got there, and never cross.
void SlitDistanceSlider::OnSlitDistance(float d) {
  float steps = d - slitOldDistance;
  leftSlit->Translate({-splitOffset * steps, 0, 0});
  rightSlit->Translate({splitOffset * steps, 0, 0});
  float lineMove = (splitOffset + lineoffset) * steps;
  explore::Vec3 left = leftLine->Position(), right = rightLine->Position();
  leftLine->SetLocalPosition({left.x, left.y, left.z - lineMove});
  rightLine->SetLocalPosition({right.x, right.y, right.z + lineMove});
  slitOldDistance = d;
  if (auto* lab = GameController::Instance()) lab->UpdateScreen();
}

void SlitScreenDistance::OnStart() {
  Listen(slitScreenDistanceSlider->onChange, [this](float s) { OnScreenDistance(s); });
}

void SlitScreenDistance::OnScreenDistance(float s) {
  float steps = s - oldDistance;
  auto* lab = GameController::Instance();
  if (lab && lab->screenRenderer) {
    // The screen's parent is moved, not the screen itself, so whatever else hangs on it goes
    // along.
    if (explore::Object* stand = lab->screenRenderer->Owner().Parent()) {
      explore::Vec3 at = stand->Position();
      stand->SetPosition({at.x - stepLength * steps, at.y, at.z});
    }
  }
  // Stored even when there was no stand to move, so the next change counts only its own steps.
  oldDistance = s;
  if (lab) lab->UpdateScreen();
}

}  // namespace DoubleSlit
