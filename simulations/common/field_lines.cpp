#include "simulations/common/field_lines.h"

#include <cmath>
#include <cstdlib>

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

float FacingDegrees(Vec3 own, Vec3 other) {
  Vec3 d = other - own;
  if (d.x == 0) return 0;
  return std::atan2(d.y, d.x) * kRadToDeg;
}

Vec3 FanStart(Vec3 centre, float facingDegrees, int line, float stepDegrees, float reach) {
  float a = (facingDegrees + (static_cast<float>(line) + 1.5f) * stepDegrees) * kDegToRad;
  return centre + Vec3{std::cos(a), std::sin(a), 0} * reach;
}

float TwoChargeSign(int own, int other) {
  if (own * other < 0) {
    if (own == -other) return own > 0 ? 1.0f : -1.0f;
    int larger = std::abs(own) > std::abs(other) ? own : other;
    return larger > 0 ? 1.0f : -1.0f;
  }
  return own < 0 ? -1.0f : 1.0f;
}

void TraceTwoChargeLine(std::vector<Vec3>& points, Vec3 ownAt, int own, Vec3 otherAt, int other) {
  const float sign = TwoChargeSign(own, other);
  const bool meetMidway = EqualAndOpposite(own, other);
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    Vec3 p = points[i];
    Vec3 d1 = p - ownAt, d2 = p - otherAt;
    float r1 = d1.Length(), r2 = d2.Length();
    if (r1 == 0 || r2 == 0 || (meetMidway && r2 <= r1)) {
      points[i + 1] = p;
      continue;
    }
    Vec3 f = d1 * (static_cast<float>(own) / std::pow(r1, kFalloffPower)) +
             d2 * (static_cast<float>(other) / std::pow(r2, kFalloffPower));
    points[i + 1] = p + Direction(f * sign) * kTwoChargeStep;
  }
}

}  // namespace explore::field
