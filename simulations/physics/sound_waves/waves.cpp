/*
 * Works out the lab's numbers from arguments alone; no function keeps state, so calls may come in
 * any order. Slider values become hertz, pitch and label text, while the silent places all rest on
 * SilentLineHeight, which NodeHeights asks at one distance for every path difference and
 * SilentLinePoints at many distances for one.
 */
#include "simulations/physics/sound_waves/waves.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"

namespace SoundWave {

float MapValue(float value, float fromSource, float toSource, float fromTarget, float toTarget) {
  return fromTarget + (value - fromSource) / (toSource - fromSource) * (toTarget - fromTarget);
}

float Loudness(float x, float amplitude, float target) { return MapValue(x, kLoudestX, kQuietestX, amplitude, target); }

float ListenerTarget(float amplitude) { return kListenerTarget * amplitude / 0.5f; }

float TwoSourceFactor(float pathDifference, float wavelength) {
  // The negated test also catches NaN, and leaves one speaker's amplitude unchanged.
  if (!(wavelength > 0)) return 1;
  return 2 * std::fabs(std::cos(3.14159265f * pathDifference / wavelength));
}

float FrequencyHz(float slider) { return slider * 100; }
std::string FrequencyText(float slider) { return explore::FormatGeneral(FrequencyHz(slider)) + " Hz"; }
float Pitch(float slider) { return slider / 10; }
float RippleWaveFrequency(float slider) { return slider / 10 + 1; }
float ToneOfWaveFrequency(float waveFrequency) { return (waveFrequency - 1) * 1000; }

float ShownAmplitude(float slider) { return static_cast<float>(explore::RoundHalfEven(double{slider}, 1)); }
std::string AmplitudeText(float slider) { return explore::FormatGeneral(ShownAmplitude(slider)); }

float FadeValue(float start, float end, float elapsed, float duration) {
  // A duration of 0 or less jumps straight to the end value.
  float t = duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
  return start + (end - start) * t;
}

float Wavelength(float hertz) { return kSpeedOfSound / hertz; }

std::string PatternName(float movement, int hertz) {
  // The sign is dropped, so 2 and −2 share the name P2_500.
  return "P" + explore::FormatGeneral(std::fabs(movement)) + "_" + std::to_string(hertz);
}

float PathDifference(float separation, float ahead, float height) {
  return std::hypot(ahead, height) - std::hypot(ahead, height - separation);
}

// The points where r1 − r2 = δ lie on a hyperbola with the sources as foci: centre half way between them, a = |δ| / 2
// along the line of the sources, c = separation / 2 and b² = c² − a². δ > 0 is the branch nearer the second source.
std::vector<float> NodeHeights(float separation, float wavelength, float ahead, float low, float high) {
  std::vector<float> heights;
  if (!(separation > 0) || !(wavelength > 0)) return heights;
  float c = separation / 2;
  for (int m = -static_cast<int>(separation / wavelength) - 1; m <= static_cast<int>(separation / wavelength); ++m) {
    float delta = (m + 0.5f) * wavelength;
    // At or beyond this limit b² would be 0 or negative in SilentLineHeight. With separation 1 and
    // λ = 0.686, m = 1 gives 1.029 / 2 = 0.51, past c = 0.5.
    if (std::fabs(delta) / 2 >= c) continue;
    float y = SilentLineHeight(separation, delta, ahead);
    if (y >= low && y <= high) heights.push_back(y);
  }
  std::sort(heights.begin(), heights.end());
  return heights;
}

float SilentLineHeight(float separation, float pathDifference, float ahead) {
  float c = separation / 2, a = std::fabs(pathDifference) / 2;
  float b2 = c * c - a * a;
  // The sign picks the branch above or below the midpoint c. Separation 2, difference 0.343 and
  // 6.1 ahead give 1 + 0.1715 × 6.272 = 2.0756.
  return c + std::copysign(a * std::sqrt(1 + ahead * ahead / b2), pathDifference);
}

std::vector<std::pair<float, float>> SilentLinePoints(float separation, float pathDifference, float reachAhead,
                                                      float reachAcross) {
  std::vector<std::pair<float, float>> points;
  if (!(std::fabs(pathDifference) < separation)) return points;  // no such line
  for (int i = 0;; ++i) {
    float ahead = kSilentLineStep / 2 + kSilentLineStep * static_cast<float>(i);
    if (ahead > reachAhead) break;
    float height = SilentLineHeight(separation, pathDifference, ahead);
    // Skips instead of stopping, since a line can begin above the band and drop into it further
    // out.
    if (std::fabs(height) <= reachAcross) points.emplace_back(ahead, height);
  }
  return points;
}

float MeasuredAmplitude(std::span<const float> samples) {
  if (samples.empty()) return 0;
  double sum = 0;
  for (float s : samples) sum += double{s} * s;
  return static_cast<float>(2 * std::sqrt(sum / static_cast<double>(samples.size())));
}

int PeakBin(std::span<const float> spectrum) {
  int best = 0;
  float bestValue = 0;
  for (size_t i = 0; i < spectrum.size(); ++i) {
    if (spectrum[i] > bestValue && spectrum[i] > 0) {
      bestValue = spectrum[i];
      best = static_cast<int>(i);
    }
  }
  return best;
}

// Multiplying before dividing keeps precision: 44100 × 10 / 2048 is 215.
int BinFrequency(int outputRate, int bin) { return outputRate * bin / 2048; }

float RingGrowth(float scaledSeconds) { return kRingStepPerFrame * kFramesPerSecond * scaledSeconds; }
// A power makes the fade independent of frame length, and 0 seconds gives a factor of 1.
float RingFade(float scaledSeconds) { return std::pow(kRingFadePerFrame, kFramesPerSecond * scaledSeconds); }

std::vector<float> TrainCrests(float front, float start, float nextStart, float wavelength) {
  std::vector<float> radii;
  if (!(wavelength > 0)) return radii;
  // A crest exactly at nextStart is left to the next train, whose ceil picks it up. Start 1,
  // nextStart 3 and λ = 0.686 give k = 2 to 4.
  for (float k = std::ceil(start / wavelength); k * wavelength < nextStart; ++k) {
    float radius = front - (k * wavelength - start);
    if (radius <= 0) break;
    radii.push_back(radius);
  }
  return radii;
}

float PlayedHertz(float pitch) { return pitch * kClipHertz; }

float AirDisplacement(float radius, float crestRadius, float wavelength, float squeeze) {
  if (!(wavelength > 0)) return 0;
  constexpr float kTwoPi = 6.2831853f;
  // A quarter wavelength outside a crest the sine is 1, so air moves inward; the same distance
  // inside, it moves outward.
  return -squeeze * wavelength / kTwoPi * std::sin(kTwoPi * (radius - crestRadius) / wavelength);
}

}  // namespace SoundWave
