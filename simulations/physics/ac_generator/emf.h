#pragma once
// The generator's rules: the EMF the turning magnet induces in the coil, and how the coil is laid out for 1 to 3
// loops.
#include "engine/core/math.h"

namespace AC_GENERATOR_LAB {

constexpr float kPeakEmf = 50;  // the EMF of 3 loops at full strength, speed and area; also the needle's full swing
constexpr float kMostLoops = 3;
constexpr float kAreaStretch = 0.5f;  // the coil is drawn at its size for an area of this value

// The slider values the EMF depends on.
struct GeneratorState {
  float angleDegrees = 0;  // the magnet's turn about the screen normal
  float strength = 0;
  float speed = 0;
  float loops = 0;
  float area = 0;
};

// The EMF peaks when the magnet lies across the coil's axis (angle 0) and is zero when it lies along it. A still
// magnet induces nothing, except for one frame when the strength, loops or area change. Flipped poles reverse it.
float Emf(const GeneratorState& now, const GeneratorState& last, bool flipped);

// The coil's vertical stretch for an area, applied to the coil and its current paths alike.
inline float CoilStretch(float area) { return area - kAreaStretch + 1; }

// How the coil is laid out for k loops: where the coil group sits, and how many of its six segments show (two a
// loop); the first and last segments shown carry the leads. `valid` is false for any other value.
struct CoilLayout {
  bool valid = false;
  explore::Vec3 position;
  int segments = 0;
};
CoilLayout LayoutFor(float loops);

}  // namespace AC_GENERATOR_LAB
