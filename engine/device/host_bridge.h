#pragma once
// The bridge to a host application that embeds the program.
//
// Out: short text messages, sent on the main thread. In: entry calls by name with one string argument, which may
// arrive from any thread at any moment (also during start-up); they are queued and delivered on the main thread
// by Poll, which the frame loop calls once a frame (HostBridgeSystem). Calls to names that are not entries are
// logged and dropped.
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace explore {

struct HostCall {
  std::string method;
  std::string text;
  bool operator==(const HostCall&) const = default;
};

// A message could not reach the host (no such class or method, or the host threw).
class HostBridgeError : public std::runtime_error {
 public:
  explicit HostBridgeError(const std::string& what) : std::runtime_error(what) {}
};

class HostBridge {
 public:
  // The entry operations a host may call.
  static constexpr std::string_view kEntries[] = {
      "LoadData", "LoadScene", "Reset", "Exit", "stopDownload", "DisplayNotification", "UnloadVeskoInstance",
      "ChangeSky"};
  static bool IsEntry(std::string_view method);

  virtual ~HostBridge() = default;
  // Main thread. Throws HostBridgeError when the host cannot take it.
  virtual void Send(std::string_view message) = 0;

  // Any thread.
  void Enqueue(std::string method, std::string text);
  // Main thread: delivers every queued call, in arrival order, to the handler. Calls queued by a handler wait for
  // the next poll. Without a handler calls stay queued.
  void Poll();
  void SetHandler(std::function<void(const HostCall&)> handler) { handler_ = std::move(handler); }

 private:
  std::mutex mutex_;
  std::vector<HostCall> queue_;
  std::function<void(const HostCall&)> handler_;
};

// For tests and the headless player: keeps what was sent.
class RecordingHostBridge : public HostBridge {
 public:
  void Send(std::string_view message) override { sent.emplace_back(message); }
  std::vector<std::string> sent;
};

}  // namespace explore
