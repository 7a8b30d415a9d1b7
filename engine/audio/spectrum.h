#pragma once
// Magnitude spectrum of a block of samples. Private to the mixer.
#include <span>

namespace explore {

// `samples` holds 2 * out.size() values, out.size() a power of two. Applies a four-term Blackman-Harris window,
// whose side lobes lie more than 90 dB down, so a tone leaks into no bin a few bins away from its own, and scales
// so a sine of amplitude A reads about A at its peak.
void MagnitudeSpectrum(std::span<const float> samples, std::span<float> out);

}  // namespace explore
