#pragma once
// The physics of the alternating-current lab as plain functions: the graph's scale and the instantaneous current
// that drives the markers, the bulb and the current arrow.
namespace AlternatingCurrent {

constexpr float kFullScaleVolts = 400;  // a peak of 400 V fills half the graph's height
constexpr float kMarkerScale = 5;       // path points of swing per world unit of current amplitude
constexpr float kGlowScale = 35;        // drive for a full glow and a full-length current arrow
constexpr float kSymbolThreshold = 0.001f;

// Quarter waves across the graph for a frequency slider value s: 0.24 s, so 3 cycles at 50 Hz.
float QuarterWaves(float frequency);

// The voltage trace's amplitude in world units for a peak voltage on a graph of the given height.
float VoltageAmplitude(float peakVolts, float graphHeight);

// The markers' swing, in path points, at a phase (0 … 1) of the cycle: sin(phase × 360°) × 5 × current amplitude.
float Drive(float phase, float currentAmplitude);

// The bulb's glow and the current arrow's signed length, from the drive.
float ArrowScale(float drive);

}  // namespace AlternatingCurrent
