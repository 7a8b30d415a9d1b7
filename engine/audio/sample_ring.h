#pragma once
// The latest mono output of one tap, kept for analysis. Private to the mixer.
#include <algorithm>
#include <span>
#include <vector>

namespace explore {

class SampleRing {
 public:
  explicit SampleRing(std::size_t capacity) : data(capacity, 0.0f) {}

  void Push(float sample) {
    data[head] = sample;
    if (++head == data.size()) head = 0;
  }

  // Fills `out` with the latest samples, oldest first; at most the capacity is read, the rest is zero.
  void Latest(std::span<float> out) const {
    std::fill(out.begin(), out.end(), 0.0f);
    std::size_t count = std::min(out.size(), data.size());
    std::size_t start = (head + data.size() - count) % data.size();
    for (std::size_t i = 0; i < count; ++i) out[out.size() - count + i] = data[(start + i) % data.size()];
  }

 private:
  std::vector<float> data;
  std::size_t head = 0;
};

}  // namespace explore
