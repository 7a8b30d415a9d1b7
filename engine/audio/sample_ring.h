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
    silent = sample == 0.0f ? silent + 1 : 0;
  }

  void Push(std::span<const float> samples) {
    for (std::size_t done = 0; done < samples.size();) {
      std::size_t n = std::min(samples.size() - done, data.size() - head);
      std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(done), n,
                  data.begin() + static_cast<std::ptrdiff_t>(head));
      head = (head + n) % data.size();
      done += n;
    }
    silent = 0;
  }

  // Zeros, as a silent source gives every mix; nothing to do once the ring holds nothing else.
  void PushSilence(std::size_t count) {
    if (silent >= data.size()) return;
    for (std::size_t done = 0; done < count;) {
      std::size_t n = std::min(count - done, data.size() - head);
      std::fill_n(data.begin() + static_cast<std::ptrdiff_t>(head), n, 0.0f);
      head = (head + n) % data.size();
      done += n;
    }
    silent += count;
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
  std::size_t silent = 0;  // zeros pushed last, in a row
};

}  // namespace explore
