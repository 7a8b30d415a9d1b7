#pragma once
// The named input axes that lessons read, each a number updated once a frame:
//   "Horizontal", "Vertical"  the arrow keys (or A and D, W and S): easing towards -1, 0 or 1 at 3 a second of real
//                             time, and jumping through 0 when turned the other way; 0 without a keyboard
//   "Mouse X", "Mouse Y"      the primary pointer's movement this frame, in pixels × 0.1 (+x right, +y up)
//   "Mouse ScrollWheel"       the wheel's steps this frame × 0.1
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace explore {

class InputAxes {
 public:
  // `held` are the keys held now, by the names the window gives ("Left", "A").
  void Update(const std::vector<std::string>& held, Vec2 pointerDelta, Vec2 wheel, float realDt);
  // An axis by name; 0, with a warning the first time, for a name that is none of the above.
  float Read(std::string_view name) const;

 private:
  float horizontal_ = 0, vertical_ = 0;
  Vec2 pointer_, wheel_;
};

// One keyboard axis eased for a frame: towards `target` (-1, 0 or 1) at `rate` a second, from 0 when it turns.
float EaseAxis(float value, float target, float rate, float dt);

}  // namespace explore
