#pragma once
// The Boyle's-law apparatus as plain rules: the handle's place (in the apparatus's own units, 100 to a world unit)
// sets the gas region's length by a table of bands, and the pressure needle's angle by a finer table. The two tables
// are matched so that the gauge reading times the volume stays near 2.1 across the handle's travel.
#include <optional>

#include "engine/core/math.h"

namespace BoylesLaw {

constexpr float kHandleMin = 169;  // below this the gas region stops following the handle
constexpr float kHandleMax = 450;
constexpr float kNeedleRate = 5;   // fraction of the remaining angle closed per second
constexpr float kReturnSpeed = 1;  // fraction of the way back per second

// The gas region's length scale for handle x, or none when x lies outside every band (keep the last one).
// Bands include both ends; the first band that holds x wins, so a boundary belongs to the upper band.
std::optional<float> GasScale(float x);

// The needle's target angle in degrees for handle x, or none outside the table (keep the last one).
// An entry matches when lower <= x < upper.
std::optional<float> NeedleTarget(float x);

// The needle's next angle: it closes clamp(dt * rate, 0, 1) of the shorter way from z to target.
float NeedleStep(float z, float target, float dt, float rate = kNeedleRate);

// Where the returning handle is after a fraction t of its return from s to target.
explore::Vec3 ReturnPosition(explore::Vec3 s, explore::Vec3 target, float t);

// A molecule's direction reflected off a contact with normal n.
explore::Vec2 Reflect(explore::Vec2 direction, explore::Vec2 n);

// The gauge face: 0 at +80 degrees, one unit of pressure for every 48 degrees clockwise.
constexpr float kDialZeroAngle = 80;
constexpr float kDialDegreesPerUnit = 48;
constexpr float DialReading(float angle) { return (kDialZeroAngle - angle) / kDialDegreesPerUnit; }

}  // namespace BoylesLaw
