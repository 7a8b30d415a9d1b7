/*
 * Stateless rules for the electron streams; the speed test compares squares, so it needs no root.
 */
#include "simulations/physics/transistor_flow/streams.h"

namespace TRANSISTOR_LAB {

bool NeedsNudge(Vec2 velocity, bool baseHeld) {
  return !baseHeld && velocity.x * velocity.x + velocity.y * velocity.y < kSlowSquaredSpeed;
}

Vec3 MirroredEuler(Vec3 target) { return {target.x, target.y, -target.z}; }

}  // namespace TRANSISTOR_LAB
