/*
 * Looks up the gas length and the needle angle for a handle position in two separate tables, and
 * works out volume, pressure and the card's texts by formula. The tables and the formulas do not
 * call each other; they agree only because their numbers were chosen to match. The last two
 * functions are the vector sums for the handle's return and a molecule's bounce. Nothing here
 * keeps state.
 */
#include "simulations/physics/boyles_law/gas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/format.h"

namespace BoylesLaw {

namespace {

struct Band {
  float lower, upper, scale;
};

// Handle x to gas length, upper bands first.
constexpr Band kGasBands[] = {
    {448, 464, 2.1f}, {420, 448, 2.0f}, {410, 420, 1.9f}, {390, 410, 1.8f}, {370, 390, 1.7f}, {355, 370, 1.6f},
    {330, 355, 1.5f}, {310, 330, 1.4f}, {295, 310, 1.3f}, {275, 295, 1.2f}, {255, 275, 1.1f}, {240, 255, 1.0f},
    {220, 240, 0.9f}, {200, 220, 0.8f}, {185, 200, 0.7f}, {169, 185, 0.6f},
};

// Where the table leaves the split between two neighbouring angles open, it is put midway.
constexpr float kSplitMinus8 = (259.1f + 268.4f) / 2;
// Halfway between 220.3 and 233.1 is 226.7, so -32 holds from there up and -36 below it.
constexpr float kSplitMinus32 = (220.3f + 233.1f) / 2;

struct NeedleEntry {
  float lower, upper, angle;
};

// Each entry's lower bound is the next entry's upper bound, so there is no gap from 156 upwards. A
// changed bound has to be changed in both neighbours.
constexpr NeedleEntry kNeedleTable[] = {
    {464, std::numeric_limits<float>::max(), 40},
    {451.9f, 464, 36},
    {416.8f, 451.9f, 32},
    {396.7f, 416.8f, 28},
    {375.9f, 396.7f, 24},
    {350.1f, 375.9f, 20},
    {335.1f, 350.1f, 16},
    {315.8f, 335.1f, 12},
    {299.3f, 315.8f, 8},
    {296.4f, 299.3f, 4},
    {276.3f, 296.4f, 0},
    {268.4f, 276.3f, -4},
    {kSplitMinus8, 268.4f, -8},
    {259.1f, kSplitMinus8, -12},
    {244.7f, 259.1f, -16},
    {239.7f, 244.7f, -20},
    {236.1f, 239.7f, -24},
    {233.1f, 236.1f, -28},
    {kSplitMinus32, 233.1f, -32},
    {220.3f, kSplitMinus32, -36},
    {215.8f, 220.3f, -40},
    {212, 215.8f, -44},
    {208.6f, 212, -48},
    {204.2f, 208.6f, -52},
    {196, 204.2f, -56},
    {192.6f, 196, -60},
    {187.6f, 192.6f, -64},
    {185.7f, 187.6f, -68},
    {183.7f, 185.7f, -72},
    {182.7f, 183.7f, -76},
    {181.7f, 182.7f, -80},
    {176.3f, 181.7f, -84},
    {174, 176.3f, -88},
    {172, 174, -92},
    {170, 172, -96},
    {168, 170, -100},
    {166, 168, -104},
    {164, 166, -108},
    {162, 164, -112},
    {160, 162, -116},
    {158, 160, -124},
    {156, 158, -133},
};

}  // namespace

std::optional<float> GasScale(float x) {
  for (const Band& b : kGasBands)
    if (x >= b.lower && x <= b.upper) return b.scale;
  return std::nullopt;
}

// At x = 450 the angle is 32, which the dial reads as (80 - 32) / 48 = 1; times the gas scale of
// 2.1 that gives 2.1.
std::optional<float> NeedleTarget(float x) {
  for (const NeedleEntry& e : kNeedleTable)
    if (x >= e.lower && x < e.upper) return e.angle;
  return std::nullopt;
}

float VolumeAt(float handleX, float closedEnd, float litre) { return (handleX - closedEnd) / litre; }

// A volume of zero or less gives 0 instead of a division by zero or a negative pressure.
float PressureAt(float volume) { return volume > 0 ? kAirPressureVolume / volume : 0; }

Readings ShownReadings(float pressure, float volume) {
  constexpr int kPressureDecimals = 2, kVolumeDecimals = 2, kProductDecimals = 1;
  std::string p = explore::FormatReading(pressure, kPressureDecimals);
  std::string v = explore::FormatReading(volume, kVolumeDecimals);
  // The product uses the rounded texts: 0.79 L shows 2.66 atm, and 2.66 × 0.79 = 2.101 shows 2.1.
  // Both results are dereferenced unchecked, so the texts must stay plain numbers without a unit.
  double product = *explore::ParseNumber(p) * *explore::ParseNumber(v);
  return {"p = " + p + " atm", "V = " + v + " L",
          "p × V = " + explore::FormatReading(product, kProductDecimals, "atm·L")};
}

explore::Vec3 ReturnPosition(explore::Vec3 s, explore::Vec3 target, float t) {
  // The clamp keeps a late frame with t above 1 from carrying the handle past its target.
  return s + (target - s) * std::clamp(t, 0.0f, 1.0f);
}

// n must have unit length. Its sign does not matter, since it enters twice: (0.6, -0.8) off (0, 1)
// or (0, -1) gives (0.6, 0.8).
explore::Vec2 Reflect(explore::Vec2 d, explore::Vec2 n) {
  float dot = d.x * n.x + d.y * n.y;
  return d - n * (2 * dot);
}

}  // namespace BoylesLaw
