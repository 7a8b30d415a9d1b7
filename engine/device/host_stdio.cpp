/*
 * Reads entry calls as lines on a thread of its own and writes messages as lines from the sender's
 * thread. Read gathers bytes until a line break, splits each line with ParseLine and queues it for
 * Poll. It sleeps in poll on both the input and a wake-up pipe, so the destructor can end it by
 * writing one byte there.
 */
#include "engine/device/host_stdio.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "engine/core/log.h"

namespace explore {

StdioHostBridge::StdioHostBridge(int inFd, int outFd) : inFd_(inFd), outFd_(outFd) {
  signal(SIGPIPE, SIG_IGN);  // a host that went away is an error on writing, not the end of the program
  if (pipe(wake_) != 0) Log::Error("Host input: could not make a wake-up pipe");
  reader_ = std::thread([this] { Read(); });
}

StdioHostBridge::~StdioHostBridge() {
  if (wake_[1] >= 0) {
    char c = 0;
    [[maybe_unused]] auto n = write(wake_[1], &c, 1);
  }
  // The join comes before the closes, as the reader still polls the pipe and uses other members
  // until it ends.
  reader_.join();
  for (int fd : wake_)
    if (fd >= 0) close(fd);
}

HostCall StdioHostBridge::ParseLine(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return {std::string(line), {}};
  return {std::string(line.substr(0, blank)), std::string(line.substr(blank + 1))};
}

void StdioHostBridge::Read() {
  std::string pending;
  char buffer[4096];
  for (;;) {
    pollfd fds[2] = {{inFd_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    if (poll(fds, wake_[0] >= 0 ? 2 : 1, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (fds[1].revents) break;
    if (!fds[0].revents) continue;
    ssize_t n = read(inFd_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    pending.append(buffer, static_cast<size_t>(n));
    // The erase sits in the loop's step so that continue removes blank lines too.
    for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
      if (end == 0 || (end == 1 && pending[0] == '\r')) continue;  // blank lines
      HostCall call = ParseLine(std::string_view(pending).substr(0, end));
      Enqueue(std::move(call.method), std::move(call.text));
    }
  }
  if (!pending.empty()) {  // a last line without its line break
    HostCall call = ParseLine(pending);
    Enqueue(std::move(call.method), std::move(call.text));
  }
  // Set after the last Enqueue, so a Poll made once InputEnded is true finds the last line queued.
  ended_ = true;
}

void StdioHostBridge::Send(std::string_view message) {
  std::string line(message);
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  line += '\n';
  std::lock_guard lock(writeMutex_);
  // write may take only part of the line; the lock keeps other messages out until the rest is
  // sent.
  for (size_t done = 0; done < line.size();) {
    ssize_t n = write(outFd_, line.data() + done, line.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw HostBridgeError("the host's output is closed");
    done += static_cast<size_t>(n);
  }
}

}  // namespace explore
