#pragma once
// Paces the window's frame loop to the target frame rate without relying on vertical sync. Frames are due on a
// fixed cadence: a sleep that overshoots, or a frame a little late, shortens the next wait so that the rate holds;
// a frame more than a whole frame late starts the cadence afresh from its own start instead of hurrying.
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

  // The frame rate a loop keeps when a lesson asks for none: 0 or less (a lesson may set -1) means this.
  static constexpr int kDefaultFramesPerSecond = 60;

  // How long to sleep now before the next frame of a loop at `framesPerSecond`; zero when it is already due.
  Clock::duration WaitBefore(Clock::time_point now, int framesPerSecond);
  // Marks the start of a frame and returns the seconds since the last one began, within the bounds above.
  double StartFrame(Clock::time_point now);

 private:
  Clock::time_point lastStart_;
  Clock::time_point due_;      // when the frame that started last was due
  Clock::time_point nextDue_;  // when the next one is, as the last WaitBefore reckoned
  bool reckoned_ = false;      // WaitBefore ran since the last StartFrame
};

}  // namespace explore
