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
constexpr float kBulbOhms = 4;        // the bulb's (or the meter's) resistance
constexpr float kOhmsPerTurn = 0.5f;  // each turn of resistance wire: 12.5 ohm with all 25 turns in
constexpr float kFullSwingDegrees = 40;

float ClampContact(float x);
// Turns of the coil in the circuit for a contact at `value`: 1 … 25.
int TurnsIn(int value);
// The contact's position 0 … 24 for its x, cut toward zero.
int ContactValue(float x);

// The name of corner `child` of the path's corner objects for a contact at `value`, or "" for a child that keeps
// its own name: turns up to the contact are named "P", so they start sides of the path; the rest "P1".
std::string CornerName(int child, int value);

// Ohm's law for the cell, the bulb and the turns in use, as a share of the current with one turn in: I = V / (R_bulb +
// n r), so the current falls as turns are added but never to zero (0.27 of it with all 25 turns in).
float CurrentShare(int value);
// Path points the electrons advance in `dt` seconds.
float ElectronAdvance(float dt, float speedFactor, int value);
float NeedleAngle(int value);
float RoomGrey(int value);

}  // namespace RHEOSTAT_LAB
