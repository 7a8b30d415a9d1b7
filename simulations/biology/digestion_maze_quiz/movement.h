#pragma once
// How the figures of the maze move: along the corridors in one of four directions at a constant speed, turning as
// soon as the way is free (a turn asked for too early waits), through passages that carry them to a linked point;
// and the player's figure, steered by the arrow keys (or W A S D) and by swipes, and caught by the germs.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics_scene/collider2d.h"
#include "engine/physics_scene/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace Maze::Simulation {

using explore::Ref;
using explore::Vec2;
using explore::Vec3;

class Movement : public explore::Component {
 public:
  float speed = 8;  // units a second
  float speedMultiplier = 1;
  Vec2 initialDirection;
  std::vector<std::string> obstacleLayer;  // the layers whose colliders block the way
  // The corridors' middle lines, every gridStep from gridOrigin: a turn puts the figure on the line it turns into,
  // so that it runs down the middle of its corridor. 0 leaves it where it turned.
  Vec2 gridOrigin;
  float gridStep = 0;
  Ref<explore::Rigidbody2D> rigidbody;
  Vec2 direction;
  Vec2 nextDirection;  // a turn that waits for a free way; zero when none waits
  Vec3 startingPosition;

  void OnCreate() override;
  void OnStart() override { ResetState(); }
  void OnFrame() override;
  void OnStep() override;

  void ResetState();
  // Turns at once when forced or when the way is free, else queues the turn.
  void SetDirection(Vec2 d, bool forced = false);
  // An obstacle within 1.5 units that way, found by a thin box cast from the figure's middle.
  bool Occupied(Vec2 d) const;

 private:
  uint32_t mask_ = 0;
};

// A trigger zone, at each end of a corridor that wraps round: whatever enters it comes out at `connection`.
class Passage : public explore::Component {
 public:
  Ref<explore::Object> connection;
  void OnContactBegin(const explore::ContactEvent& e) override;
};

// The pupil's figure. Its three children are its pictures: moving up, moving down and moving sideways (mirrored for
// left).
class MazePlayer : public explore::Component {
 public:
  Ref<explore::SpriteRenderer> spriteRenderer;
  Ref<Movement> movement;
  Ref<explore::Collider2D> collider;
  Vec2 firstPressPos, secondPressPos;
  Vec2 currentSwipe;
  Vec3 spawnPosition;
  bool isCaptured = false;
  float captureSeconds = 2;  // hidden after a capture, before it stands at its start again

  void OnCreate() override;
  void OnFrame() override;
  void OnContactBegin(const explore::ContactEvent& e) override;
  // Reads the first touch: a swipe, once it ends, turns the figure.
  void Swipe();
  explore::Routine ResetPosition();

 private:
  void Steer(Vec2 d);
  void ShowFacing(Vec2 d);
  void ShowPictures(bool shown);
};

}  // namespace Maze::Simulation
