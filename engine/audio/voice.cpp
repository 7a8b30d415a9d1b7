/*
 * Mixes a clip into a stereo buffer at any speed. VoiceStep turns rates and pitch into a step, and
 * RenderVoice moves the voice's position by it, so the next call resumes there.
 */
#include "engine/audio/voice.h"

#include <cmath>

namespace explore {

double VoiceStep(const Clip& clip, int outputRate, float pitch) {
  // A 22050 Hz clip on a 44100 Hz output at pitch 1 steps by 0.5.
  return static_cast<double>(clip.SampleRate()) / outputRate * pitch;
}

bool RenderVoice(Voice& voice, bool loop, double step, float gain, std::span<float> out) {
  const Clip& clip = *voice.clip;
  const std::int64_t frames = clip.Frames();
  if (frames == 0) return false;
  const std::span<const float> samples = clip.Samples();
  const int channels = clip.Channels();
  const std::size_t outFrames = out.size() / 2;
  for (std::size_t f = 0; f < outFrames; ++f) {
    auto i0 = static_cast<std::int64_t>(voice.position);
    // The last frame blends towards frame 0 in a loop, otherwise towards itself.
    std::int64_t i1 = i0 + 1 < frames ? i0 + 1 : (loop ? 0 : frames - 1);
    auto t = static_cast<float>(voice.position - static_cast<double>(i0));
    float left = samples[i0 * channels] + (samples[i1 * channels] - samples[i0 * channels]) * t;
    float right = left;
    if (channels == 2) right = samples[i0 * 2 + 1] + (samples[i1 * 2 + 1] - samples[i0 * 2 + 1]) * t;
    left *= gain;
    right *= gain;
    out[2 * f] += left;
    out[2 * f + 1] += right;
    voice.position += step;
    if (voice.position >= static_cast<double>(frames)) {
      if (!loop) return false;
      // The overshoot is kept: with 100 frames, 100.25 becomes 0.25.
      voice.position = std::fmod(voice.position, static_cast<double>(frames));
    }
  }
  return true;
}

}  // namespace explore
