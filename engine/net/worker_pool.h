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

 private:
  void WorkerLoop();

  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::function<void()>> jobs;
  std::deque<std::function<void()>> mainCalls;
  std::vector<std::thread> workers;
  bool stopping = false;
};

}  // namespace explore
