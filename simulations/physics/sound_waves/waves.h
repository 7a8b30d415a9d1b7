#pragma once
// The lab's rules as plain functions: how loud the tone is where the listener stands, what the controls set, where
// two sources cancel, what the analysis reads from the tone, and how far the rings of a ripple run in a frame.
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace SoundWave {

constexpr float kSpeedOfSound = 343;  // m/s in air at about 20 °C

// ---- loudness ----
// The listener's horizontal position maps linearly, without clamping, from x = −3.5 (the speaker: the amplitude
// slider's value) to x = 5 (the rule's target).
constexpr float kLoudestX = -3.5f;
constexpr float kQuietestX = 5;
float MapValue(float value, float fromSource, float toSource, float fromTarget, float toTarget);
float Loudness(float x, float amplitude, float target);
constexpr float kListenerTarget = 0.05f;  // the listener's and a dragged source's rule, at amplitude 0.5
// That target scaled with the amplitude, so that a quiet tone never grows louder with distance and a silent one
// stays silent: 0.05 at amplitude 0.5.
float ListenerTarget(float amplitude);
// Two equal speakers in step, paths differing by Δ: the amplitude is 2 |cos(π Δ / λ)| times one speaker's.
float TwoSourceFactor(float pathDifference, float wavelength);

// ---- the controls ----
// The frequency slider runs in whole steps of 100 Hz: 2 to 10 for 200 to 1000 Hz.
float FrequencyHz(float slider);
std::string FrequencyText(float slider);  // "500 Hz"
// The tone's clip is a 1000 Hz loop, so a pitch of slider / 10 plays the frequency the label reads.
float Pitch(float slider);
// The ripple effect's settings: its crests run at one speed for every tone (the speed it had at 500 Hz) and its
// wave frequency follows the tone.
constexpr float kRippleWaveSpeed = 0.5f;
float RippleWaveFrequency(float slider);
// The tone's frequency in hertz from the ripple's wave frequency, the inverse of the rule above.
float ToneOfWaveFrequency(float waveFrequency);
// The amplitude as the card shows it: one decimal, half to even (0.25 reads 0.2, 0.75 reads 0.8).
float ShownAmplitude(float slider);
std::string AmplitudeText(float slider);
// The fade of a tone turned down to 0: from `start` to `end` over `duration` seconds of scaled time.
float FadeValue(float start, float end, float elapsed, float duration);

// ---- wavelength and interference ----
// λ = v / f in metres; one world unit of the stage is one metre.
float Wavelength(float hertz);
// The node pattern's name for a second source `movement` metres above (or below) the first, at `hertz`: P2_500.
std::string PatternName(float movement, int hertz);
// Two sources in phase, the first at the origin and the second `separation` metres above it. At a point `ahead`
// metres in front of them and `height` above the first, the difference of the two paths (to the first minus to the
// second).
float PathDifference(float separation, float ahead, float height);
// The heights, lowest first, at which the path difference is an odd number of half wavelengths, (m + ½) λ, on the
// line `ahead` metres in front of the sources, between `low` and `high`: there the two waves cancel.
std::vector<float> NodeHeights(float separation, float wavelength, float ahead, float low, float high);
// The height `ahead` metres in front of the sources of the silent line whose paths differ by `pathDifference`: the
// branch of the hyperbola r1 − r2 = Δ with the sources as its foci, a = |Δ| / 2, c = separation / 2, b² = c² − a².
float SilentLineHeight(float separation, float pathDifference, float ahead);
// The points (ahead, height) of that line every kSilentLineStep metres from kSilentLineStep / 2 ahead, as far as
// `reachAhead`, those within `reachAcross` of the first source's height.
constexpr float kSilentLineStep = 0.2f;
std::vector<std::pair<float, float>> SilentLinePoints(float separation, float pathDifference, float reachAhead,
                                                      float reachAcross);

// ---- analysis of the playing tone ----
// Twice the root mean square of the samples.
float MeasuredAmplitude(std::span<const float> samples);
// The first bin with the largest value above 0; 0 when none is above 0.
int PeakBin(std::span<const float> spectrum);
// The frequency of bin k of a 1024-bin spectrum, in whole hertz: (rate × k) / 2048, truncated.
int BinFrequency(int outputRate, int bin);

// ---- ring growth ----
// A running ring grows by the wavelength of a 500 Hz tone a frame at 60 frames a second, whatever the tone, and
// fades by 2 % a frame, both counted in scaled time so that paused rings stand still.
constexpr float kRingStepPerFrame = kSpeedOfSound / 500;  // 0.686
constexpr float kFramesPerSecond = 60;
constexpr float kRingFadePerFrame = 0.98f;
float RingGrowth(float scaledSeconds);
float RingFade(float scaledSeconds);

// The crests of one ring, a train of them: the ring's front left the speaker when the sound had travelled `start`
// metres since the lab opened, and the next ring's front when it had travelled `nextStart`; the front has now come
// `front` metres out. Its crests are those of one steady tone, every wavelength of travel from the lab's opening,
// so that the last crest of one train stands a wavelength from the first of the next, as in a tone that never
// stops. The radii, outermost first, those still beyond the speaker.
std::vector<float> TrainCrests(float front, float start, float nextStart, float wavelength);

// The tone's frequency from the pitch the lab sets on its 1000 Hz clip: the crests are spaced by the tone that plays,
// since the analysis reads it only to the nearest bin of its spectrum, 23 Hz wide (211 Hz for a 200 Hz tone).
constexpr float kClipHertz = 1000;
float PlayedHertz(float pitch);

// ---- the air's particles ----
// How far air at rest `radius` metres from the speaker is carried outward (negative: back towards the speaker) by a
// tone whose crests stand where `radius` − `crestRadius` is a whole number of wavelengths: −squeeze λ / 2π ×
// sin(2π (radius − crestRadius) / λ). The air then crowds on every crest, the gaps between its particles shrunk there
// by the share `squeeze` (0 to below 1, so that no particle overtakes another), and spreads out half way between
// them, the gaps grown by that share; the crowds travel with the crests.
float AirDisplacement(float radius, float crestRadius, float wavelength, float squeeze);

}  // namespace SoundWave
