#include "engine/audio/spectrum.h"

#include <kiss_fftr.h>

#include <cmath>
#include <memory>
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

// The window and the transform's plan for one length, made once: a lab that reads the spectrum every frame would
// otherwise work out thousands of cosines and the transform's twiddles each time.
struct Plan {
  int n = 0;
  kiss_fftr_cfg config = nullptr;
  std::vector<float> window;
  float windowSum = 0;

  explicit Plan(int length) : n(length), config(kiss_fftr_alloc(length, 0, nullptr, nullptr)), window(length) {
    for (int i = 0; i < n; ++i) windowSum += window[i] = BlackmanHarris(i, n);
  }
  ~Plan() { kiss_fftr_free(config); }
  Plan(const Plan&) = delete;
  Plan& operator=(const Plan&) = delete;
};

const Plan& PlanFor(int n) {
  thread_local std::unique_ptr<Plan> plan;
  if (!plan || plan->n != n) plan = std::make_unique<Plan>(n);
  return *plan;
}

}  // namespace

void MagnitudeSpectrum(std::span<const float> samples, std::span<float> out) {
  const int n = static_cast<int>(samples.size());
  const Plan& plan = PlanFor(n);
  std::vector<float> windowed(n);
  for (int i = 0; i < n; ++i) windowed[i] = samples[i] * plan.window[i];
  std::vector<kiss_fft_cpx> bins(n / 2 + 1);
  kiss_fftr(plan.config, windowed.data(), bins.data());
  // A sine puts half its energy in the positive bin; the window's sum undoes its gain.
  const float scale = plan.windowSum > 0 ? 2.0f / plan.windowSum : 0.0f;
  for (std::size_t k = 0; k < out.size(); ++k) out[k] = std::hypot(bins[k].r, bins[k].i) * scale;
}

}  // namespace explore
