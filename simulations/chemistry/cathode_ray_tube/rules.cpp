/*
 * Turns the kind of ray, the force on it and the experiment into a charge, a bend, a beam height
 * and a sentence for the card, keeping no state between calls.
 */
#include "simulations/chemistry/cathode_ray_tube/rules.h"

namespace CathodeRayTube {

float ChargeOf(RayKind kind) {
  switch (kind) {
    case RayKind::Cathode:
      return -1;
    case RayKind::Positive:
      return 1;
    default:
      return 0;
  }
}

// Just the vertical part of the force counts. A neutral ray's charge of 0 makes the force zero, so
// both comparisons fail and the beam goes to the middle.
Bend BendOfForce(explore::Vec3 force) {
  if (force.y > 0) return Bend::Top;
  if (force.y < 0) return Bend::Bottom;
  return Bend::Middle;
}

bool BendsALittle(RayKind kind, Experiment experiment) {
  return discharge_tube::BendsALittle(kind, experiment == Experiment::Magnetic);
}

float BeamRise(float x, float fieldStart, float fieldEnd, float screenX, float rise) {
  // fieldEnd must lie beyond fieldStart: a zero length makes the divisor below zero. With plates
  // from −1.5 to 2.5, the screen at 6 and a rise of 0.9, c is 0.9 / 44 ≈ 0.0205, so the beam is
  // 0.33 up at the plates' end and gains the other 0.57 on the straight run.
  float length = fieldEnd - fieldStart;
  // At the screen: c L² + 2 c L (screen − end) = rise.
  float c = rise / (length * length + 2 * length * (screenX - fieldEnd));
  if (x <= fieldStart) return 0;
  if (x <= fieldEnd) return c * (x - fieldStart) * (x - fieldStart);
  return c * length * length + 2 * c * length * (x - fieldEnd);
}

std::string Finding(Experiment experiment, RayKind kind) {
  switch (experiment) {
    case Experiment::Electric:
      if (kind == RayKind::Cathode) return "Cathode rays bend toward the positive plate: they are negatively charged.";
      if (kind == RayKind::Positive)
        return "Positive rays bend toward the negative plate: they are positively charged.";
      // Reached for any kind but the two charged ones, RayKind::None included.
      return "Neutral particles, such as neutrons, pass between the plates unbent: they carry no charge.";
    case Experiment::Magnetic:
      if (kind == RayKind::Cathode)
        return "A magnet bends cathode rays: they are streams of moving, negatively charged particles.";
      if (kind == RayKind::Positive)
        return "A magnet bends positive rays the other way, and less: their particles are positive and far heavier.";
      return "Neutral particles, such as neutrons, pass the magnet unbent: they carry no charge.";
    case Experiment::Wheel:
      return "The rays turn the paddle wheel: they are particles that have mass and momentum.";
    case Experiment::Shadow:
      return "An object in the rays casts a sharp shadow on the screen: the rays travel in straight lines.";
    default:
      return "Choose an experiment to find out what the rays are made of.";
  }
}

}  // namespace CathodeRayTube
