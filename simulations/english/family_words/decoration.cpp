/*
 * Moves an object in a straight line to its target at constant speed. Begin fixes the end point,
 * length and start time, and OnFrame works out the position from the time elapsed; Arrived is
 * where a subclass starts another trip.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "simulations/english/family_words/family_words.h"

namespace Vacob_Hero_Simulation {

COMPONENT(CLOUDSMOVE, FIELDS(target, speed, isMoving));
COMPONENT(objectmover, FIELDS(target, speed, isMoving));

namespace {
constexpr float kArrivedDistance = 0.01f;
constexpr float kCloudRestSeconds = 1;
}  // namespace

void Journey::OnStart() {
  startPosition = Owner().Position();
  Begin();
}

void Journey::Begin() {
  if (!target) {
    isMoving = false;
    return;
  }
  targetPosition = target->Position();
  journeyLength = Distance(startPosition, targetPosition);
  startTime = explore::Time::Now();
  isMoving = true;
}

void Journey::OnFrame() {
  if (!isMoving) return;
  // With length 10 and speed 5, one second gives 0.5; a zero length counts as arrived and avoids
  // dividing by zero.
  float fraction =
      journeyLength > 0 ? static_cast<float>((explore::Time::Now() - startTime) * speed / journeyLength) : 1;
  fraction = std::clamp(fraction, 0.0f, 1.0f);
  Owner().SetPosition(startPosition + (targetPosition - startPosition) * fraction);
  if (Distance(Owner().Position(), targetPosition) < kArrivedDistance) {
    Owner().SetPosition(targetPosition);
    // Cleared before Arrived, so an override may call Begin.
    isMoving = false;
    explore::Log::Info("Reached the target!");
    Arrived();
  }
}

void CLOUDSMOVE::Arrived() {
  After(kCloudRestSeconds, [this] {
    Owner().SetPosition(startPosition);
    Begin();
  });
}

}  // namespace Vacob_Hero_Simulation
