/*
 * Drops operators from above the screen and removes those that reach the ground. The spawner's
 * routine clones a random template under ballroot and raises the controller's count. Each clone
 * takes its speed from the controller, moves itself down every frame and, on touching the ground,
 * changes its sprite, shows a burst, destroys itself and lowers the count. That lower count is
 * what lets the spawner start again.
 */
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "simulations/computing/falling_operators/catch_game.h"

namespace ComputerOperators {

COMPONENT(DropOperators,
          FIELDS(operatorsTemplateList, newPosX, isSpawning, offsetX, offsetY, screenBounds, ballroot, spawnCount));
COMPONENT(OperatorBall, FIELDS(_animator, answerID, ballSpeed, isGrounded));

namespace {
constexpr float kShortestGap = 0.4f;  // seconds between spawns, drawn uniformly
constexpr float kLongestGap = 0.9f;
constexpr float kBurstDelay = 0.1f;  // after landing, until the burst shows
constexpr float kBurstSeconds = 0.16f;
constexpr const char* kGroundTag = "T1";
}  // namespace

explore::Vec3 ScreenTopRight() {
  auto* camera = explore::Camera::Main();
  if (!camera) return {};
  explore::Rect v = camera->ViewportPixels();
  // The camera's distance to the z = 0 plane, where the operators spawn, so the corner is measured
  // at their depth.
  float depth = std::fabs(camera->Owner().Position().z);
  return camera->ScreenToWorld({v.x + v.width, v.y + v.height, depth});
}

// ---- spawning ----

void DropOperators::OnStart() {
  screenBounds = ScreenTopRight();
  StartRoutine(SpawnOperatorsWithDelay());
}

// At the cap isSpawning goes false, and a routine that wakes while it is false returns. With
// spawnCount 6, a catch or landing that brings the count to 5 starts a new routine here, which
// spawns at once and not after a gap.
void DropOperators::OnFrame() {
  auto* game = GameController::Instance();
  if (!game) return;
  if (game->spawnOperatorsCount >= spawnCount) {
    isSpawning = false;
  } else if (!isSpawning) {
    isSpawning = true;
    StartRoutine(SpawnOperatorsWithDelay());
  }
}

explore::Routine DropOperators::SpawnOperatorsWithDelay() {
  for (;;) {
    auto* game = GameController::Instance();
    if (!game || !isSpawning || game->spawnOperatorsCount >= spawnCount) co_return;
    SpawnOperator();
    co_await explore::Seconds(explore::Random::Shared().Range(kShortestGap, kLongestGap));
  }
}

void DropOperators::SpawnOperator() {
  auto* game = GameController::Instance();
  if (!game || operatorsTemplateList.empty()) return;
  // Keeps the operator offsetX inside both side edges, taking the screen as centred on x = 0: a
  // right edge at 8 with offsetX 2 gives -6 to 6.
  float m = screenBounds.x - offsetX;
  newPosX = explore::Random::Shared().Range(-m, m);
  auto& pick =
      operatorsTemplateList[explore::Random::Shared().Range(0, static_cast<int>(operatorsTemplateList.size()))];
  // An empty entry in the list spawns nothing and is not counted; the routine draws again after
  // its usual gap.
  if (!pick) return;
  explore::Object& o = explore::World::Current().Instantiate(*pick, {newPosX, screenBounds.y + offsetY, 0},
                                                             explore::Quat::Identity(), ballroot.Get());
  o.SetActive(true);
  if (++game->spawnOperatorsCount >= spawnCount) isSpawning = false;
}

// ---- falling ----

void OperatorBall::OnStart() {
  if (auto* game = GameController::Instance()) ballSpeed = game->currentLevelSpeed;
}

void OperatorBall::OnFrame() {
  // Behind an end panel nothing falls on: the round is over.
  auto* game = GameController::Instance();
  if (isGrounded || (game && game->Over())) return;
  // Scaled by the frame time, so the fall does not depend on the frame rate: speed 10 over 1/60 s
  // is about 0.17 units.
  Owner().Translate({0, -ballSpeed * explore::FrameTime(), 0});
}

void OperatorBall::OnContactBegin(const explore::ContactEvent& e) {
  if (!Enabled() || isGrounded || !e.other || e.other->Tag() != kGroundTag) return;  // not once caught
  auto* game = GameController::Instance();
  if (auto* r = Owner().Get<explore::SpriteRenderer>(); r && game) r->sprite = game->redBallSprite;
  // From here JudgeCatch ignores the operator, so the changed sprite is never taken for a
  // collected picture and only EnableAnimation lowers the count.
  isGrounded = true;
  After(kBurstDelay, [this] { EnableAnimation(); });
}

// The operator keeps its spawn place until the burst ends, about 0.1 + 0.16 = 0.26 s after it
// touched the ground.
void OperatorBall::EnableAnimation() {
  if (_animator) _animator->SetActive(true);
  After(kBurstSeconds, [this] {
    explore::World::Current().Destroy(Owner());
    if (auto* game = GameController::Instance()) --game->spawnOperatorsCount;
  });
}

explore::SpriteRef OperatorBall::Picture() const {
  auto* r = Owner().Get<explore::SpriteRenderer>();
  return r ? r->sprite : nullptr;
}

}  // namespace ComputerOperators
