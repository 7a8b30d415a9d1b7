// Routines and delayed calls: each belongs to a component and ends with it; the frame loop wakes and runs them.
#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/world.h"
#include "engine/scene/world_internal.h"

namespace explore {

RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
  if (!routine.handle()) return {};
  auto task = std::make_shared<RoutineTask>();
  task->ownerIndex = owner.HandleIndex();
  task->ownerGeneration = owner.HandleGeneration();
  task->root = std::move(routine);
  // ResumeTask resumes the leaf but reads errors from the root; at the start they are the same
  // coroutine.
  task->leaf = task->root.handle();
  task->root.handle().promise().task = task.get();
  // The task is returned without entering tasks_, so RunRoutines never reaches it.
  if (!owner.owner_ || !owner.owner_->Active()) {
    // A hidden object starts no routine.
    return RoutineHandle(task);
  }
  tasks_.push_back(task);
  // The routine runs up to its first wait before the caller gets the handle. It is already in
  // tasks_, so a StopRoutines made from inside it finds it.
  ResumeTask(task);
  return RoutineHandle(task);
}

void World::ResumeTask(const std::shared_ptr<RoutineTask>& task) {
  // While this is set, RunRoutines will not resume the task again and StopRoutines will not erase
  // it.
  task->running = true;
  task->wait = WaitKind::None;
  Component* owner = static_cast<Component*>(handles::Lookup(task->ownerIndex, task->ownerGeneration));
  Guard(owner, "routine", [&] {
    task->leaf.resume();
    // The error is kept in the root's promise; throwing it again here lets it reach Guard, like an
    // exception from a lifecycle call.
    if (task->done && task->root.handle().promise().error) std::rethrow_exception(task->root.handle().promise().error);
  });
  task->running = false;
  if (task->done) task->stopped = true;
}

void World::StopRoutines(Component& owner) {
  for (auto& t : tasks_)
    if (t->ownerIndex == owner.HandleIndex() && t->ownerGeneration == owner.HandleGeneration()) t->stopped = true;
  // A stop made from inside a running routine only marks the tasks, since erasing could free the
  // coroutine being run. RunRoutines removes them later.
  if (std::none_of(tasks_.begin(), tasks_.end(), [](auto& t) { return t->running; }))
    std::erase_if(tasks_, [](auto& t) { return t->stopped; });
}

void World::RunRoutines(WaitKind phase) {
  // Routines can start and stop others, which changes tasks_. The copy keeps each task alive
  // through the loop, and tasks started meanwhile wait for a later pass.
  auto snapshot = tasks_;
  for (auto& t : snapshot) {
    if (t->stopped || t->done || t->running) continue;
    if (!handles::Lookup(t->ownerIndex, t->ownerGeneration)) {
      t->stopped = true;
      continue;
    }
    bool ready = false;
    switch (t->wait) {
      case WaitKind::EndOfFrame:
        ready = phase == WaitKind::EndOfFrame;
        break;
      case WaitKind::Frame:
        ready = phase != WaitKind::EndOfFrame && clock_.frame >= t->wakeFrame;
        break;
      case WaitKind::GameTime:
        // The epsilon lets a clock that falls a rounding error short of wakeAt still count as
        // there.
        ready = phase != WaitKind::EndOfFrame && clock_.frame >= t->wakeFrame && clock_.now + kTimeEpsilon >= t->wakeAt;
        break;
      case WaitKind::RealTime:
        ready =
            phase != WaitKind::EndOfFrame && clock_.frame >= t->wakeFrame && clock_.realNow + kTimeEpsilon >= t->wakeAt;
        break;
      case WaitKind::Condition:
        // The condition is not called before its wake frame, and a missing one counts as met.
        ready = phase != WaitKind::EndOfFrame && clock_.frame >= t->wakeFrame && (!t->condition || t->condition());
        break;
      case WaitKind::Task:
        // A stopped routine releases its waiter just as a finished one does. No wake frame is
        // checked, so the waiter can go on in the same pass if it comes later in the list.
        ready = phase != WaitKind::EndOfFrame && (!t->waitTask || t->waitTask->done || t->waitTask->stopped);
        break;
      case WaitKind::None:
        break;
    }
    if (ready) ResumeTask(t);
  }
  std::erase_if(tasks_, [](auto& t) { return t->stopped && !t->running; });
}

void World::Schedule(Component& owner, float delay, float interval, bool realTime, std::function<void()> call) {
  // A negative delay counts as zero. At game time 10 a delay of 2.5 is due at 12.5.
  double base = realTime ? clock_.realNow : clock_.now;
  scheduled_.push_back(
      std::make_unique<Scheduled>(Scheduled{owner.HandleIndex(), owner.HandleGeneration(), base + std::max(delay, 0.0f),
                                            interval, realTime, scheduleCounter_++, std::move(call)}));
}

// Only marks the calls: RunScheduled may be holding pointers to these entries and erases them when
// its loop is over.
void World::CancelCalls(Component& owner) {
  for (auto& s : scheduled_)
    if (s->ownerIndex == owner.HandleIndex() && s->ownerGeneration == owner.HandleGeneration()) s->cancelled = true;
}

void World::RunScheduled() {
  // Each entry has its own allocation, so these pointers survive when a call schedules another and
  // scheduled_ grows. New entries wait for the next pass.
  std::vector<Scheduled*> due;
  for (auto& s : scheduled_) {
    if (s->cancelled) continue;
    if (!handles::Lookup(s->ownerIndex, s->ownerGeneration)) {
      s->cancelled = true;
      continue;
    }
    double now = s->realTime ? clock_.realNow : clock_.now;
    if (now + kTimeEpsilon >= s->due) due.push_back(s.get());
  }
  // Order of scheduling decides, not due time: of two overdue calls, the one scheduled first runs
  // first.
  std::sort(due.begin(), due.end(), [](auto* a, auto* b) { return a->order < b->order; });
  for (Scheduled* s : due) {
    if (s->cancelled) continue;
    // The owner of a delayed destruction is an Object, for which this cast gives null.
    auto* owner = dynamic_cast<Component*>(handles::Lookup(s->ownerIndex, s->ownerGeneration));
    auto call = s->call;
    if (s->interval >= 0) {
      // Counted from the last due time, not from now, so lateness does not add up: due 1.0,
      // interval 0.5 and run at 1.1 gives 1.5. The minimum keeps an interval of 0 moving forward.
      s->due += std::max(s->interval, 1e-4f);
      s->order = scheduleCounter_++;
    } else {
      s->cancelled = true;
    }
    Guard(owner, "delayed call", call);
  }
  std::erase_if(scheduled_, [](auto& s) { return s->cancelled; });
}

size_t World::RoutineCount() const {
  return static_cast<size_t>(std::count_if(tasks_.begin(), tasks_.end(), [](auto& t) { return !t->stopped; }));
}
size_t World::ScheduledCount() const {
  return static_cast<size_t>(
      std::count_if(scheduled_.begin(), scheduled_.end(), [](auto& s) { return !s->cancelled; }));
}

}  // namespace explore
