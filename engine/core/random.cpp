/*
 * Produces repeatable random numbers from two 64-bit words of state. Every draw goes through Next,
 * so the order and number of calls decide what later calls return.
 */
#include "engine/core/random.h"

namespace explore {

namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

// Stretches one seed into two words. SplitMix advances its argument and maps distinct inputs to
// distinct outputs, so both words cannot be zero, a state that would yield zeros for good.
void Random::Seed(uint64_t seed) {
  state_[0] = SplitMix(seed);
  state_[1] = SplitMix(seed);
}

uint64_t Random::Next() {
  // xorshift128+
  uint64_t s1 = state_[0];
  const uint64_t s0 = state_[1];
  state_[0] = s0;
  s1 ^= s1 << 23;
  state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
  return state_[1] + s0;
}

int Random::Range(int lo, int hiExclusive) {
  // An empty or reversed range returns lo without a draw and keeps the modulo below from dividing
  // by zero.
  if (hiExclusive <= lo) return lo;
  // Widened first, since a span such as -2000000000 to 2000000000 overflows int.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hiExclusive) - lo);
  return static_cast<int>(lo + static_cast<int64_t>(Next() % span));
}

float Random::Range(float lo, float hi) {
  // 24 random bits over [0, 1] inclusive.
  float t = static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
  return lo + (hi - lo) * t;
}

Vec2 Random::InsideUnitCircle() {
  for (;;) {  // three tries in four land inside
    Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.x * p.x + p.y * p.y <= 1) return p;
  }
}

Vec3 Random::InsideUnitSphere() {
  for (;;) {  // about one try in two lands inside
    Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.SquaredLength() <= 1) return p;
  }
}

Random& Random::Shared() {
  static Random shared(1);
  return shared;
}

}  // namespace explore
