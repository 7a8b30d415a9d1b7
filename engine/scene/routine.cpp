/*
 * Passes control between routines that await one another and records what a started routine waits
 * for. Parent and child share one RoutineTask, whose leaf follows the innermost coroutine. A wait
 * only fills in the task; resuming it is the frame loop's work.
 */
#include "engine/scene/routine.h"

#include "engine/scene/component.h"

namespace explore {

// Returns the next coroutine instead of resuming it here, so chains of routines do not deepen the
// stack.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  auto& p = h.promise();
  if (p.continuation) {
    // The parent is the leaf again before it continues, so its next wait resumes the right
    // coroutine.
    if (p.task) p.task->leaf = p.continuation;
    return p.continuation;
  }
  if (p.task) p.task->done = true;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  auto& child = handle_.promise();
  child.task = parent.promise().task;
  child.continuation = parent;
  if (child.task) child.task->leaf = handle_;
  return handle_;
}

void Routine::await_resume() {
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void RoutineHandle::Stop() {
  // Only a mark: the coroutine's frame stays alive, even if the routine is running now.
  if (task_) task_->stopped = true;
}

void RoutineHandle::await_suspend(Routine::Handle h) noexcept {
  RoutineTask* t = h.promise().task;
  if (!t) return;
  t->wait = WaitKind::Task;
  t->waitTask = task_;
}

void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
  RoutineTask* t = h.promise().task;
  if (!t) return;
  t->wait = kind;
  t->condition = condition;
  t->wakeFrame = Time::Frame() + 1;  // every wait lasts at least a frame
  if (kind == WaitKind::GameTime) t->wakeAt = Time::Now() + amount;
  if (kind == WaitKind::RealTime) t->wakeAt = Time::RealNow() + amount;
  // Replaces the next-frame limit set above, so this wait can end in the current frame.
  if (kind == WaitKind::EndOfFrame) t->wakeFrame = Time::Frame();
}

}  // namespace explore
