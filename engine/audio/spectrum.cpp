#include "engine/audio/spectrum.h"

#include <kiss_fftr.h>

#include <cmath>
#include <vector>

#include "engine/core/math.h"

namespace explore {
namespace {

// The four-term Blackman-Harris window's coefficients.
constexpr float kA0 = 0.35875f;
constexpr float kA1 = 0.48829f;
constexpr float kA2 = 0.14128f;
constexpr float kA3 = 0.01168f;

float BlackmanHarris(int i, int n) {
  const float x = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
  return kA0 - kA1 * std::cos(x) + kA2 * std::cos(2 * x) - kA3 * std::cos(3 * x);
}

}  // namespace

void MagnitudeSpectrum(std::span<const float> samples, std::span<float> out) {
  const int n = static_cast<int>(samples.size());
  std::vector<float> windowed(n);
  float windowSum = 0;
  for (int i = 0; i < n; ++i) {
    float w = BlackmanHarris(i, n);
    windowed[i] = samples[i] * w;
    windowSum += w;
  }
  kiss_fftr_cfg config = kiss_fftr_alloc(n, 0, nullptr, nullptr);
  std::vector<kiss_fft_cpx> bins(n / 2 + 1);
  kiss_fftr(config, windowed.data(), bins.data());
  kiss_fftr_free(config);
  // A sine puts half its energy in the positive bin; the window's sum undoes its gain.
  const float scale = windowSum > 0 ? 2.0f / windowSum : 0.0f;
  for (std::size_t k = 0; k < out.size(); ++k) out[k] = std::hypot(bins[k].r, bins[k].i) * scale;
}

}  // namespace explore
