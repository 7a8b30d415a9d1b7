/*
 * Counts vibration requests in an atomic, so threads can ask concurrently.
 */
#include "engine/device/vibration.h"

#include <atomic>

namespace explore::device {

namespace {
std::atomic<int> requests{0};
}  // namespace

void Vibrate() { ++requests; }
int VibrationCount() { return requests; }

}  // namespace explore::device
