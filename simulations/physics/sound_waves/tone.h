#pragma once
// The tone and what is measured of it every frame: the audio source that plays the lab's 1000 Hz loop, read back
// after its pitch, volume and mute, for its amplitude, its loudest frequency and that frequency's wavelength in air.
#include <array>

#include "engine/audio/audio_source.h"
#include "engine/scene/single_instance.h"

namespace SoundWave {

class AudioFrequencyCheck : public explore::SingleInstance<AudioFrequencyCheck> {
 public:
  static constexpr int SAMPLE_SIZE = 1024;
  static constexpr float SPEED_OF_SOUND = 343;

  explore::Ref<explore::AudioSource> audioSource;  // the source on this object when none is given
  // Rewritten every frame.
  float frequency = 0;   // Hz
  float amplitude = 0;   // twice the root mean square of the latest samples
  float wavelength = 0;  // m; infinite while silent

  void OnStart() override;
  void OnFrame() override;
  // Reads the source now; the frame's call does the same.
  void Measure();

 private:
  std::array<float, SAMPLE_SIZE> samples_{};
  std::array<float, SAMPLE_SIZE> spectrum_{};
};

}  // namespace SoundWave
