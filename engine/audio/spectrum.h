#pragma once
// Magnitude spectrum of a block of samples. Private to the mixer.
#include <span>

namespace explore {

// `samples` holds 2 * out.size() values, out.size() a power of two. Applies a Hann window and scales so a sine
// of amplitude A reads about A in its bin.
void MagnitudeSpectrum(std::span<const float> samples, std::span<float> out);

}  // namespace explore
