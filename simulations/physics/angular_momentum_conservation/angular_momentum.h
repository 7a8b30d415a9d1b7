#pragma once
// Conservation of angular momentum as plain rules: two equal masses m at a distance r either side of an axis,
// turning with ω, carry L = m r² ω; pulling them in or changing m afterwards keeps L and changes ω.

#include <string>
#include <string_view>

namespace ConservationOfAngularMomentum {

// The masses' current radius (m), angular velocity (rad/s) and mass (kg), and the angular momentum the setup fixed.
struct Spin {
  float radius = 1;
  float omega = 1;
  float mass = 1;
  float momentum = 1;  // L = m r² ω, kg·m²/s
};

// L = m r² ω, multiplied as ω × (r × (m × r)).
float AngularMomentum(float mass, float radius, float omega);

// A new setup fixes L. With L = 0 nothing turns (ω = 0), and r and m are taken as the post sliders hold them
// (`postRadius`, `postMass`: the setup values clamped to those sliders' ranges).
Spin StartFrom(float radius, float omega, float mass, float postRadius, float postMass);

// The masses moved to a new radius during the spin: L stays, so ω = L / (m r²). With a setup ω of 0 only the radius
// changes.
Spin MoveTo(Spin spin, float radius, float setupOmega);
// The masses changed during the spin: ω = L / (m r²) again, and r stays.
Spin ChangeMass(Spin spin, float mass, float setupOmega);

// How large an apple of this mass is drawn, next to one of 1 kg: apples of one density, so the size goes with the
// cube root of the mass (twice the mass is not twice as wide).
float AppleSize(float mass);

// The arrows are drawn kArrowUnit apparatus units long per unit of L or ω, times the arrow scale. They run down the
// axis from the hub; the longest whose head (1.7 units) still ends above the stand's base (11.7 units below the hub)
// is kLongestArrow, so that no head hides in the base.
constexpr float kArrowUnit = 4;
constexpr float kLongestArrow = 9.5f;
constexpr int kSmallestArrowFactor = 128;  // an arrow is drawn at least 1/128 of the pupil's scale
// The factor, a half, a quarter, an eighth..., that an arrow is drawn with beside the pupil's `scale` for a whole run,
// so that the largest value it can reach in the run (`largest`) still ends on the stage. Kept for the run, it keeps
// the arrow in proportion to its value: halving r makes the ω arrow four times as long.
float RunArrowFactor(float scale, float largest);
// The largest ω a run can reach: L with the apples pulled in as far as they go and at their lightest.
float LargestOmega(float momentum, float smallestRadius, float smallestMass);
// What an arrow drawn with `factor` says of it, as a pupil reads it: nothing at 1, else "ω arrow × ¼".
std::string ArrowFactorNote(std::string_view arrow, float factor);

// A read-out rounded to one decimal, half to even as the textbook rounds ("2.37" reads 2.4, "2.25" reads 2.2), in
// the shortest form ("4", "1.5").
std::string RoundedTenths(float value);

// The current L or ω with its unit, to three significant figures (half to even) in the shortest form ("0.25",
// "0.0625", "0.889", "16"): enough that m × r² × ω worked from the shown numbers gives the shown L.
constexpr int kShownFigures = 3;
std::string ThreeFigures(float value, std::string_view unit);

}  // namespace ConservationOfAngularMomentum
