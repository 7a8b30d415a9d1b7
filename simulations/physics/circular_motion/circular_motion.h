#pragma once
// Uniform and accelerated circular motion as plain rules: the body's angle and angular velocity one frame on, the
// lengths of the five vectors, and the truncated read-outs.

#include <string>
#include <string_view>

namespace CircularMotion {

// The body's angle in degrees and its current angular velocity ω in rad/s.
struct Spin {
  float angle = 0;
  float omega = 1;
};

// One frame forward (+1) or back (-1): the angle moves by dt·ω first, then ω by dt·α, so a step back undoes ω
// exactly.
Spin Advance(Spin spin, float alpha, float dt, int direction);

// Vector lengths in quantity units before the display scale: |v| = |ω| r, |ω|, |a_t| = |α| r, |α|, a_c = ω² r.
struct VectorSizes {
  float velocity, omega, tangential, alpha, centripetal;
};
VectorSizes Sizes(float omega, float alpha, float radius);

// How much of the radius the centripetal arrow may cover: it points at the centre and must stop short of it.
constexpr float kCentreReach = 0.9f;
// World units of arrow per m/s² for a_c: `unit` unless a_c = ω²r would then reach past kCentreReach of the circle's
// radius (`radiusUnit` world units per metre); then it is halved, and halved again, until a_c fits, and the stage
// says so.
float AccelerationUnit(float unit, float omega, float radiusUnit);
// The longest arrow the stage has room for beside the circle, in world units. α can drive ω on without limit, so
// v and ω, which share a scale, are drawn at half the scale, keeping their ratio, once the longer would pass this,
// at a quarter once it would pass it again, and so on; a_t and α each fit on their own.
constexpr float kArrowRoom = 2.2f;
// `unit` world units per quantity unit, or a half, a quarter... of it, as the largest of the pair needs to fit `room`.
float FitUnit(float unit, float largest, float room);
// What the stage says of arrows drawn at `factor` of the pupil's scale: "" at 1, else "v and ω arrows × 1/2".
std::string ScaleNote(std::string_view arrows, float factor);

// A read-out cut toward zero to one decimal ("2.37" reads 2.3); values one ten-thousandth short of a tenth (a
// slider's step held in binary) count as that tenth.
float TruncateTenths(float value);
// The shortest form of a value, up to 7 significant digits, with a minus sign, not a hyphen ("1", "−0.5", "2.3").
std::string General(float value);

// The angle swept from the start direction, in [0, 360), as the arc shows it: anticlockwise for ω > 0, the rest of
// the turn clockwise for ω < 0, nothing for ω = 0. Angles under 0.1° count as none.
float SweptAngle(float bodyAngle);
float ArcFill(float sweptAngle, float omega);

}  // namespace CircularMotion
