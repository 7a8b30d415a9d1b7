#pragma once
// Pushing a loaded cart as plain rules. Forces are in newtons, masses in kilograms, speeds in m/s. Friction is
// positive when it pushes to the left. The normal force of the load is 5 N for each kilogram.
#include <string>

namespace Acceleration {

constexpr float kNormalPerKilogram = 5;   // an item's share of the normal force, per kilogram of its mass
constexpr float kAtRest = 0.05f;          // m/s: slower than this the load counts as standing
constexpr float kKinetic = 0.75f;         // kinetic friction as a share of the static limit
constexpr float kTopSpeed = 32;           // m/s: the cart is never faster
constexpr float kPushLimit = 30;          // m/s: from here the pupil's force is cut
constexpr float kFullSpeed = 30;          // m/s at the end of the speedometer's dial
constexpr float kBarPerFull = 100;        // a bar's width for the full force
constexpr float kMiddleLabelWidth = 500;  // wider bars carry their value on the bar
constexpr float kNudge = 0.002f;          // force slider steps of the nudge buttons
constexpr float kRapidNudge = 0.04f;
constexpr float kAccelerationTrackEnd = 5;  // m/s² at either end of the acceleration bar's track
constexpr float kEmptyCart = 1;             // kg: a lighter load counts as no load

// The friction on the load for applied force `force`, normal force `normal`, coefficient `mu` and velocity `v`.
// Moving, it is the kinetic value against the motion; standing, it holds the load up to the static limit.
float Friction(float force, float normal, float mu, float v);
// Whether a standing load stays put: friction can hold it and the push does not beat the static limit. Then its
// velocity is set to zero, so that a cart let go on a rough road stops instead of creeping on.
bool HeldByFriction(float force, float normal, float mu, float v);

// A force bar's width.
float BarWidth(float newtons, float fullForce);

// The acceleration shown, rounded to hundredths (half to even), from two x velocities a step apart.
float ShownAcceleration(float v, float lastV, float step);

// The acceleration bar's x scale: 1 reaches the track's right end at kAccelerationTrackEnd, -1 its left end. A
// larger acceleration holds the bar at the end, as a meter's needle stops at its pin; the read-out gives its value.
float AccelerationBar(float acceleration);

// The speedometer needle for a velocity: full deflection at 30 m/s, the needle turning in proportion to the speed.
float NeedleAngle(float speed);

// The force slider's range on an icy road at velocity `v`: past the push limit it may only brake.
struct SliderRange {
  float min, max;
};
SliderRange IcyRoadRange(float v);

// The pupil's push in newtons: the force slider's share of `maxForce`, to the whole newton, so that the shown
// push, friction and sum add up as a pupil works them.
float PushForce(float slider, float maxForce);
// "Applied Force\n500 N", "Friction Force\n112.5 N": a caption over the force's magnitude to the tenth of a newton
// (half to even), written without ".0" when whole. Kinetic friction is three quarters of the limit, often a half
// newton: shown whole, "302 N" − "112 N" would be printed as "189 N".
std::string ForceLabel(const std::string& caption, float newtons);
// "500 N": the force to the newton, a space and the unit symbol.
std::string ForceReadout(float newtons);

}  // namespace Acceleration
