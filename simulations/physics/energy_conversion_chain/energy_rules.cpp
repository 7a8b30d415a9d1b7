/*
 * Turns slider, handle and counter readings into delays, flows, turning rates and per-frame steps
 * for the energy chain. The functions keep no state: the caller passes in the last stamina, delay
 * or counter and has to store the returned one for the next pass. Both band tables use strict
 * bounds, so a reading exactly on a band edge matches no band and takes the fallback at the end of
 * its function.
 */
#include "simulations/physics/energy_conversion_chain/energy_rules.h"

#include <algorithm>
#include <cmath>

namespace EnergyChain {

float CycleFrameSeconds(float v) {
  // Each band is open at both ends; the band edges themselves, and anything outside 0..1, give v itself.
  struct Band {
    float low, high, divisor;
  };
  constexpr Band kBands[] = {{0.1f, 0.2f, 5},  {0.2f, 0.3f, 10}, {0.3f, 0.4f, 15}, {0.4f, 0.5f, 30},
                             {0.5f, 0.6f, 35}, {0.6f, 0.7f, 40}, {0.7f, 0.8f, 70}, {0.8f, 0.9f, 100}};
  if (v > 0 && v < 0.1f) return v + 0.1f;
  for (const Band& b : kBands)
    if (v > b.low && v < b.high) return v / b.divisor;
  if (v > 0.9f && v <= 1) return v / 130;
  return v;
}

CyclePass NextCyclePass(float slider, int stamina) {
  CyclePass p{1.1f - slider, false, stamina, false};
  if (slider == 0) return p;
  // Starting from 0 gives -1, which marks the pass as exhausted; the last pass that emits takes
  // stamina from 1 to 0.
  p.stamina = stamina - 1;
  p.exhausted = p.stamina < 0;
  p.on = !p.exhausted;
  return p;
}

KettlePass NextKettlePass(float handleY) {
  float d = std::fabs(handleY);
  return {d - kKettleDelayBase, d < kKettleOff};
}

TapPass NextTapPass(float tapSpeed, float previousDelay) {
  bool on = tapSpeed != 0;
  if (!on) return {previousDelay, false};
  return {std::max(tapSpeed - 1, kMinTapPassDelay), true};
}

TapFlow TapFlowFor(float a) {
  struct Band {
    float low, high, speed, drop;
  };
  constexpr Band kBands[] = {{27, 36, 2, 0.025f},    {36, 45, 1.75f, 0.035f}, {45, 54, 1.5f, 0.045f},
                             {54, 63, 1.2f, 0.055f}, {63, 72, 1, 0.065f},     {72, 81, 1.3f, 0.075f}};
  // A small opening sets the flow to 0 with changed true, unlike the last return, which leaves the
  // flow as it was.
  if ((a > 0 && a < 9) || (a > 9 && a < 18) || (a > 18 && a < 27)) return {0, 0, true};
  for (const Band& b : kBands)
    if (a > b.low && a < b.high) return {b.speed, b.drop, true};
  if (a > 81 && a <= 100) return {1.4f, 0.085f, true};
  return {0, 0, false};
}

float ClampTapAngle(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  // fmod keeps the sign of its input, so -60 is still -60 here and becomes 300.
  if (r < 0) r += 360;
  if (r >= kTapOpenDegrees) return r;
  // Past either end of the travel: back to the nearer one. The gap runs from shut (0, that is 360) up to 270.
  return r < kTapOpenDegrees / 2 ? kTapClosedDegrees : kTapOpenDegrees;
}

float WheelDegreesPerSecond(float cycleSlider) { return cycleSlider * 125; }

float KettleTurbineDegreesPerSecond(float handleY) {
  float d = std::fabs(handleY);
  if (d > kKettleOff) return 0;
  // Three ranges, not one slope: 0.9 halves to 0.45 and gives -54, while 1.2 is divided by 20 and
  // gives -7.2.
  float a = d >= 1 ? d / 20 : d >= 0.8f ? d * 0.5f : d;
  return a * -120;
}

float TapTurbineDegreesPerSecond(float s) {
  if (s <= 0) return 0;
  float a = s >= 2 ? s / 40 : s >= 1 ? s / 20 : s;
  return a * 1000;
}

HeatRelease NextHeatRelease(int counter, int cycleLength) {
  bool heat = counter < 1;
  // A length of 3 runs 0, 1, 2, 0; with a length of 1 the counter stays at 0.
  int next = counter + 1 < cycleLength ? counter + 1 : 0;
  return {heat, next};
}

float HeatingStep(float t) { return std::clamp(t / kHeatingSeconds * kHeatingRate, 0.0f, 1.0f); }

float LampStep(float t) { return std::clamp(t / kLampSeconds, 0.0f, 1.0f); }

}  // namespace EnergyChain
