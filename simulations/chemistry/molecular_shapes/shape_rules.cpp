/*
 * Works out shape names, angles, label text and the spring curve from the arguments alone, with no
 * state kept between calls.
 */
#include "simulations/chemistry/molecular_shapes/shape_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"

namespace MolecularShapes {

std::string DetermineGeometry(int b, int l) {
  if (b <= 0) return "";
  if (b == 1) return "Linear";
  if (b == 2 && l == 0) return "Linear";
  // The total picks the case and the lone pairs the name within it: 3 bonds and 2 lone pairs give
  // case 3, "T-shaped".
  switch (b + l - 2) {
    case 0:
      return "Linear";
    case 1:
      return l == 0 ? "Trigonal planar" : "Bent";
    case 2:
      return l == 0 ? "Tetrahedral" : l == 1 ? "Trigonal pyramidal" : "Bent";
    case 3:
      return l == 0 ? "Trigonal bipyramidal" : l == 1 ? "Seesaw" : l == 2 ? "T-shaped" : "Linear";
    case 4:
      return l == 0   ? "Octahedral"
             : l == 1 ? "Square pyramidal"
             : l == 2 ? "Square planar"
             : l == 3 ? "T-shaped"
                      : "Linear";
    default:
      return "";
  }
}

explore::Vec3 DomainDirection(explore::Vec3 euler) { return explore::Quat::Euler(euler) * explore::Vec3::Up(); }

float AngleBetween(explore::Vec3 a, explore::Vec3 b) {
  float c = explore::Dot(a.Normalized(), b.Normalized());
  // Rounding can leave the dot product of two parallel unit vectors just above 1, where acos would
  // return NaN.
  return std::acos(std::clamp(c, -1.0f, 1.0f)) * explore::kRadToDeg;
}

bool LonePairsSqueeze(int bonds, int lonePairs) {
  if (lonePairs <= 0) return false;
  if (bonds == 2 && (lonePairs == 3 || lonePairs == 4)) return false;  // linear: 180° exactly
  if (bonds == 4 && lonePairs == 2) return false;                      // square planar: 90° exactly
  return true;
}

std::string AngleLabel(float degrees, bool lessThan) {
  return (lessThan ? "<" : "") + explore::FormatGeneral(degrees) + "°";
}

float ElasticEaseOut(float t, float springiness) {
  // The ends are returned exactly because the formula only comes near them: at springiness 2 and t
  // = 1 the sine is 0.5, giving 1 + 0.5 / 1024. A springiness of 0 would divide by zero below.
  if (t == 0) return 0;
  if (t == 1) return 1;
  float p = 0.3f * springiness;
  return std::pow(2.0f, -10 * t) * std::sin((t - p / 4) * 2 * explore::kPi / p) + 1;
}

}  // namespace MolecularShapes
