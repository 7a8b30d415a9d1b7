#include "simulations/common/field_lines.h"

#include <cmath>

namespace explore::field {

Vec3 FieldAt(Vec3 p, const std::vector<Source>& sources) {
  Vec3 f;
  for (auto& s : sources) {
    Vec3 d = p - s.position;
    float r = d.Length();
    if (r == 0) continue;
    f += d * (s.strength / std::pow(r, kFalloffPower));
  }
  return f;
}

Vec3 Direction(Vec3 field) {
  float len = field.Length();
  if (!(len > kNoDirection) || !std::isfinite(len)) return {};
  return field / len;
}

LineFan FanFor(int m, int lineObjects) {
  switch (m) {
    case 1:
      return {8, 45};
    case 2:
      return {16, 22.5f};
    case 3:
      return {24, 15};
    case 4:
      return {32, 11.25f};
    default:
      if (m == 0 || lineObjects == 0) return {0, 0};
      return {lineObjects, 360.0f / lineObjects};
  }
}

}  // namespace explore::field
