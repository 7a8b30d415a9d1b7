#pragma once
// The physics of the draining tank, as plain functions. Lengths in metres: the hole sits y above the tank's floor
// (which stands on the ground), the water stands H2 above the floor, and the head h = H2 - y drives the jet.
#include <string>
#include <string_view>

namespace WaterTank {

constexpr float kTwoG = 19.6f;                                              // 2g, with g = 9.8 m/s²
constexpr float kHoleSliderOffset = 2.5f;                                   // the hole-height slider reads h1 = y - 2.5
constexpr float kNoJet = 0.000001f;                                         // drop sizes below this are no jet
constexpr float kMaxHoleSize = 500;                                         // the hole-size slider's end
constexpr float kHoleHeightMin = -2.5f;                                     // the hole-height slider's start
constexpr float kLevelStep = 0.025f;                                        // the step buttons move the level this far
constexpr float kHoleStep = 0.1f, kSizeStep = 10, kLevelSliderStep = 0.1f;  // the plus and minus buttons

float HoleHeight(float h1);                 // y
float Head(float level, float holeHeight);  // h = H2 - y
// v = √(2gh); there is no jet, so no speed, without a head.
float OutflowSpeed(float head);
// R = √(4 h y) = 2√(h y): the distance a jet leaving level at √(2gh) from y above the ground travels as it falls.
float JetRange(float head, float holeHeight);
float DropSize(float holeSize);   // A / 10000 × 2: the stream's thickness
float HoleScale(float holeSize);  // the hole's width factor, 40 × the drop size
// The drop size as the level meets the hole: the jet thins over the last A / 1000 - 0.1 m and stops when the level
// reaches the hole. `nearHole` tells whether the level is inside that thinning band.
struct NearHole {
  bool nearHole;
  bool stop;
  float dropSize;
};
NearHole MeetTheHole(float level, float holeHeight, float holeSize);
// Torricelli's law drains the tank: the level falls at dH/dt = −(a / A) √(2g h), fastest at the start, slowing as
// the head shrinks, and reaches the hole in T = 2√h₀ / ((a / A) √(2g)). The hole's area a is the size slider in
// cm²; the tank's cross-section A is kTankArea. Slow motion runs the drain at kSlowMotion of its speed.
constexpr float kTankArea = 5000;  // cm²
constexpr float kSlowMotion = 0.25f;
// The level after dt seconds of draining, solved exactly: √h falls at a steady (a / A) √(2g) / 2 a second.
float DrainedLevel(float level, float holeHeight, float holeSize, float dt, bool slowMotion);
// Seconds for a head h to drain through a hole of this size.
float DrainTime(float head, float holeSize);
float PlusMinusStep(float sliderMin, float sliderMax);
// A reading in the shared format: its decimals rounded half to even, then the unit ("9.90 m/s", "1.0 m").
constexpr int kReadingDecimals = 2;  // speeds, ranges, times and the level
constexpr int kHoleDecimals = 2;     // the hole's height, to the centimetre as the level is read
std::string Reading(float value, int decimals, std::string_view unit = {});

}  // namespace WaterTank
