/*
 * Holds the arithmetic of the flight, free of scene state: launch velocity, drag, the stepped path
 * through air, and the reading of angles from pointer or text. The forces build on each other:
 * DragForce feeds Acceleration, which FlightStep samples four times per substep.
 */
#include "simulations/physics/projectile_motion/flight.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"

namespace ProjectileMotion {

// Halves go to the even digit: 0.125 to two decimals is 0.12.
float RoundTo(float value, int decimals) { return static_cast<float>(explore::RoundHalfEven(value, decimals)); }

std::string Metres(float value) { return explore::FormatReading(value, 1, "m"); }

Launch LaunchVelocity(int angleDegrees, int speed) {
  float rad = static_cast<float>(angleDegrees) * explore::kPi / 180;
  Launch l;
  // Rounding also clears float noise: the cosine of 90° comes out as 0, so an upright shot has no
  // sideways drift. At 60° and 10 m/s this gives vx = 5 and vy = 8.66.
  l.cos = RoundTo(std::cos(rad), 3);
  l.sin = RoundTo(std::sin(rad), 3);
  l.vx = RoundTo(l.cos * static_cast<float>(speed), 3);
  l.vy = RoundTo(l.sin * static_cast<float>(speed), 3);
  return l;
}

float TimeOfFlight(float speed, float angleDegrees, float height, float gravity) {
  double s = std::sin(static_cast<double>(angleDegrees) * 3.14159265358979323846 / 180);
  double rising = 2 * s * speed / gravity;
  // Kept as the lab has always had it: nothing the pupil sees reads the flight time.
  if (height > 0) return static_cast<float>(std::sqrt(2 * height / gravity) + rising);
  return static_cast<float>(rising);
}

float LevelRange(float speed, float angleDegrees, float gravity) {
  return speed * speed * std::sin(2 * angleDegrees * explore::kDegToRad) / gravity;
}

Vec2 DragForce(Vec2 velocity, float diameter, float dragCoefficient, float airDensity) {
  float area = explore::kPi * (diameter / 2) * (diameter / 2);
  float speed = velocity.Length();
  // Guards the division below, as a ball at rest has no direction.
  if (speed <= kStillSpeed) return {0, 0};
  Vec2 direction = velocity / speed;
  // Drag is ½·C·ρ·A·v² against the motion, so twice the speed gives four times the force.
  float c = -0.5f * dragCoefficient * airDensity * area * speed * speed;
  return direction * c;
}

Vec2 DragStep(Vec2 velocity, float diameter, float mass, float step, float dragCoefficient, float airDensity) {
  return velocity + DragForce(velocity, diameter, dragCoefficient, airDensity) / mass * step;
}

Vec2 Acceleration(Vec2 velocity, float diameter, float mass, Vec2 gravity, float dragCoefficient, float airDensity) {
  // Without a mass there is nothing to divide by, so gravity acts alone.
  if (mass <= 0) return gravity;
  return gravity + DragForce(velocity, diameter, dragCoefficient, airDensity) / mass;
}

Motion FlightStep(Vec2 velocity, float diameter, float mass, Vec2 gravity, float step, float dragCoefficient,
                  float airDensity, int substeps) {
  auto a = [&](Vec2 v) { return Acceleration(v, diameter, mass, gravity, dragCoefficient, airDensity); };
  int n = std::max(substeps, 1);
  float h = step / static_cast<float>(n);
  Motion m{{0, 0}, velocity};
  for (int i = 0; i < n; ++i) {
    // Classic fourth-order Runge-Kutta; the four sampled velocities also serve as the slopes of
    // the displacement. From rest, with gravity 10 down, no drag and one substep of 1 s, they are
    // 0, −5, −5 and −10, giving −30/6 = −5 m, exactly ½·g·t².
    Vec2 v1 = m.velocity, a1 = a(v1);
    Vec2 v2 = v1 + a1 * (h / 2), a2 = a(v2);
    Vec2 v3 = v1 + a2 * (h / 2), a3 = a(v3);
    Vec2 v4 = v1 + a3 * h, a4 = a(v4);
    m.displacement = m.displacement + (v1 + v2 * 2 + v3 * 2 + v4) * (h / 6);
    m.velocity = v1 + (a1 + a2 * 2 + a3 * 2 + a4) * (h / 6);
  }
  return m;
}

float CannonAngle(float pointerDegrees, float minDegrees, float maxDegrees) {
  float a = explore::Clamp(pointerDegrees, minDegrees, maxDegrees);
  // Rounds up after the clamp: with steps of 5°, 41° becomes 45°. The maximum should be a multiple
  // of the step, or rounding could pass it.
  return std::ceil(a / kCannonStep) * kCannonStep;
}

std::string DigitsOnly(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c >= '0' && c <= '9') out += c;
  return out;
}

std::optional<int> TypedAngle(const std::string& text) {
  auto n = explore::ParseInteger(text);
  if (!n) return std::nullopt;
  // Clamped while still a long long, so a huge number becomes 90 before it is narrowed to int.
  return static_cast<int>(std::clamp<long long>(*n, 0, 90));
}

}  // namespace ProjectileMotion
