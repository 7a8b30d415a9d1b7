#pragma once
// A desktop host on standard input and output (--host-stdio): each input line "METHOD TEXT" is an entry call (TEXT
// is the rest of the line, possibly empty); each message goes out as one line. A reader thread takes the lines
// and the queue hands them to the main thread.
#include <atomic>
#include <mutex>
#include <thread>

#include "engine/device/host_bridge.h"

namespace explore {

class StdioHostBridge : public HostBridge {
 public:
  // Reads from inFd and writes to outFd (standard input and output by default); neither is closed.
  explicit StdioHostBridge(int inFd = 0, int outFd = 1);
  ~StdioHostBridge() override;

  // Line breaks inside a message become blanks, so one message stays one line.
  void Send(std::string_view message) override;
  // True once the input has ended.
  bool InputEnded() const { return ended_; }

  // "METHOD TEXT" split at the first blank; a trailing carriage return is dropped.
  static HostCall ParseLine(std::string_view line);

 private:
  void Read();
  int inFd_, outFd_;
  int wake_[2] = {-1, -1};  // written on destruction to end the reader
  std::atomic<bool> ended_{false};
  std::mutex writeMutex_;
  std::thread reader_;
};

}  // namespace explore
