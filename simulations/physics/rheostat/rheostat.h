#pragma once
// The rheostat's rules as plain functions: where the sliding contact sits, how many turns that puts in the circuit,
// and what the current then does to the electrons, the bulb, the needle and the room.
#include <string>

namespace RHEOSTAT_LAB {

constexpr float kLeftEnd = -3.05f;  // the contact's travel along the coil, in world x
constexpr float kRightEnd = 3.37f;
constexpr float kTravel = 6.419f;
constexpr int kLastPosition = 24;   // positions 0 … 24: 1 … 25 turns in the circuit
constexpr int kCircuitCorners = 8;  // corner objects of the rest of the circuit, before the coil's
constexpr int kBlock = 9;           // corner objects of each turn: 8 corners and the point where it ends
constexpr int kTurnCorners = 8;
constexpr float kFallPerPosition = 0.04167f;  // a step of the dial: not quite 1 / 24
constexpr float kFullSwingDegrees = 40;

float ClampContact(float x);
// The contact's position 0 … 24 for its x, cut toward zero.
int ContactValue(float x);

// The name of corner `child` of the path's corner objects for a contact at `value`, or "" for a child that keeps
// its own name: turns up to the contact are named "P", so they start sides of the path; the rest "P1".
std::string CornerName(int child, int value);

// The current's share, 1 with one turn in the circuit, falling in a straight line to about 0 at the last turn.
float CurrentShare(int value);
// Path points the electrons advance in `dt` seconds.
float ElectronAdvance(float dt, float speedFactor, int value);
float NeedleAngle(int value);
float RoomGrey(int value);

}  // namespace RHEOSTAT_LAB
