#pragma once
// Tests only: an HTTP server on 127.0.0.1 with a free port, running on its own thread, and a helper that
// runs Poll() until a condition holds. Handlers are cpp-httplib's.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/net/worker_pool.h"

namespace explore::testing {

class TestHttpServer {
 public:
  TestHttpServer() { port = server.bind_to_any_port("127.0.0.1"); }
  ~TestHttpServer() { Stop(); }

  httplib::Server& Routes() { return server; }
  void Start() {
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  void Stop() {
    released = true;
    server.stop();
    if (thread.joinable()) thread.join();
  }
  int Port() const { return port; }

  // A route that sends `first`, then nothing more until the server stops: a stalled transfer.
  void AddStall(const std::string& path, std::string first) {
    server.Get(path, [this, first](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("application/octet-stream",
                                       [this, first](size_t offset, httplib::DataSink& sink) {
                                         if (offset == 0) return sink.write(first.data(), first.size());
                                         while (!released) std::this_thread::sleep_for(std::chrono::milliseconds(10));
                                         return false;
                                       });
    });
  }
  std::string Address(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

 private:
  httplib::Server server;
  std::thread thread;
  std::atomic<bool> released{false};
  int port = 0;
};

// Runs the pool's main-thread calls until `done` holds; false after a generous timeout.
inline bool PollUntil(WorkerPool& pool, const std::function<bool()>& done,
                      std::chrono::seconds timeout = std::chrono::seconds(30)) {
  auto end = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    pool.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace explore::testing
