#pragma once
// The germs that hunt the player: each runs straight on until a wall stands in its way, then turns the way that
// brings it nearest the player. Touching one is a capture (MazePlayer).
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace Maze::Simulation {

class AIMovement : public explore::Component {
 public:
  explore::Ref<explore::Object> player;
  float moveSpeed = 2;  // units a second
  std::vector<std::string> wallLayer;
  std::vector<explore::Vec2> directions{{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
  explore::Vec2 currentDirection;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  bool WallAhead(explore::Vec2 d) const;
  void ShowFacing();
  uint32_t mask_ = 0;
};

}  // namespace Maze::Simulation
