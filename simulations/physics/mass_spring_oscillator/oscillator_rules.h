#pragma once
// The mass-spring lab's rules as plain functions: the weights' masses, the spring's look for its strength, the
// gravity presets, the windows in which a dragged weight hooks onto a spring, the arrows' lengths and the period
// that the lab's swings should show.
#include <string>

#include "simulations/common/gravity_list.h"

namespace SpringAndMasses_Physics {

// The body's mass for a weight's layer ("L1" to "L4"), in kilograms as coded; the spring joint's mass scale makes
// it move as kMassScale times as much. A weight on another layer keeps the mass it has.
inline constexpr float kMassScale = 50;
float MassForLayer(const std::string& layer, float current);

// The spring's strength slider, in newtons per metre.
inline constexpr float kWeakest = 0.5f, kStrongest = 3, kStartStrength = 1.5f;
// Which of `count` coil pictures draws a spring of this strength: 0.5 N/m gives the first, 1.5 the fifth, 3 the tenth.
int CoilLook(float strength, int count);

// The gravity drop-down's entries, and the slider's end (the strength of gravity, m/s²), past Jupiter's 24.8.
using GravityType = explore::gravity_list::Entry;
inline constexpr float kStrongestGravity = 25;
float GravityPreset(int index);  // the y component, 0 outside the list; "Custom" starts at −18
// The entry a gravity (the y component) is: a place when it is that place's, else "Custom", for a slid gravity is no
// planet's.
int PresetOfGravity(float gravity);

// How far below the ring a weight of m kg hangs at rest on a spring of k N/m under gravity g (m/s²): mg/k, metres.
float RestStretch(float m, float g, float k);
// The line under "Stopped by the floor" for a weight on spring 1 or 2 that the floor stops `floorDrop` metres below
// its ring: where the weight hangs at rest, or would were the floor not there.
std::string FloorLine(int spring, float restStretch, float floorDrop);

// The windows in the lab's world (metres) in which a dragged weight hooks onto a free spring.
bool InWindowOne(float x, float y);  // only while paused
bool InWindowTwo(float x, float y);
// A hooked weight is dragged no higher and no lower than these.
inline constexpr float kHighestDrag = 0.3f, kLowestDrag = -4.8f;
// Sideways pointer movement in a frame, in the input axis's units, that counts as a flick off the spring.
inline constexpr float kFlick = 1;
inline constexpr float kPointerAxisPerPixel = 0.1f;  // the pointer axis's scale: a flick is 10 px in one move

// The arrows: their tips' heights for a velocity and an acceleration (both point the way the weight's motion goes:
// the acceleration towards the rest position), whether the head points up (the way the tip lies, so that a short
// arrow never points against what it shows), and the head's size, which shrinks with an arrow shorter than it, to
// nothing for a weight at rest.
// An arrow is at most kLongestArrow metres long, so that it and its head stay on the stage.
inline constexpr float kLongestArrow = 1.5f;
float VelocityTip(float vy, float divisor);
float AccelerationTip(float ay, float divisor);
bool VelocityHeadUp(float tip);
bool AccelerationHeadUp(float tip);
float HeadScale(float tip);
// An arrow's tip height kept on the stage: its tip, from a base at `baseY`, no lower than `lowestY` and no higher
// than `highestY` (world heights), so that near the floor or the beam the arrow ends with its head in view.
float TipWithin(float tip, float baseY, float lowestY, float highestY);

// The textbook's period of a mass m (kg) on a spring of strength k (N/m), T = 2π√(m/k); and with a damper c
// (N s/m), T = 2π / √(k/m − (c / 2m)²).
double Period(double m, double k);
double DampedPeriod(double m, double k, double c);

}  // namespace SpringAndMasses_Physics
