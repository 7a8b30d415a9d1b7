#pragma once
// One clip playing at a fractional position, resampled by linear interpolation. Private to the mixer.
#include <span>

#include "engine/audio/clip.h"

namespace explore {

struct Voice {
  ClipPtr clip;
  double position = 0;  // in the clip's frames
  float volume = 1;     // a one-shot's own volume; 1 for the source's clip
};

// Clip frames a voice moves on for each output frame.
double VoiceStep(const Clip& clip, int outputRate, float pitch);

// Adds the voice's next frames, times gain, to interleaved stereo `out`. Returns false once a voice that does not
// loop has passed its end.
bool RenderVoice(Voice& voice, bool loop, double step, float gain, std::span<float> out);

}  // namespace explore
