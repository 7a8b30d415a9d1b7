/*
 * Works out the geometry of vectors laid head to tail on a grid of whole units, without touching
 * the scene. Snapping and clamping give points whole coordinates inside the grid, and FindChain
 * compares heads with tails to decide whether the vectors form one open chain. The quiz helpers
 * draw random vectors and test whether a set can be laid out in some order. Nothing is kept
 * between calls; only the generator passed in advances.
 */
#include "simulations/physics/vector_addition/vector_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/format.h"

namespace vectors {

namespace {
constexpr float kDegrees = 57.29578f;
constexpr int kDrawLow = -12;
constexpr int kDrawHigh = 11;  // uniform over -12..11
constexpr int kSmallest = 4;
constexpr int kReadingDecimals = 1;
}  // namespace

// Depth counts too: points that agree in x and y but differ in z are not joined.
bool Same(Vec3 a, Vec3 b) {
  Vec3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z < kSameSquared;
}

float RoundEven(float v) { return std::nearbyint(v); }

bool OnGrid(Vec2 p) { return p.x >= kGridLeft && p.x <= kGridRight && p.y >= kGridBottom && p.y <= kGridTop; }

Vec2 ClampToGrid(Vec2 p) { return {std::clamp(p.x, kGridLeft, kGridRight), std::clamp(p.y, kGridBottom, kGridTop)}; }

Vec2 KeepOnGrid(Vec2 tail, Vec2 v) {
  // The tail's bounds shrink by the vector's reach on each axis: v = (6, -3) leaves x from -21 to
  // 16 and y from -11 to 14.
  Vec2 low{kGridLeft - std::min(0.0f, v.x), kGridBottom - std::min(0.0f, v.y)};
  Vec2 high{kGridRight - std::max(0.0f, v.x), kGridTop - std::max(0.0f, v.y)};
  // std::clamp is undefined when the low bound exceeds the high one, so a vector too long on
  // either axis must leave here.
  if (low.x > high.x || low.y > high.y) return tail;
  return {std::clamp(tail.x, low.x, high.x), std::clamp(tail.y, low.y, high.y)};
}

Vec2 SnapHead(Vec2 d) {
  if (std::fabs(d.x) <= 1 && std::fabs(d.y) <= 1) return {d.x < 0 ? -1.0f : 1.0f, d.y < 0 ? -1.0f : 1.0f};
  // One offset exceeds 1 in size here, so rounding cannot give (0, 0) and the vector keeps a
  // direction.
  return {RoundEven(d.x), RoundEven(d.y)};
}

double Angle(Vec2 v) {
  // With |y|, atan2 stays within 0 to 180 and the sign is put back afterwards, so (-2, -0) reads
  // 180 and not -180.
  double angle = std::atan2(std::fabs(static_cast<double>(v.y)), static_cast<double>(v.x)) * 180.0 / M_PI;
  return v.y < 0 ? -angle : angle;
}

std::string MagnitudeReading(Vec2 v) {
  return explore::FormatReading(std::hypot(static_cast<double>(v.x), static_cast<double>(v.y)), kReadingDecimals);
}

using explore::WithMinusSign;

std::string AngleReading(Vec2 v) { return WithMinusSign(explore::FormatReading(Angle(v), kReadingDecimals, "°")); }

std::string ComponentReading(float c) { return WithMinusSign(explore::FormatReading(c, 0)); }

std::string_view FreeHint(bool chained, bool resultantAcross) {
  if (!chained) return kJoinHint;
  return resultantAcross ? kDoneHint : kLayResultantHint;
}

Chain FindChain(const std::array<Vec3, 3>& heads, const std::array<Vec3, 3>& tails,
                const std::array<bool, 3>& takesPart, int expected) {
  Chain c;
  for (int i = 0; i < 3; ++i) {
    if (!takesPart[i]) continue;
    for (int j = 0; j < 3; ++j) {
      if (j == i || !takesPart[j]) continue;
      if (Same(heads[i], tails[j])) c.links[i].head = true;
      if (Same(tails[i], heads[j])) c.links[i].tail = true;
    }
  }
  // Each simple joint sets two flags, one on either vector: A to B to C gives 1 + 2 + 1 = 4.
  for (const Link& l : c.links) c.flags += l.head + l.tail;
  for (int i = 0; i < 3; ++i) {
    if (c.links[i].head && !c.links[i].tail) c.first = i;
    if (c.links[i].tail && !c.links[i].head) c.last = i;
  }
  c.valid = expected > 0 && c.flags == expected && c.first >= 0 && c.last >= 0;
  return c;
}

// Over draws from -12 to 11, -4 comes from four draws and 4 from five, the other values from one
// each.
int QuizComponent(int drawn) {
  if (drawn >= -3 && drawn <= -1) return -kSmallest;
  if (drawn >= 0 && drawn <= 3) return kSmallest;
  return drawn;
}

Range TailRange(int v, float limit) {
  Range r{-limit, limit - v};
  if (v < 0) r.low = -limit - v;
  if (v > 0) r.high -= v;
  return r;
}

Vec2 RandomComponents(explore::Random& random) {
  int x = QuizComponent(random.Range(kDrawLow, kDrawHigh + 1));
  int y = QuizComponent(random.Range(kDrawLow, kDrawHigh + 1));
  return {static_cast<float>(x), static_cast<float>(y)};
}

Vec2 RandomTail(Vec2 v, explore::Random& random) {
  Range rx = TailRange(static_cast<int>(v.x), 21);
  Range ry = TailRange(static_cast<int>(v.y), 14);
  float x = random.Range(rx.low, rx.high);
  float y = random.Range(ry.low, ry.high);
  return {std::trunc(x), std::trunc(y)};
}

bool ChainFits(const std::array<Vec2, 3>& v, int count) {
  // next_permutation visits every order only from a sorted start.
  std::array<int, 3> order{0, 1, 2};
  do {
    Vec2 p{0, 0}, low{0, 0}, high{0, 0};
    for (int k = 0; k < count; ++k) {
      p = p + v[order[k]];
      low = {std::min(low.x, p.x), std::min(low.y, p.y)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    // Only the extent matters, as the chain may start anywhere: (0, 20), (0, 20), (0, -20) spans
    // 40 in that order but 20 with the last two swapped.
    if (high.x - low.x <= kGridRight - kGridLeft && high.y - low.y <= kGridTop - kGridBottom) return true;
  } while (std::next_permutation(order.begin(), order.begin() + count));
  return false;
}

namespace {
float DistanceToSegment(Vec2 p, Segment s) {
  float len2 = s.v.x * s.v.x + s.v.y * s.v.y;
  // Clamping t measures to the nearer end when p lies beyond the segment; a segment of no length
  // counts as its tail point.
  float t = len2 > 0 ? std::clamp(((p.x - s.tail.x) * s.v.x + (p.y - s.tail.y) * s.v.y) / len2, 0.0f, 1.0f) : 0;
  float dx = p.x - (s.tail.x + s.v.x * t), dy = p.y - (s.tail.y + s.v.y * t);
  return std::sqrt(dx * dx + dy * dy);
}
}  // namespace

LabelPlace ClearLabelPlace(Vec2 tail, Vec2 v, float side, float gap, float clear, const std::vector<Segment>& others) {
  float length = std::sqrt(v.x * v.x + v.y * v.y);
  if (length <= 0) return {0.5f, side};
  Vec2 normal{-v.y / length, v.x / length};
  auto clearance = [&](LabelPlace c) {
    Vec2 at{tail.x + v.x * c.along + normal.x * c.side * gap, tail.y + v.y * c.along + normal.y * c.side * gap};
    float nearest = std::numeric_limits<float>::max();
    for (const Segment& o : others) nearest = std::min(nearest, DistanceToSegment(at, o));
    return nearest;
  };
  // Listed by preference: the first clear place wins, and on equal clearance the earlier one
  // stays.
  const LabelPlace places[] = {{0.5f, side}, {0.5f, -side}, {0.3f, side}, {0.7f, side}, {0.3f, -side}, {0.7f, -side}};
  LabelPlace best = places[0];
  float bestClearance = -1;
  for (LabelPlace c : places) {
    float d = clearance(c);
    if (d >= clear) return c;
    if (d > bestClearance) {
      best = c;
      bestClearance = d;
    }
  }
  return best;
}

}  // namespace vectors
