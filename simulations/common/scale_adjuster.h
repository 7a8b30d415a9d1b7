#pragma once
// Keeps a label or icon readable on a picture that a lab mirrors by giving it a negative x scale: whenever the
// parent is mirrored, the child mirrors itself back.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace explore {

// The child's local scale for its parent's local x scale: (-1, 1, 1) under a mirrored parent, else (1, 1, 1).
constexpr Vec3 UnmirroredScale(float parentScaleX) { return {parentScaleX < 0 ? -1.0f : 1.0f, 1, 1}; }

class ScaleAdjuster : public Component {
 public:
  void OnLateFrame() override;  // after the lab has flipped the parent this frame
};

}  // namespace explore
