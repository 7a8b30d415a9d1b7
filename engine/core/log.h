#pragma once
// The engine's log: three levels, cheap enough for every frame. A message is never read as a format.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace explore {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
  bool exception = false;  // written by the engine when a call into a component threw
};

namespace Log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
// An exception caught at a call into a component: logged as an error and counted by the checks.
void Exception(std::string_view where, std::string_view what);

// Every line goes to the sinks in order of adding; the default sink prints to standard error.
using Sink = std::function<void(const LogLine&)>;
int AddSink(Sink sink);
void RemoveSink(int id);
void SetEcho(bool echoToStderr);
}  // namespace Log

const char* LogLevelName(LogLevel level);

}  // namespace explore
