/*
 * Does the arithmetic behind vectors, rotations, colours, smoothing and 4×4 matrices. Angles come
 * in and go out in degrees and become radians only around the trigonometric calls. Rotations are
 * quaternions that the products expect at unit length, so the functions that build or blend them
 * mostly finish with Normalized. Matrices take their rotation from a quaternion in Trs and act on
 * column vectors, so in a product the right-hand factor applies first. Nothing is kept between
 * calls; the one running state, the velocity of SmoothDamp, belongs to the caller.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace explore {

void Bounds::Add(Vec3 p) {
  // The first point sets both corners. Taking the minimum and maximum against the default zeros
  // instead would stretch the box to include the origin.
  if (empty) {
    min = max = p;
    empty = false;
    return;
  }
  min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
  max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
}

Vec2 Vec2::Normalized() const {
  float len = Length();
  return len > kNormalizeEpsilon ? *this / len : Vec2{};
}

Vec3 Vec3::Normalized() const {
  float len = Length();
  return len > kNormalizeEpsilon ? *this / len : Vec3{};
}

float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
float Clamp01(float v) { return Clamp(v, 0, 1); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
Color Lerp(Color a, Color b, float t) {
  t = Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float MoveTowards(float current, float goal, float maxStep) {
  // Returning the goal itself avoids overshoot and rounding drift: from 0 to 10 in steps of 3 the
  // values are 3, 6, 9, 10.
  if (std::fabs(goal - current) <= maxStep) return goal;
  return current + (goal > current ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 current, Vec3 goal, float maxStep) {
  Vec3 d = goal - current;
  float len = d.Length();
  // The test for zero length matters when maxStep is negative, where the division below would
  // otherwise be 0 / 0.
  if (len <= maxStep || len == 0) return goal;
  return current + d / len * maxStep;
}

Quat Quat::AngleAxis(float deg, Vec3 axis) {
  Vec3 n = axis.Normalized();
  // A quaternion stores half the turn: 90 degrees about y gives sin 45 and cos 45, so (0, 0.707,
  // 0, 0.707).
  float half = deg * kDegToRad * 0.5f;
  float s = std::sin(half);
  return Quat{n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
  // Applied z first, then x, then y: q = qy * qx * qz.
  return AngleAxis(yDeg, {0, 1, 0}) * AngleAxis(xDeg, {1, 0, 0}) * AngleAxis(zDeg, {0, 0, 1});
}

Quat Quat::operator*(Quat o) const {
  // The Hamilton product, which is not commutative: a * b turns by b first and then by a. Euler
  // relies on that order.
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Rotates v with two cross products instead of the full q * v * inverse(q). The shortcut holds
// only for a unit quaternion.
Vec3 Quat::operator*(Vec3 v) const {
  Vec3 u{x, y, z};
  Vec3 t = Cross(u, v) * 2.0f;
  return v + t * w + Cross(u, t);
}

Quat Quat::Normalized() const {
  float len = std::sqrt(x * x + y * y + z * z + w * w);
  // The negated comparison also catches a NaN length, which a plain len <= epsilon would let
  // through.
  if (!(len > kNormalizeEpsilon) || !std::isfinite(len)) return Identity();
  return {x / len, y / len, z / len, w / len};
}

namespace {
// Reads an angle back in [0, 360), snapping values within float noise of a whole number of degrees.
float WrapDegrees(float deg) {
  // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 on the next line.
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  float nearest = std::round(r);
  if (std::fabs(r - nearest) < 2e-4f) r = nearest;
  // Has to follow the snapping, which can round up to a full turn: 359.9999 snaps to 360 and then
  // reads as 0.
  if (r >= 360.0f) r -= 360.0f;
  return r == 0 ? 0.0f : r;  // never -0
}
}  // namespace

Vec3 Quat::EulerAngles() const {
  // Inverse of Euler(): q = qy * qx * qz.
  Quat q = Normalized();
  float sinX = 2.0f * (q.w * q.x - q.y * q.z);
  // Rounding can push the sine slightly beyond 1, where asin would return NaN.
  sinX = Clamp(sinX, -1, 1);
  float ex, ey, ez;
  // The threshold is reached about a quarter of a degree from straight up or down. There the y and
  // z turns share one axis and only their combination can be recovered: Euler(90, 50, 20) reads
  // back as (90, 30, 0), which is the same rotation.
  if (std::fabs(sinX) > 0.99999f) {
    // Gimbal lock: fold the z turn into y.
    ex = std::copysign(90.0f, sinX);
    ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1 - 2 * (q.y * q.y + q.z * q.z)) * kRadToDeg;
    ez = 0;
  } else {
    ex = std::asin(sinX) * kRadToDeg;
    ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1 - 2 * (q.x * q.x + q.y * q.y)) * kRadToDeg;
    ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z)) * kRadToDeg;
  }
  return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
  Vec3 f = forward.Normalized();
  // An infinite input normalises to NaN components and a NaN input to zero, so both tests are
  // needed to catch every unusable direction.
  if (!std::isfinite(f.x) || !std::isfinite(f.y) || !std::isfinite(f.z) || f == Vec3{}) return Identity();
  Vec3 r = Cross(up, f).Normalized();
  if (r == Vec3{} || !std::isfinite(r.x)) {
    // Up hint parallel to the direction: pick any perpendicular.
    r = Cross(std::fabs(f.x) < 0.9f ? Vec3{1, 0, 0} : Vec3{0, 0, 1}, f);
    // The second cross product swings the helper back toward the chosen axis. Looking straight up,
    // f = (0, 1, 0), the first gives (0, 0, 1) and this one (1, 0, 0), so right stays +x.
    r = Cross(f, r).Normalized();
    if (r == Vec3{}) return FromTo({0, 0, 1}, f);
  }
  Vec3 u = Cross(f, r);
  // Rotation matrix with columns r, u, f to quaternion.
  float m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z, m21 = u.z, m22 = f.z;
  // The trace equals 4w² - 1, so a positive one means w is large enough to divide by. Otherwise
  // the largest diagonal entry picks x, y or z as the divisor. Facing -z has diagonal (-1, 1, -1)
  // and trace -1, takes the m11 branch with s = 4 and yields (0, 1, 0, 0), a half turn about y.
  float trace = m00 + m11 + m22;
  Quat q;
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.Normalized();
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
  Vec3 a = from.Normalized(), b = to.Normalized();
  if (a == Vec3{} || b == Vec3{}) return Identity();
  float d = Dot(a, b);
  // For opposite directions the cross product and 1 + d both vanish and leave no axis. Any
  // perpendicular one will do for a half turn: x crossed with a, or y crossed with a when a lies
  // along x.
  if (d < -0.999999f) {
    Vec3 axis = Cross({1, 0, 0}, a);
    if (axis.Length() < kNormalizeEpsilon) axis = Cross({0, 1, 0}, a);
    return AngleAxis(180, axis);
  }
  Vec3 c = Cross(a, b);
  // Adding 1 to the cosine halves the angle once normalised. From x to y this is (0, 0, 1, 1),
  // which becomes 90 degrees about z.
  return Quat{c.x, c.y, c.z, 1 + d}.Normalized();
}

float Angle(Quat a, Quat b) {
  // The absolute value treats q and -q as one rotation, which keeps the result within 0 to 180
  // degrees; the minimum below keeps rounding out of acos.
  float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  return 2.0f * std::acos(std::min(d, 1.0f)) * kRadToDeg;
}

Quat Slerp(Quat a, Quat b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

Quat SlerpUnclamped(Quat a, Quat b, float t) {
  float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // Negating b leaves its rotation unchanged but makes the blend take the shorter arc.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // Close to parallel, sin(theta) nears zero and the weights below lose precision, so a straight
  // blend stands in for the arc.
  if (d > 0.9995f) {
    Quat q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    return q.Normalized();
  }
  float theta = std::acos(d);
  // The weights continue past the ends. From no turn to 90 degrees, theta is 45 degrees; t = 2
  // gives weights -1 and 1.414, which make a 180 degree turn.
  float sa = std::sin((1 - t) * theta) / std::sin(theta), sb = std::sin(t * theta) / std::sin(theta);
  return Quat{a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb}.Normalized();
}

Quat Lerp(Quat a, Quat b, float t) {
  t = Clamp01(t);
  // The shorter way round: q and -q are one rotation.
  if (a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0) b = {-b.x, -b.y, -b.z, -b.w};
  return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}.Normalized();
}

bool Approximately(Vec2 a, Vec2 b) { return (a - b).Length() < kApproximately; }
bool Approximately(Vec3 a, Vec3 b) { return (a - b).Length() < kApproximately; }
bool Approximately(Color a, Color b) {
  float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return std::sqrt(dr * dr + dg * dg + db * db + da * da) < kApproximately;
}

// Removes the part along the normal twice: (1, -1, 0) against (0, 1, 0) has dot -1 and leaves as
// (1, 1, 0).
Vec3 Reflect(Vec3 direction, Vec3 normal) { return direction - normal * (2 * Dot(direction, normal)); }

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  // A critically damped spring, in the usual rational approximation of its exponential decay.
  smoothTime = std::max(kMinSmoothTime, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * deltaTime;
  // Approximates e^-x: with x = 1 it gives 1 / 2.715 = 0.368.
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float maxChange = maxSpeed * smoothTime;
  // Limiting the gap that the spring sees is what enforces maxSpeed; the spring then chases a
  // nearer goal on the way to the target.
  float change = Clamp(current - target, -maxChange, maxChange);
  float goal = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float out = goal + (change + temp) * decay;
  // Never past the target; with no time gone there is no speed to work out from it.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = deltaTime > 0 ? (out - target) / deltaTime : 0;
  }
  return out;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime, maxSpeed),
          SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime, maxSpeed),
          SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime, maxSpeed)};
}

// Writes out only after every digit has passed, so a bad character late in the text changes
// nothing. "#FF8000" gives bytes 255, 128, 0, and alpha keeps its preset 255.
bool Color::Parse(const char* hex, Color& out) {
  if (!hex || hex[0] != '#') return false;
  size_t n = std::strlen(hex + 1);
  if (n != 6 && n != 8) return false;
  unsigned v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < n / 2; ++i) {
    unsigned byte = 0;
    for (int k = 0; k < 2; ++k) {
      char c = hex[1 + i * 2 + k];
      int digit = (c >= '0' && c <= '9')   ? c - '0'
                  : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                  : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                           : -1;
      if (digit < 0) return false;
      byte = byte * 16 + digit;
    }
    v[i] = byte;
  }
  out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
  return true;
}

Color Color::Hex(const char* hex) {
  Color c;
  // The result is ignored on purpose of a fallback: text that fails to parse gives the default
  // colour, opaque white.
  Parse(hex, c);
  return c;
}

Mat4 Mat4::Trs(Vec3 t, Quat r, Vec3 s) {
  // Each column is the image of one axis, scaled and then rotated, with the translation in the
  // last column. Points are therefore scaled first, rotated next and moved last.
  Vec3 cx = r * Vec3{s.x, 0, 0}, cy = r * Vec3{0, s.y, 0}, cz = r * Vec3{0, 0, s.z};
  Mat4 out;
  float v[16] = {cx.x, cx.y, cx.z, 0, cy.x, cy.y, cy.z, 0, cz.x, cz.y, cz.z, 0, t.x, t.y, t.z, 1};
  std::memcpy(out.m, v, sizeof v);
  return out;
}

// Maps the box to -1..1 on each axis, with n landing at -1 and f at 1. The two limits of each pair
// must differ, or the divisions have a zero divisor.
Mat4 Mat4::Ortho(float l, float r, float b, float t, float n, float f) {
  Mat4 o;
  float v[16] = {
      2 / (r - l),        0, 0, 0, 0, 2 / (t - b), 0, 0, 0, 0, 2 / (f - n), 0, -(r + l) / (r - l), -(t + b) / (t - b),
      -(f + n) / (f - n), 1};
  std::memcpy(o.m, v, sizeof v);
  return o;
}

Mat4 Mat4::Perspective(float fovYDeg, float aspect, float n, float f) {
  // Left-handed: +z goes into the screen and maps to depth increasing.
  float k = 1.0f / std::tan(fovYDeg * kDegToRad / 2);
  Mat4 o;
  // The 1 in the third column copies z into w, so the later divide by w shrinks distant things.
  // After that divide, depth n becomes -1 and f becomes 1.
  float v[16] = {k / aspect, 0, 0, 0, 0, k, 0, 0, 0, 0, (f + n) / (f - n), 1, 0, 0, -2 * f * n / (f - n), 0};
  std::memcpy(o.m, v, sizeof v);
  return o;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  // Sums go into a separate matrix, so neither operand changes while it is still being read.
  Mat4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += m[k * 4 + row] * o.m[c * 4 + k];
      r.m[c * 4 + row] = sum;
    }
  return r;
}

Vec3 Mat4::TransformPoint(Vec3 p) const {
  float x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
  float y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
  float z = m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14];
  float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
  // Only a projection gives a w other than 1. A w of 0 has no finite image, so the undivided
  // coordinates are returned.
  if (w != 0 && w != 1) return {x / w, y / w, z / w};
  return {x, y, z};
}

// Leaves out the translation column and the divide by w, so directions and offsets are turned and
// scaled but not moved.
Vec3 Mat4::TransformVector(Vec3 v) const {
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
          m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::Inverse() const {
  const float* a = m;
  float inv[16];
  // Fills inv with the adjugate, the transposed cofactors, still undivided. For a uniform scale of
  // 2 this entry is 2 * 2 * 1 = 4, and the determinant 8 later makes it 0.5.
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] -
           a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] +
           a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] -
           a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] +
            a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
            a[8] * a[2] * a[5];
  // Expands along the first column of a, reusing cofactors already computed above.
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  Mat4 out;
  if (det == 0 || !std::isfinite(det)) {
    std::memset(out.m, 0, sizeof out.m);
    // Keeps w at 1, so TransformPoint returns the origin without a divide.
    out.m[15] = 1;
    return out;
  }
  for (int i = 0; i < 16; ++i) out.m[i] = inv[i] / det;
  return out;
}

}  // namespace explore
