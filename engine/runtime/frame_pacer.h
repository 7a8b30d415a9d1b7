#pragma once
// Paces the window's frame loop to the target frame rate without relying on vertical sync: each frame starts one
// frame time after the last one was due, and a frame that ran late starts the count afresh instead of hurrying.
#include <chrono>

namespace explore {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // The longest step handed to the scene, so a stall (a dragged window, a debugger) does not throw bodies through
  // walls.
  static constexpr double kMaxStepSeconds = 0.1;
  // The shortest, so a scene never divides by a zero step.
  static constexpr double kMinStepSeconds = 0.001;

  explicit FramePacer(Clock::time_point start);

  // How long to sleep now, for a frame loop at `framesPerSecond`; zero when the next frame is already due.
  Clock::duration WaitBefore(Clock::time_point now, int framesPerSecond);
  // Marks the start of a frame and returns the seconds since the last one began, within
  // the bounds above.
  double StartFrame(Clock::time_point now);

 private:
  Clock::time_point lastStart_;
};

}  // namespace explore
