#pragma once
// A decoded sound: float samples at the clip's own rate, mono or stereo. The mixer resamples on playing.
// Clips are shared, named and never change once made, so any number of sources may play one at once.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace explore {

class Clip {
 public:
  // Decodes Ogg Vorbis bytes held in memory. Logs an error naming the clip and returns null when the bytes
  // are not a readable Ogg Vorbis stream.
  static std::shared_ptr<const Clip> FromOgg(std::string name, std::span<const std::uint8_t> bytes);
  // Wraps samples already made, interleaved when stereo. Returns null for a rate of 0 or a channel count other
  // than 1 or 2; a trailing partial frame is dropped.
  static std::shared_ptr<const Clip> FromSamples(std::string name, int sampleRate, int channels,
                                                 std::vector<float> samples);

  const std::string& Name() const { return name; }
  int SampleRate() const { return sampleRate; }
  int Channels() const { return channels; }
  std::int64_t Frames() const { return static_cast<std::int64_t>(samples.size()) / channels; }
  double Duration() const { return static_cast<double>(Frames()) / sampleRate; }
  // Interleaved samples, Frames() * Channels() of them.
  std::span<const float> Samples() const { return samples; }

  Clip(std::string name, int sampleRate, int channels, std::vector<float> samples);

 private:
  std::string name;
  int sampleRate;
  int channels;
  std::vector<float> samples;
};

using ClipPtr = std::shared_ptr<const Clip>;

}  // namespace explore
