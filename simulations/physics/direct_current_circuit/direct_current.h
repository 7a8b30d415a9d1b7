#pragma once
// The physics of the direct-current lab as plain functions: Ohm's law scaled to the markers, the glow and the graph.
#include "engine/core/math.h"

namespace DirectCurrent {

using explore::Vec3;

constexpr float kFullVoltage = 12;  // volts for full glow and full marker speed at 1 ohm
constexpr float kSlowMotion = 0.25f;

// The markers' drive, in path points a frame: V / 12 / (R / 10) / 10, that is I = V / R scaled so that 12 V across
// 1 ohm moves them one point a frame. The sign is the current's direction.
float Drive(float volts, float ohms);

// The bulb's glow: its opacity is the size of the drive.
float GlowAlpha(float drive);

// The cell's picture is mirrored for a negative voltage, so its + terminal faces the other way.
Vec3 CellScale(float volts);

// Heights of the graph's two level traces above the baseline: the voltage trace at peak × V / 12 and the current
// trace at that height ÷ R.
struct Levels {
  float voltage, current;
};
Levels TraceLevels(float peak, float volts, float ohms);

}  // namespace DirectCurrent
