#pragma once
// Small Ogg clips made in memory for the video tests: one solid colour a frame, and a soft tone for a sound track.
#include <array>
#include <cstdint>
#include <vector>

namespace explore::video::testing {

using Rgb = std::array<int, 3>;

struct ClipSpec {
  int width = 64, height = 48;
  int framesPerSecond = 10;
  std::vector<Rgb> frames;  // one colour a frame
  bool picture = true;      // false: a sound track alone
  bool sound = false;
};

std::vector<uint8_t> MakeClip(const ClipSpec& spec);

}  // namespace explore::video::testing
