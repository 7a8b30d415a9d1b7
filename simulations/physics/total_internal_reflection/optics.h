#pragma once
// Light at a flat, horizontal boundary between two media, as plain functions: the law of reflection, Snell's law in
// vector form, total internal reflection and the Fresnel share of light reflected. Directions are in the plane of
// the picture; the boundary's normal is world up, and light comes down onto it from medium 1.
#include <array>
#include <string>

#include "engine/core/math.h"

namespace TotalInternalReflection {

// The boundary's normal, pointing back into medium 1.
inline constexpr explore::Vec3 kNormal{0, 1, 0};
// The drawn brightness of the reflected beam is the mean reflectance of the two polarisations times this. It is a
// brightness factor only: no number is shown.
inline constexpr float kBrightnessFactor = 1.1f;

// The direction of a ray of direction d after reflection at the boundary: d − 2(d·n)n.
explore::Vec3 ReflectedDirection(explore::Vec3 d);

// The angle of incidence in degrees: between d and the normal pointing down into medium 2. 0 for a zero d.
float IncidenceAngle(explore::Vec3 d);

// η² (1 − c²) with η = n1 / n2 and c = d·n: the square of the sine of the refracted ray's angle. Above 1 there is no
// refracted ray (total internal reflection).
float RefractionSineSquared(explore::Vec3 d, float n1, float n2);
inline bool IsTotallyReflected(explore::Vec3 d, float n1, float n2) { return RefractionSineSquared(d, n1, n2) > 1; }

// The refracted direction by Snell's law, t = η d + (η(−c) − √(1 − k)) n, normalised; zero under total internal
// reflection or for a zero d.
explore::Vec3 RefractedDirection(explore::Vec3 d, float n1, float n2);

// The share of light reflected at incidence θ (degrees) from medium n1 into n2, by Fresnel's equations for
// unpolarised light, times kBrightnessFactor; 1 beyond the critical angle.
float ReflectedBrightness(float incidenceDegrees, float n1, float n2);

// The opacity that draws a beam carrying this share of the light (0 to 1) as bright as that share: a screen gives
// out light as its pixel value to the power 2.2, so a beam drawn at an opacity equal to its share would look some
// forty times too faint at a few per cent, and the light that every boundary reflects would seem not to be there.
float BeamOpacity(float share);
inline constexpr float kScreenGamma = 2.2f;

// The index as a material chooser shows it: the slider's value to two decimals, as a number again.
float ToHundredths(float index);

// The name under a medium of this index: a material's own only where the index is that material's, to the
// hundredth ("Air" for air itself, 1.0003; "Water" at 1.33, "Glass" at 1.50, "Dense glass" at 1.60), and none
// between, where a medium of 1.45 is no water.
std::string MediumName(float index);
inline constexpr float kMostlyAir = 1.005f;

// Which of `count` backgrounds, from the lightest (index 1.0) to the densest (1.6), a medium of this index shows.
int BackgroundFor(float index, int count);

// The index each entry of a medium list stands for: air, water, glass, dense glass; the custom entry (4) keeps the
// slider's value, and anything after water past glass is dense glass.
inline constexpr int kCustomEntry = 4;
float IndexOfEntry(int entry);
// The entry of the material whose index this is, to the hundredth, or the custom entry: a slid or stepped index
// that lands on water's is water in the list too.
int EntryOfIndex(float index);

// The laser holder's new angle (degrees about z) after the pointer moved dy (pixels × 0.1) upward while turning:
// held between 90 (straight down onto the boundary) and 180 (grazing), and in the wave view at most `waveLimit`,
// where the turn stops.
struct Turn {
  float angle;
  bool stopped;  // the wave view's limit ended the turn
};
Turn TurnHolder(float angle, float dy, float degreesPerUnit, bool waveView, float waveLimit);

// A point dropped within 0.15 units of the point of incidence on each axis goes onto it exactly.
inline constexpr float kSnapReach = 0.15f;
explore::Vec2 SnapToIncidence(explore::Vec2 p);

// The wave beam's four corners in drawing order: by x, then the second and third swapped when the first three turn
// clockwise the wrong way.
std::array<explore::Vec3, 4> SortVerticesClockwise(std::array<explore::Vec3, 4> corners);

}  // namespace TotalInternalReflection
