#pragma once
// Processor time the calling thread has used: unlike the wall clock, it does not count the time the thread waits
// while other threads or programs run, so a benchmark on a busy machine still measures only its own work.
#include <ctime>

namespace explore {

inline double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace explore
