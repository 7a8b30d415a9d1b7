/*
 * Turns each message into a LogLine and passes it through Write, which echoes it to standard error
 * and then calls the registered sinks on the calling thread. One mutex guards the sink list and
 * the id counter.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace explore {
namespace {

struct SinkEntry {
  int id;
  Log::Sink sink;
};

std::mutex& Mutex() {
  static std::mutex m;
  return m;
}
std::vector<SinkEntry>& Sinks() {
  static std::vector<SinkEntry> sinks;
  return sinks;
}
bool echo = true;
int nextId = 1;

void Write(LogLine line) {
  // Sinks run from a copy with the mutex released, so a sink may itself log, add or remove sinks
  // without deadlocking. One removed meanwhile can still receive this line.
  std::vector<SinkEntry> copy;
  {
    std::lock_guard lock(Mutex());
    copy = Sinks();
  }
  if (echo) std::fprintf(stderr, "[%s] %s\n", LogLevelName(line.level), line.text.c_str());
  for (auto& entry : copy) entry.sink(line);
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

namespace Log {
void Info(std::string_view text) { Write({LogLevel::Info, std::string(text)}); }
void Warning(std::string_view text) { Write({LogLevel::Warning, std::string(text)}); }
void Error(std::string_view text) { Write({LogLevel::Error, std::string(text)}); }
void Exception(std::string_view where, std::string_view what) {
  LogLine line{LogLevel::Error, "Exception in " + std::string(where) + ": " + std::string(what), true};
  Write(std::move(line));
}
int AddSink(Sink sink) {
  std::lock_guard lock(Mutex());
  Sinks().push_back({nextId, std::move(sink)});
  // Ids count up from 1 under the lock and are not handed out again after a removal.
  return nextId++;
}
void RemoveSink(int id) {
  std::lock_guard lock(Mutex());
  std::erase_if(Sinks(), [id](const SinkEntry& e) { return e.id == id; });
}
void SetEcho(bool echoToStderr) { echo = echoToStderr; }
}  // namespace Log

}  // namespace explore
