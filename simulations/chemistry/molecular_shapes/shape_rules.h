#pragma once
// The rules of molecular shape as plain functions: the names of the electron and the molecular geometry, the
// direction a domain points in, the angle between two domains, what an arc's label says, and the spring of a move.
#include <string>

#include "engine/core/math.h"

namespace MolecularShapes {

// The shape's name for b bonding domains and l lone pairs ("" for none, or for more than six domains). The
// electron geometry is DetermineGeometry(b + l, 0).
std::string DetermineGeometry(int b, int l);

// The direction of a domain turned by these Euler degrees: its +y.
explore::Vec3 DomainDirection(explore::Vec3 euler);
// Degrees between two directions.
float AngleBetween(explore::Vec3 a, explore::Vec3 b);

// Whether the builder's labels say "less than" (the lone pairs squeeze the bonds together): with any lone pair,
// except where the bonds stand exactly opposite or square (2 bonds with 3 or 4 lone pairs, 4 bonds with 2).
bool LonePairsSqueeze(int bonds, int lonePairs);
// "109.5°", or "<109.5°" when squeezed.
std::string AngleLabel(float degrees, bool lessThan);

// The spring of every move: 0 at t = 0, 1 at t = 1, overshooting and settling between.
constexpr float kSpringiness = 2;
float ElasticEaseOut(float t, float springiness);

}  // namespace MolecularShapes
