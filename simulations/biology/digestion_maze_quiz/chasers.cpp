/*
 * Steers a germ through the maze. When it is created, the wall layer names become a bit mask, and
 * at the start a random direction is drawn. On each frame ChaserTurn picks the direction from the
 * positions of germ and player, with a short ray against that mask telling it which ways are
 * walled. The germ is then moved by setting its position, and its child pictures are switched to
 * match.
 */
#include "simulations/biology/digestion_maze_quiz/chasers.h"

#include "engine/core/random.h"
#include "engine/physics_scene/physics2d_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/schema.h"
#include "simulations/biology/digestion_maze_quiz/maze_rules.h"

namespace Maze::Simulation {

COMPONENT(AIMovement, FIELDS(player, moveSpeed, wallLayer, directions, currentDirection));

namespace {
constexpr float kLookAhead = 1;  // units: a wall this near ahead makes the germ choose again
}  // namespace

void AIMovement::OnCreate() {
  // A name that gives a negative index adds no bit, so the shift never gets a negative count.
  for (const std::string& name : wallLayer)
    if (int layer = explore::Layers::Named(name); layer >= 0) mask_ |= 1u << layer;
}

void AIMovement::OnStart() {
  if (directions.empty()) return;
  currentDirection =
      directions[static_cast<size_t>(explore::Random::Shared().Range(0, static_cast<int>(directions.size())))];
}

bool AIMovement::WallAhead(explore::Vec2 d) const {
  explore::Vec3 p = Owner().Position();
  return static_cast<bool>(explore::Physics2D::Raycast({p.x, p.y}, d, kLookAhead, mask_));
}

void AIMovement::OnFrame() {
  explore::Vec3 p = Owner().Position();
  // With no player to hunt, the germ keeps its direction and the walls are not tested.
  if (auto* target = player.Get()) {
    explore::Vec3 q = target->Position();
    currentDirection = ChaserTurn({p.x, p.y}, currentDirection, directions, {q.x, q.y},
                                  [this](explore::Vec2 d) { return WallAhead(d); });
  }
  explore::Vec2 step = currentDirection * (moveSpeed * explore::FrameTime());
  Owner().SetPosition({p.x + step.x, p.y + step.y, p.z});
  ShowFacing();
}

void AIMovement::ShowFacing() {
  const auto& children = Owner().Children();
  if (children.size() < 3) return;
  bool up = SameDirection(currentDirection, kUp), down = SameDirection(currentDirection, kDown);
  bool left = SameDirection(currentDirection, kLeft), right = SameDirection(currentDirection, kRight);
  // A zero or slanting direction leaves the last picture in view.
  if (!up && !down && !left && !right) return;
  children[0]->SetActive(up);
  children[1]->SetActive(down);
  children[2]->SetActive(left || right);
  // One picture serves both sides, mirrored for left.
  if (auto* side = children[2]->Get<explore::SpriteRenderer>()) side->flipX = left;
}

}  // namespace Maze::Simulation
