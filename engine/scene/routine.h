#pragma once
// Routines: waits and sequences written as C++ coroutines, stepped by the frame loop.
//
//   Routine Quiz::Reveal() {
//     co_await Seconds(1.5f);        // game time: stands still at time scale 0
//     co_await NextFrame();
//     co_await Child();              // runs the other routine to its end, then continues
//   }
//   StartRoutine(Reveal());          // runs to its first wait inside this call
//
// A routine belongs to a component; it ends with the component's object being hidden or destroyed, not with the
// component being disabled.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace explore {

struct RoutineTask;

class Routine {
 public:
  struct promise_type {
    RoutineTask* task = nullptr;
    std::coroutine_handle<promise_type> continuation;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { Destroy(); }

  // Awaiting a routine runs it as a child; the parent continues when it ends (at once if it ends at once).
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume();

  Handle handle() const { return handle_; }

 private:
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

enum class WaitKind { None, Frame, GameTime, RealTime, EndOfFrame, Condition, Task };

// The record of one started routine, kept by the frame loop.
struct RoutineTask {
  Routine root;
  Routine::Handle leaf;  // the innermost running coroutine
  uint32_t ownerIndex = 0, ownerGeneration = 0;
  WaitKind wait = WaitKind::None;
  double wakeAt = 0;
  uint64_t wakeFrame = 0;
  std::function<bool()> condition;
  std::shared_ptr<RoutineTask> waitTask;
  bool running = false;
  bool stopped = false;
  bool done = false;
};

// A handle to a started routine: stop it, or wait for it from another routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineTask> t) : task_(std::move(t)) {}
  bool Running() const { return task_ && !task_->done && !task_->stopped; }
  void Stop();
  const std::shared_ptr<RoutineTask>& Task() const { return task_; }
  // co_await handle: continues once that routine has ended (at once if it already has).
  bool await_ready() const noexcept { return !Running(); }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}

 private:
  std::shared_ptr<RoutineTask> task_;
};

struct WaitAwaiter {
  WaitKind kind;
  double amount = 0;
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

// Game time, scaled by the time scale. A wait of zero lasts a frame.
inline WaitAwaiter Seconds(float seconds) { return {WaitKind::GameTime, seconds}; }
// Real time, ignoring the time scale.
inline WaitAwaiter RealSeconds(float seconds) { return {WaitKind::RealTime, seconds}; }
inline WaitAwaiter NextFrame() { return {WaitKind::Frame}; }
// After this frame has been drawn.
inline WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame}; }
// Checked once a frame, in the routine phase.
inline WaitAwaiter Until(std::function<bool()> condition) { return {WaitKind::Condition, 0, std::move(condition)}; }

}  // namespace explore
