#include "engine/net/worker_pool.h"

#include <atomic>
#include <exception>
#include <string>

#include "engine/core/log.h"

namespace explore {

namespace {
std::atomic<WorkerPool*> shared{nullptr};
}  // namespace

WorkerPool* WorkerPool::Shared() { return shared.load(); }

void WorkerPool::Share() { shared.store(this); }

WorkerPool::WorkerPool(int threads) {
  if (threads < 1) threads = 1;
  for (int i = 0; i < threads; ++i) workers.emplace_back([this] { WorkerLoop(); });
}

WorkerPool::~WorkerPool() {
  WorkerPool* self = this;
  shared.compare_exchange_strong(self, nullptr);
  {
    std::lock_guard lock(mutex);
    stopping = true;
    jobs.clear();
  }
  wake.notify_all();
  for (auto& worker : workers) worker.join();
}

void WorkerPool::Run(std::function<void()> work, std::function<void()> done) {
  {
    std::lock_guard lock(mutex);
    jobs.push_back([this, work = std::move(work), done = std::move(done)]() mutable {
      try {
        work();
      } catch (const std::exception& e) {
        Log::Exception("background job", e.what());
      }
      if (done) Post(std::move(done));
    });
  }
  wake.notify_one();
}

void WorkerPool::Post(std::function<void()> call) {
  std::lock_guard lock(mutex);
  mainCalls.push_back(std::move(call));
}

int WorkerPool::Poll() {
  std::deque<std::function<void()>> ready;
  {
    std::lock_guard lock(mutex);
    ready.swap(mainCalls);
  }
  for (auto& call : ready) {
    try {
      call();
    } catch (const std::exception& e) {
      Log::Exception("completion call", e.what());
    }
  }
  return static_cast<int>(ready.size());
}

bool WorkerPool::Idle() {
  std::lock_guard lock(mutex);
  return jobs.empty() && running == 0 && mainCalls.empty();
}

void WorkerPool::WorkerLoop() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex);
      wake.wait(lock, [this] { return stopping || !jobs.empty(); });
      if (stopping) return;
      job = std::move(jobs.front());
      jobs.pop_front();
      ++running;
    }
    job();
    std::lock_guard lock(mutex);
    --running;
  }
}

}  // namespace explore
