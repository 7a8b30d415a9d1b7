#pragma once
// The pendulum lab's rules as plain functions: the shares of energy the bars show, the amplitude of the latest
// swing, the controls' mappings and the waits of the release markers. Angles in degrees, lengths in metres.
#include <string>

#include "simulations/common/gravity_list.h"

namespace Pendulum_Physics {

// The pendulum's angle from straight down, 0 to 180, for its rotation about the screen axis (180 at rest).
float AngleFromDown(float rotationZ);

// The share of the swing's energy that is potential at this angle from straight down: the bob stands
// L(1 − cos θ) above its lowest point, so the share is 1 − cos θ of its height at 90°, clamped to 0..1.
float PotentialShare(float angleDegrees);

// The kinetic bar's aim: the energy at the latest turning point less what is potential now.
float KineticShare(float recentMaxDegrees, float angleDegrees);

// Moves `current` toward `target` by at most `maxStep`.
float MoveTowards(float current, float target, float maxStep);

// Tracks the amplitude of the latest half swing: the angle at the latest turning point.
struct AmplitudeTracker {
  float maxAngle = 0;
  float lastAngle = 0;
  bool cycleCompleted = false;
  // Takes this frame's angle and returns the amplitude so far.
  float Update(float angle);
};

// The rotation (degrees about z, 180 hanging) that points a pendulum's bob from its pivot along `dx`, `dy`: the
// angle a finger stands at about the pivot.
float RotationToward(float dx, float dy);
// The pendulum's rotation after the finger has turned `turn` degrees about the pivot since the press, from `start`:
// whole degrees, and at most 90° to either side, since beyond that a string would go slack.
int PulledRotation(float start, float turn);

// Gravity presets (m/s², the y component), by the drop-down's index; 0 outside them. Jupiter's is 24.8 m/s²;
// "Custom" starts at the slider's strongest, 25.
using GravityType = explore::gravity_list::Entry;
float GravityPreset(int index);
// The preset a gravity (the y component) is, or "Custom": a slid gravity off the presets is no planet's.
int PresetOfGravity(float gravity);

// The air-drag slider: its position 0..1 and the body's linear drag (per second) between the two bounds.
float NormalizeDrag(float drag, float minDrag, float maxDrag);
float DenormalizeDrag(float position, float minDrag, float maxDrag);

// The angular drag the damping rule gives: `chosen` (from its slider) only with air drag on and the slider above
// 0.15, 100 with air drag on and the slider below it, and none without air drag.
float AngularDrag(float linearDrag, float sliderValue, float chosen);
float ChosenAngularDrag(float sliderValue);

// The bob's drawn diameter in metres: larger for a heavier bob (0.11 m at 0.1 kg to 0.15 m at 1.5 kg), yet small
// against its string, as a simple pendulum's bob is: at most 0.6 of the length, and never under 0.07 m.
float BobDiameter(float massKg, float lengthMetres);
// The height scale of the energy bars: the mass or length picks it, in a taller range when the other control
// stands above 0.5.
float BarHeight(float value, float otherControl);

// The release markers' check loop: how long a marker at this rotation waits in each band before it may step.
inline constexpr int kMarkerBands = 4;
// The wait of band `band` (0..3) for a marker at rotation z, or a negative number when z is outside it.
float MarkerWait(int band, float z, bool secondPendulum);
inline constexpr float kMarkerStep = 0.3f;  // degrees a marker comes down in one step

}  // namespace Pendulum_Physics
