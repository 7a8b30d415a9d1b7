#pragma once
// Asynchronous HTTP GET. Requests run on a WorkerPool; their completion calls run on the thread that calls
// the pool's Poll() (the main thread, once a frame). Certificates are always checked.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/net/worker_pool.h"

namespace explore {

enum class HttpResultKind {
  Ok,
  ConnectionError,  // no answer, a cut or stalled transfer, a refused redirect, a bad certificate
  ProtocolError,    // the server answered with status 400 or above
  Cancelled,
  TooLarge,    // the body would pass the request's size limit
  WriteError,  // the body could not be written to the request's file
};

const char* HttpResultKindName(HttpResultKind kind);

struct HttpResult {
  int status = 0;  // the last HTTP status seen; 0 when no answer came
  HttpResultKind kind = HttpResultKind::ConnectionError;
  std::string body;         // empty when the body went to a file
  std::string contentType;  // as the server sent it, e.g. "text/html; charset=utf-8"
  std::string error;        // for people; never holds the address's query
  std::string bodySha256;   // hex digest of the body, filled when the body went to a file
};

struct HttpProgress {
  std::uint64_t received = 0;
  std::uint64_t total = 0;  // 0 while the size is unknown
};

struct HttpRequest {
  std::string address = {};
  double connectTimeoutSeconds = 15;
  // A transfer that receives no bytes for this long ends as a connection error. Whole seconds, at least 1.
  int stallTimeoutSeconds = 30;
  std::uint64_t maxBytes = 512ull * 1024 * 1024;
  int maxRedirects = 5;  // redirects are followed only within the same scheme, host and port
  // When set, the body is written to this file (created or truncated) instead of being kept in memory.
  std::filesystem::path bodyFile = {};
  // Called on the main thread when more bytes have arrived; calls are coalesced.
  std::function<void(HttpProgress)> onProgress = {};
};

// A running request, shared by the caller and the worker. Safe to read from any thread.
class HttpTransfer {
 public:
  HttpProgress Progress() const { return {received.load(), total.load()}; }
  void Cancel() { cancelled = true; }
  bool IsCancelled() const { return cancelled; }
  bool IsDone() const { return done; }

 private:
  friend class HttpClient;
  friend struct HttpWorker;
  std::atomic<std::uint64_t> received{0};
  std::atomic<std::uint64_t> total{0};
  std::atomic<bool> cancelled{false};
  std::atomic<bool> done{false};
  std::atomic<bool> progressQueued{false};
};

class HttpClient {
 public:
  using Done = std::function<void(HttpResult)>;
  using AddressRewriter = std::function<std::string(const std::string&)>;

  // `pool` must outlive the client.
  explicit HttpClient(WorkerPool& pool);
  // Cancels every request still running; their completion calls never run.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a GET. `done` runs once, on Poll(), unless the client is destroyed first.
  std::shared_ptr<HttpTransfer> Get(HttpRequest request, Done done);

  // Every request's address passes through this function before it is sent. Empty: unchanged.
  void SetAddressRewriter(AddressRewriter rewriter);

 private:
  WorkerPool& pool;
  AddressRewriter rewriter;
  std::shared_ptr<std::atomic<bool>> alive;
  std::mutex mutex;
  std::vector<std::weak_ptr<HttpTransfer>> running;
};

}  // namespace explore
