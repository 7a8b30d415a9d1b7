#pragma once
// The chemistry of the discharge tube as plain functions: which way each kind of ray bends between the plates and
// the poles, the curve it follows there, and what each experiment shows about the rays.
#include <string>

#include "engine/core/math.h"
#include "simulations/common/discharge_tube.h"

namespace CathodeRayTube {

using discharge_tube::Bend;
using discharge_tube::BendFor;
using discharge_tube::RayKind;
enum class Experiment { None, Electric, Magnetic, Wheel, Shadow };

// The charge of a ray's particles in units of e: electrons −1, the hydrogen ions of positive rays +1.
float ChargeOf(RayKind kind);

// The rays run to the right along the tube.
constexpr explore::Vec3 kBeamDirection{1, 0, 0};
// The fields of the four set-ups, as their pictures show them. NP: the positive plate on top, so E points down, from
// + to −; PN the other way up. SN: the S pole in front of the tube and the N pole behind it, so B runs from N to S,
// out of the screen; NS into it.
constexpr explore::Vec3 kFieldNP{0, -1, 0};
constexpr explore::Vec3 kFieldPN{0, 1, 0};
constexpr explore::Vec3 kFieldSN{0, 0, 1};
constexpr explore::Vec3 kFieldNS{0, 0, -1};

// Where the beam turns is discharge_tube::BendFor, for the set-ups' fields above.
// The bend a force across the beam gives: up, down or none.
Bend BendOfForce(explore::Vec3 force);
// Only positive rays in the magnet turn a little (discharge_tube::BendsALittle).
bool BendsALittle(RayKind kind, Experiment experiment);

// The beam's height above the axis at x when it bends by `rise` at the screen: a parabola between the plates (a force
// of one size and direction across the beam, y = c (x − start)²), then straight along its tangent at the plates' end.
float BeamRise(float x, float fieldStart, float fieldEnd, float screenX, float rise);

// One sentence on what an experiment shows about the rays on show.
std::string Finding(Experiment experiment, RayKind kind);

}  // namespace CathodeRayTube
