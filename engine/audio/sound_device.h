#pragma once
// The platform's sound output, pulling interleaved float stereo from a callback on its own thread.
// Private to the mixer.
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace explore {

class SoundDevice {
 public:
  using Fill = std::function<void(std::span<float>)>;
  // Opens and starts the default output, or returns null and says why in `reason`.
  static std::unique_ptr<SoundDevice> Open(int rate, int frames, Fill fill, std::string& reason);
  // Lets go of what the platform keeps for the calling thread (its last error); for a thread that opened a device
  // and ends.
  static void EndThread();
  // Stops the device; no callback runs after this returns.
  ~SoundDevice();

  SoundDevice(unsigned id, Fill fill) : id(id), fill(std::move(fill)) {}

 private:
  static void Callback(void* self, unsigned char* stream, int bytes);
  unsigned id;
  Fill fill;
};

}  // namespace explore
