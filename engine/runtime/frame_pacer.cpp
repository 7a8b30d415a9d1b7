#include "engine/runtime/frame_pacer.h"

#include <algorithm>

namespace explore {

FramePacer::FramePacer(Clock::time_point start) : lastStart_(start), due_(start), nextDue_(start) {}

FramePacer::Clock::duration FramePacer::WaitBefore(Clock::time_point now, int framesPerSecond) {
  if (framesPerSecond <= 0) framesPerSecond = kDefaultFramesPerSecond;
  auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
  Clock::time_point next = due_ + frame;
  // More than a frame behind: start at once and count from here, without a burst of catch-up frames.
  if (next + frame < now) next = now;
  nextDue_ = next;
  reckoned_ = true;
  return next > now ? next - now : Clock::duration::zero();
}

double FramePacer::StartFrame(Clock::time_point now) {
  double step = std::chrono::duration<double>(now - lastStart_).count();
  lastStart_ = now;
  // A frame started without asking when it was due keeps no cadence from before.
  due_ = reckoned_ ? nextDue_ : now;
  reckoned_ = false;
  return std::clamp(step, kMinStepSeconds, kMaxStepSeconds);
}

}  // namespace explore
