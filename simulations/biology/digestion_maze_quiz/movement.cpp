/*
 * Moves the maze figures and turns the pupil's input into steering. MazePlayer reads keys or the
 * first touch each frame and passes a direction to Movement, which either takes it or queues it.
 * Movement tries a queued turn again every frame and moves the body in the physics step. A touch
 * by an object with AIMovement starts the capture routine, which reports to GameManager, hides the
 * figure and later puts it back at its spawn point.
 */
#include "simulations/biology/digestion_maze_quiz/movement.h"

#include <string_view>

#include "engine/physics_scene/physics2d_system.h"
#include "engine/scene/layers.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_input.h"
#include "simulations/biology/digestion_maze_quiz/chasers.h"
#include "simulations/biology/digestion_maze_quiz/game_manager.h"
#include "simulations/biology/digestion_maze_quiz/maze_rules.h"

namespace Maze::Simulation {

COMPONENT(Movement, FIELDS(speed, speedMultiplier, initialDirection, obstacleLayer, gridOrigin, gridStep, rigidbody,
                           direction, nextDirection, startingPosition));
COMPONENT(Passage, FIELDS(connection));
COMPONENT(MazePlayer, FIELDS(spriteRenderer, movement, collider, firstPressPos, secondPressPos, currentSwipe,
                             spawnPosition, isCaptured, captureSeconds));

namespace {
constexpr float kTurnBox = 0.1f;        // the side of the box cast that looks for a free way
constexpr float kTurnLookAhead = 1.5f;  // how far it looks
constexpr float kShortestSwipe = 1e-5f;

// A name whose layer number comes back negative adds no bit, which also keeps the shift count
// valid. With no layer found the mask is 0.
uint32_t MaskOf(const std::vector<std::string>& layers) {
  uint32_t mask = 0;
  for (const std::string& name : layers)
    if (int layer = explore::Layers::Named(name); layer >= 0) mask |= 1u << layer;
  return mask;
}

Vec2 Flat(Vec3 p) { return {p.x, p.y}; }
}  // namespace

// ---- movement ----

void Movement::OnCreate() {
  if (!rigidbody) rigidbody = Ref<explore::Rigidbody2D>(Owner().Get<explore::Rigidbody2D>());
  startingPosition = Owner().Position();
  mask_ = MaskOf(obstacleLayer);
}

void Movement::ResetState() {
  speedMultiplier = 1;
  direction = initialDirection;
  // Drops any waiting turn, so that one asked for before the reset isn't carried out from the
  // starting position.
  nextDirection = {};
  Owner().SetPosition(startingPosition);
  if (auto* body = rigidbody.Get()) body->bodyType = explore::BodyType2D::Dynamic;
  SetEnabled(true);
}

void Movement::OnFrame() {
  if (!SameDirection(nextDirection, {})) SetDirection(nextDirection, false);
}

void Movement::OnStep() {
  auto* body = rigidbody.Get();
  if (!body) return;
  Vec2 at = Flat(Owner().Position());
  // At speed 8 and multiplier 1, a step of 0.02 s moves the target 0.16 units. Scaling by the step
  // length keeps the speed the same whatever the step rate.
  body->MoveTo(at + direction * (speed * speedMultiplier * explore::Time::StepLength()));
}

void Movement::SetDirection(Vec2 d, bool forced) {
  if (forced || !Occupied(d)) {
    // Turning across the corridor (not reversing or going on) puts the figure on the new corridor's middle line.
    bool across = !SameDirection(d, direction) && !SameDirection(d, direction * -1.0f);
    // The old direction is overwritten only now, because the test for a turn across the corridor
    // compares against it.
    direction = d;
    nextDirection = {};
    if (across && gridStep > 0) {
      Vec3 p = Owner().Position();
      Vec2 line = OnCorridorLine(Flat(p), d, gridOrigin, gridStep);
      Owner().SetPosition({line.x, line.y, p.z});
    }
  } else {
    // The figure keeps its present direction meanwhile. Only one turn can wait, so a later blocked
    // request replaces this one, and a turn that succeeds clears it.
    nextDirection = d;
  }
}

bool Movement::Occupied(Vec2 d) const {
  Vec3 p = Owner().Position();
  return static_cast<bool>(explore::Physics2D::BoxCast(Flat(p), {kTurnBox, kTurnBox}, 0, d, kTurnLookAhead, mask_));
}

// ---- passages ----

void Passage::OnContactBegin(const explore::ContactEvent& e) {
  auto* other = e.other.Get();
  auto* to = connection.Get();
  if (!other || !to) return;
  Vec3 p = to->Position();
  // Only x and y come from the linked point; the traveller keeps its own z.
  other->SetPosition({p.x, p.y, other->Position().z});
}

// ---- the player ----

void MazePlayer::OnCreate() {
  if (!spriteRenderer) spriteRenderer = Ref<explore::SpriteRenderer>(Owner().Get<explore::SpriteRenderer>());
  if (!movement) movement = Ref<Movement>(Owner().Get<Movement>());
  if (!collider) collider = Ref<explore::Collider2D>(Owner().Get<explore::Collider2D>());
  spawnPosition = Owner().Position();
}

void MazePlayer::ShowFacing(Vec2 d) {
  const auto& children = Owner().Children();
  if (children.size() < 3) return;
  bool up = SameDirection(d, kUp), down = SameDirection(d, kDown);
  children[0]->SetActive(up);
  children[1]->SetActive(down);
  // Whatever is neither up nor down uses the sideways picture, so exactly one of the three shows.
  children[2]->SetActive(!up && !down);
  if (auto* side = children[2]->Get<explore::SpriteRenderer>()) side->flipX = SameDirection(d, kLeft);
}

void MazePlayer::Steer(Vec2 d) {
  if (auto* m = movement.Get()) m->SetDirection(d, false);
  // The picture changes with the request, even when Movement has only queued the turn.
  ShowFacing(d);
}

void MazePlayer::OnFrame() {
  auto* ui = explore::UiInput::Current();
  if (!ui) return;
  const auto& keys = ui->FrameInput().keys;
  auto pressed = [&](std::string_view a, std::string_view b) {
    for (const std::string& k : keys)
      if (k == a || k == b) return true;
    return false;
  };
  // One direction at most is taken per frame, in the order up, down, left, right. Touches are read
  // only in a frame without a steering key.
  if (pressed("W", "Up"))
    Steer(kUp);
  else if (pressed("S", "Down"))
    Steer(kDown);
  else if (pressed("A", "Left"))
    Steer(kLeft);
  else if (pressed("D", "Right"))
    Steer(kRight);
  else
    Swipe();
}

void MazePlayer::Swipe() {
  auto* ui = explore::UiInput::Current();
  if (!ui) return;
  const auto& touches = ui->FrameInput().touches;
  if (touches.empty()) return;
  const explore::Touch& touch = touches[0];
  if (touch.phase == explore::TouchPhase::kBegan) firstPressPos = touch.position;
  if (touch.phase != explore::TouchPhase::kEnded) return;
  secondPressPos = touch.position;
  Vec2 swipe = secondPressPos - firstPressPos;
  float length = swipe.Length();
  // Dividing by the length makes the turn depend on angle alone: a drag of (30, 4) becomes about
  // (0.99, 0.13) and turns right. A drag too short to divide by becomes the zero vector, which
  // SwipeTurn refuses.
  currentSwipe = length > kShortestSwipe ? swipe * (1.0f / length) : Vec2{};
  if (auto turn = SwipeTurn(currentSwipe)) Steer(*turn);
}

void MazePlayer::OnContactBegin(const explore::ContactEvent& e) {
  auto* other = e.other.Get();
  // The flag stays set until the figure is back, so touching several germs, or one again while
  // hidden, costs a single life.
  if (!other || !other->Get<AIMovement>() || isCaptured) return;
  isCaptured = true;
  StartRoutine(ResetPosition());
}

void MazePlayer::ShowPictures(bool shown) {
  for (const auto& child : Owner().Children())
    if (auto* r = child->Get<explore::SpriteRenderer>()) r->SetEnabled(shown);
}

explore::Routine MazePlayer::ResetPosition() {
  if (auto* game = GameManager::Instance()) {
    game->ReduceHealth();
    game->BlastEffect(Owner().Position());
  }
  ShowPictures(false);
  co_await explore::Seconds(captureSeconds);
  Owner().SetPosition(spawnPosition);
  // Tested after the wait, since the game may have ended during it. The figure then stays hidden
  // and isCaptured stays true, so no further capture can start.
  if (GameManager::IsGameEnd) co_return;
  ShowPictures(true);
  isCaptured = false;
}

}  // namespace Maze::Simulation
