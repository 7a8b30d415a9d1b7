#pragma once
// Reading a scene object's pose the way the physics worlds take it.
#include <cmath>

#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace explore {

// The turn about z in degrees, counter-clockwise, from where the object's right axis points.
inline float FlatAngle(const Object& o) {
  Vec3 right = o.Right();
  return std::atan2(right.y, right.x) * kRadToDeg;
}

inline Vec2 Rotated(Vec2 v, float degrees) {
  float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The smallest turn between two angles in degrees, 0..180.
inline float AngleGap(float a, float b) {
  float d = std::fmod(std::fabs(a - b), 360.0f);
  return d > 180 ? 360 - d : d;
}

}  // namespace explore
