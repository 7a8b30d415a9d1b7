/*
 * Collects host calls from any thread under a mutex and passes those with known names to the
 * handler on the thread that polls.
 */
#include "engine/device/host_bridge.h"

#include "engine/core/log.h"

namespace explore {

bool HostBridge::IsEntry(std::string_view method) {
  for (auto e : kEntries)
    if (e == method) return true;
  return false;
}

void HostBridge::Enqueue(std::string method, std::string text) {
  std::lock_guard lock(mutex_);
  queue_.push_back({std::move(method), std::move(text)});
}

void HostBridge::Poll() {
  if (!handler_) return;
  std::vector<HostCall> due;
  {
    std::lock_guard lock(mutex_);
    // The handler runs after this lock is released, so it can call Enqueue without deadlock.
    due.swap(queue_);
  }
  for (auto& call : due) {
    if (!IsEntry(call.method)) {
      Log::Warning("Host called an unknown entry: " + call.method);
      continue;
    }
    handler_(call);
  }
}

}  // namespace explore
