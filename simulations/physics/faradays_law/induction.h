#pragma once
// The physics of the Faraday's-law lab, as plain functions: a bar magnet shuttling past a coil, the field strength it
// makes at the coil, and the induced current that drives the needle, the bulb and the markers.
namespace FaradaysLaw {

enum class Direction { right, left };  // toward Max (+x) or toward Min (-x)

constexpr float kMagnetSpeed = 10;      // world units a second at full speed factor
constexpr float kSpeedSliderFull = 20;  // the speed slider's value for a speed factor of 1
constexpr float kFieldScale = 10000;    // field strength I = pole strength / distance × this
constexpr float kDefaultMinFlux = 1415;
constexpr float kDefaultTotalFluxChange = 1847;
constexpr float kNormalisedRange = 3;    // the normalised strength runs from 1 to 3 over the measured range
constexpr float kPoleScale = 0.5f;       // pole strength to normalised flux
constexpr float kResponse = 10;          // needle and bulb settle at this rate a second
constexpr float kFullSwingDegrees = 45;  // needle turn per unit of current
constexpr float kFluxChangeThreshold = 100;
constexpr float kEmfScale = 0.08f;  // normalised current per unit of flux change a second

constexpr float kTurnPause = 0.5f;  // seconds the magnet stands still at either end before it goes back

struct MagnetState {
  float x;
  Direction dir;
  float rest = 0;  // seconds left standing at the end it reached
};

// One frame of the magnet's shuttle: it moves at speedFactor × 10 units a second; reaching either limit it turns
// round at once and stands there kTurnPause seconds, as a hand does, so that the pupil sees the current stop while
// the flux stands still.
MagnetState StepMagnet(MagnetState s, float dt, float speedFactor, float min, float max);

float FieldIntensity(float poleStrength, float distance);

// The normalised field strength at the coil. A value below 1 gives 0: a distant magnet induces nothing, rather than
// a reversed current that grows with distance.
float NormalisedCharge(float intensity, float minFlux = kDefaultMinFlux,
                       float totalFluxChange = kDefaultTotalFluxChange);

// The flux of the magnet's field through the coil, in the normalised units of NormalisedCharge but without its
// threshold: it grows smoothly as the magnet nears.
float CoilFlux(float intensity, float totalFluxChange = kDefaultTotalFluxChange);
// Faraday's law: the induced current follows the rate of change of the flux, `fluxRate` a second. It is zero while
// the magnet stands still, one way while the flux grows (the magnet nears) and the other while it falls.
float InducedCurrent(float fluxRate);

// The most field lines each induced pole shows for a speed slider value.
int MaxLinesForSpeed(float sliderValue);

// The coil's induced poles are the field of its current: as strong as the current, weaker than the magnet's poles,
// and gone only when it is. A current of the sign that the nearing magnet drives makes the coil's far (right) end
// north, so that its near face is south and pushes back on the magnet's south pole (Lenz's law). The strength is
// that of the right-hand end; the left-hand end takes the opposite.
constexpr float kPolePerCurrent = 0.5f;
float InducedPoleStrength(float current);

// Lines of each induced pole: a pair (one above the axis, its mirror below) for each step of current begun, up to
// `maxLines`; none for no current.
constexpr float kCurrentPerLinePair = 0.12f;
int InducedPoleLines(float current, int maxLines);
// How strongly the coil's lines show: fading in as the current grows, fully drawn from kFullLineCurrent.
constexpr float kFullLineCurrent = 0.4f;
constexpr float kFaintestLine = 0.25f;
float InducedLineShare(float current);

// The needle's turn for a current: kFullSwingDegrees a unit, the sign by the winding (`dir`), and stopped at the ends
// of the dial's scale, as a meter's needle is.
constexpr float kScaleEndDegrees = 54;
float NeedleDegrees(float current, int dir);

// How strongly a current marker shows for a current: hidden for none, and never so faint that a weak current cannot
// be seen, up to fully drawn for a current of 1 or more. Their speed still tells a weak current from a strong one.
constexpr float kQuietCurrent = 0.005f;  // below this the coil carries no current worth showing
constexpr float kFaintestMarker = 0.45f;
float MarkerAlpha(float current);

// The needle's and bulb's smoothed current approaching its target at kResponse a second.
float ApproachCurrent(float current, float target, float dt);

}  // namespace FaradaysLaw
