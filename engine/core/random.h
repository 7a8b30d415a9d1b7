#pragma once
// Seeded random numbers: integers exclude the upper bound, floats include both ends.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace explore {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  int Range(int lo, int hiExclusive);
  float Range(float lo, float hi);
  float Value() { return Range(0.0f, 1.0f); }
  uint64_t Next();
  // Uniform over the disc and the ball of radius 1, edges included.
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  template <class T>
  void Shuffle(std::vector<T>& items) {
    for (size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[Range(0, static_cast<int>(i))]);
  }

  // The engine's shared generator, seeded by the program (the headless player seeds it per run).
  static Random& Shared();
  // A generator of a lesson's own, seeded from the shared one: a run seeded by the player repeats exactly.
  static Random FromPlatform() { return Random(Shared().Next()); }

 private:
  uint64_t state_[2];
};

}  // namespace explore
