#pragma once
// The physics of the projectile lab as plain functions: the launch velocity, the flight time, the drag of the air on
// a sphere, and the rules of the angle controls and the camera zoom. Units: metres, seconds, kilograms, degrees.
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace ProjectileMotion {

using explore::Vec2;
using explore::Vec3;

constexpr float kFlightGravity = 9.8f;   // the flight time's g
constexpr float kArrowGravity = 9.81f;   // the acceleration arrow's g (the ball falls under the scene's gravity)
constexpr float kSphereDrag = 0.47f;     // drag coefficient of a sphere
constexpr float kAirDensity = 1.225f;    // kg/m³ at sea level
constexpr float kStillSpeed = 0.00001f;  // below this no drag direction is defined
constexpr float kLabStep = 0.01f;        // the lab's physics step, seconds
constexpr float kDefaultStep = 0.02f;
constexpr float kCannonStep = 5;  // dragging turns the cannon in steps of 5°

struct Launch {
  float cos, sin;  // rounded to 3 decimals
  float vx, vy;    // m/s, rounded to 3 decimals
};
// The launch velocity for a whole-degree angle and a whole speed.
Launch LaunchVelocity(int angleDegrees, int speed);

// Time of flight; with a launch height above the landing ground the flight time grows by √(2h / g).
float TimeOfFlight(float speed, float angleDegrees, float height, float gravity);

// The range on level ground without air: v² sin 2θ / g.
float LevelRange(float speed, float angleDegrees, float gravity);

// One physics step of quadratic drag, ½ C ρ A |v|² against the motion, as a change of velocity.
Vec2 DragStep(Vec2 velocity, float diameter, float mass, float step, float dragCoefficient = kSphereDrag,
              float airDensity = kAirDensity);
// The drag force on the ball at this velocity (newtons).
Vec2 DragForce(Vec2 velocity, float diameter, float dragCoefficient = kSphereDrag, float airDensity = kAirDensity);

// One physics step of flight under gravity and quadratic drag, a = g − (½ C ρ A / m) |v| v, integrated finely
// (fourth-order steps, `substeps` to the step): how far the ball moves and its velocity at the end of the step.
struct Motion {
  Vec2 displacement;
  Vec2 velocity;
};
constexpr int kFlightSubsteps = 4;
Motion FlightStep(Vec2 velocity, float diameter, float mass, Vec2 gravity, float step, float dragCoefficient,
                  float airDensity, int substeps = kFlightSubsteps);
// The ball's whole acceleration, gravity and drag together (m/s²).
Vec2 Acceleration(Vec2 velocity, float diameter, float mass, Vec2 gravity, float dragCoefficient, float airDensity);

// The angle of a dragged cannon: clamped to [min, max], then up to the next multiple of 5.
float CannonAngle(float pointerDegrees, float minDegrees, float maxDegrees);

// A typed angle: only its digits are kept while typing; OK takes a whole number clamped to 0…90.
std::string DigitsOnly(const std::string& text);
std::optional<int> TypedAngle(const std::string& text);

// Rounded to `decimals` places, half to even.
float RoundTo(float value, int decimals);
// A distance on the ground to one decimal, half to even: "12.4 m", "10.0 m", "0.2 m".
std::string Metres(float value);

}  // namespace ProjectileMotion
