#pragma once
// Background work for the frame loop: jobs run on a few worker threads, and what they hand back runs on the
// thread that calls Poll() (the main thread, once a frame). Nothing here blocks the caller.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace explore {

class WorkerPool {
 public:
  explicit WorkerPool(int threads = 4);
  // Waits for running jobs to finish; jobs not yet started and pending main-thread calls are dropped.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Runs `work` on a worker, then `done` (if any) on the next Poll().
  void Run(std::function<void()> work, std::function<void()> done = {});
  // Queues a call for the next Poll(); safe from any thread.
  void Post(std::function<void()> call);
  // Runs every queued main-thread call, in the order they were queued. Returns how many ran.
  int Poll();
  // True when no job is queued or running and no main-thread call waits: everything handed to the pool has
  // finished. The headless player waits for this so that runs do not depend on the machine's speed.
  bool Idle();

  // The pool whose Poll() the frame loop calls, for engine components to hand their own background work to (a
  // video's preparation). Null when there is none: such work then runs at once, on the caller's thread.
  static WorkerPool* Shared();
  // Makes this pool the shared one, until it is destroyed or another pool is shared.
  void Share();

 private:
  void WorkerLoop();

  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::function<void()>> jobs;
  std::deque<std::function<void()>> mainCalls;
  std::vector<std::thread> workers;
  int running = 0;
  bool stopping = false;
};

}  // namespace explore
