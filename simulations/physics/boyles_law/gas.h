#pragma once
// The Boyle's-law apparatus as plain rules: the handle's place (in the apparatus's own units, 100 to a world unit)
// sets the gas region's length by a table of bands, and the pressure needle's angle by a finer table. The two tables
// are matched so that the gauge reading times the volume stays near 2.1 across the handle's travel.
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace BoylesLaw {

constexpr float kHandleMin = 169;  // below this the gas region stops following the handle
constexpr float kHandleMax = 450;
constexpr float kReturnSpeed = 1;  // fraction of the way back per second

// The gas region's length scale for handle x, or none when x lies outside every band (keep the last one).
// Bands include both ends; the first band that holds x wins, so a boundary belongs to the upper band.
std::optional<float> GasScale(float x);

// The needle's target angle in degrees for handle x, or none outside the table (keep the last one).
// An entry matches when lower <= x < upper.
std::optional<float> NeedleTarget(float x);

// Where the returning handle is after a fraction t of its return from s to target.
explore::Vec3 ReturnPosition(explore::Vec3 s, explore::Vec3 target, float t);

// A molecule's direction reflected off a contact with normal n.
explore::Vec2 Reflect(explore::Vec2 direction, explore::Vec2 n);

// The gauge face: 0 at +80 degrees, one unit of pressure for every 48 degrees clockwise.
constexpr float kDialZeroAngle = 80;
constexpr float kDialDegreesPerUnit = 48;
constexpr float DialReading(float angle) { return (kDialZeroAngle - angle) / kDialDegreesPerUnit; }
// A needle's angle as the scene graph holds it (0..360) back on the dial's own side of zero (-180..180).
constexpr float SignedAngle(float z) { return z > 180 ? z - 360 : z; }

// The gas's volume in litres, as the volume scale reads it at the piston's face (the handle's place).
float VolumeAt(float handleX, float closedEnd, float litre);

// The air shut in the cylinder: 2.1 L at 1 atm when the handle is out, so p × V = 2.1 atm·L at every volume.
constexpr float kAirPressureVolume = 2.1f;  // atm·L
// The gas's pressure at a volume, by Boyle's law. The gauge's needle steps through its own table and reads close to it.
float PressureAt(float volume);

// The card's live read-outs: p and V to a hundredth, and p × V worked from those two shown numbers, so that a pupil
// who multiplies them gets what the card says and sees it stay 2.1.
struct Readings {
  std::string pressure, volume, product;
};
Readings ShownReadings(float pressure, float volume);

}  // namespace BoylesLaw
