#pragma once
// The physics of a head-on elastic collision of two balls, and the lab's rules for its controls, as plain functions.
// Units: kilograms, metres a second.
#include <optional>
#include <string>

namespace ElasticCollision {

struct Velocities {
  float v1, v2;
};

// After an elastic collision in one dimension: momentum and kinetic energy are the same as before.
//   v1 = ((m1 − m2) u1 + 2 m2 u2) / (m1 + m2),   v2 = (2 m1 u1 + (m2 − m1) u2) / (m1 + m2)
Velocities FinalVelocities(float m1, float m2, float u1, float u2);
float Momentum(float m1, float v1, float m2, float v2);
float KineticEnergy(float m1, float v1, float m2, float v2);

constexpr float kVelocityStep = 0.05f;  // velocities snap to steps of 0.05 m/s
constexpr float kArrowPerSpeed = 0.5f;  // an arrow is |v| / 2 long

// A velocity on the slider's grid of 0.05, halves to even: 0.437 → 0.45, 0.425 → 0.4.
float SnapVelocity(float v);
// The mass the lab uses: two decimals, halves to even.
float UsedMass(float m);
// What a mass field shows: the mass used, in the shortest form (1, 2.7, 0.55).
std::string MassText(float m);
// The ball's size for its mass: 0.5 at 1 kg to 1.1 at 10 kg.
float BallScale(float m);
// Slow motion: the time scale from normal speed (s = 0) to the slowest (s = 1).
float SlowMotionScale(float s, float normal, float slowest);
// A number typed into a field; a leading minus negates the number after it. Empty or not a number gives none.
std::optional<float> ParseTyped(const std::string& text);
// "F2" with the unit and a true minus sign: "1.50 m/s", "−0.50 m/s".
std::string VelocityText(float v);
// The slow-motion slider's reading: how fast the clock runs, "0.65×".
std::string PaceText(float scale);
// What the posts have done since the collision: "" while both balls still run, else which ball rests on its post.
std::string PostNote(bool ball1, bool ball2);

// The rod ends in a post at each side; a ball that reaches one stops against it (x its centre, v its velocity).
struct PostStop {
  float x, v;
  bool stopped;
};
// Where the two mass labels stand, as x offsets from their balls (at x1 and x2). Each stands under its ball; balls
// closer than a label's `span` push the labels apart by half of what is missing each, and no label reaches past an
// end post.
struct LabelOffsets {
  float one, two;
};
LabelOffsets MassLabelOffsets(float x1, float x2, float span, float leftPost, float rightPost);

PostStop StopAtPosts(float x, float v, float radius, float leftPost, float rightPost);

}  // namespace ElasticCollision
