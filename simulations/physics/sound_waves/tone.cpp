/*
 * Reads the source's samples and spectrum back once a frame and turns them into amplitude,
 * frequency and wavelength; without a source the previous readings stay.
 */
#include "simulations/physics/sound_waves/tone.h"

#include <limits>

#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "simulations/physics/sound_waves/waves.h"

namespace SoundWave {

COMPONENT(AudioFrequencyCheck, FIELDS(audioSource, frequency, amplitude, wavelength));

void AudioFrequencyCheck::OnStart() {
  if (!audioSource) audioSource = explore::Ref<explore::AudioSource>(Owner().Get<explore::AudioSource>());
}

void AudioFrequencyCheck::OnFrame() { Measure(); }

void AudioFrequencyCheck::Measure() {
  if (!audioSource) return;
  audioSource->OutputSamples(samples_, 0);
  audioSource->Spectrum(spectrum_, 0);
  amplitude = MeasuredAmplitude(samples_);
  frequency = static_cast<float>(BinFrequency(audioSource->OutputRate(), PeakBin(spectrum_)));
  // With no bin above 0 the peak is bin 0, hence 0 Hz, which must not become a divisor.
  wavelength = frequency > 0 ? SPEED_OF_SOUND / frequency : std::numeric_limits<float>::infinity();
}

}  // namespace SoundWave
