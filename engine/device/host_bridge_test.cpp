/*
 * Tests the call queue and the standard input and output host built on it. Handlers that record
 * their calls show what Poll hands over, in which order and on which thread. In the stdio tests
 * pipes take the place of the host's input and output: the reader thread only fills the queue, the
 * test's own Poll runs the handler, and the handler's replies come back through the second pipe.
 */
#include "engine/device/host_bridge.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/core/log.h"
#include "engine/device/host_bridge_system.h"
#include "engine/device/host_stdio.h"

namespace explore {
namespace {

using Calls = std::vector<HostCall>;

TEST(HostBridge, CallsFromManyThreadsArriveOnThePollingThreadInOrderPerThread) {
  RecordingHostBridge bridge;
  Calls got;
  std::thread::id pollThread = std::this_thread::get_id();
  bool onPollThread = true;
  bridge.SetHandler([&](const HostCall& c) {
    got.push_back(c);
    onPollThread &= std::this_thread::get_id() == pollThread;
  });
  std::vector<std::thread> hosts;
  for (int t = 0; t < 4; ++t)
    hosts.emplace_back([&bridge, t] {
      for (int i = 0; i < 50; ++i) bridge.Enqueue("LoadScene", std::to_string(t) + ":" + std::to_string(i));
    });
  for (auto& h : hosts) h.join();
  EXPECT_TRUE(got.empty()) << "nothing is delivered before the poll";
  bridge.Poll();
  ASSERT_EQ(got.size(), 200u);
  EXPECT_TRUE(onPollThread);
  // Threads may interleave in any way, but each one's own texts must count up: after "2:0" the
  // next text starting with 2 is "2:1".
  std::vector<int> next(4, 0);
  for (auto& c : got) {
    int t = c.text[0] - '0';
    EXPECT_EQ(c.text, std::to_string(t) + ":" + std::to_string(next[t]++));
  }
}

TEST(HostBridge, UnknownEntriesAreLoggedAndCallsMadeDuringDeliveryWaitForTheNextPoll) {
  RecordingHostBridge bridge;
  Calls got;
  bridge.SetHandler([&](const HostCall& c) {
    got.push_back(c);
    // This Enqueue runs inside Poll, and would deadlock if the queue's mutex were still held.
    if (c.method == "Reset") bridge.Enqueue("Exit", "");
  });
  std::vector<std::string> warnings;
  int sink = Log::AddSink([&](const LogLine& l) {
    if (l.level == LogLevel::Warning) warnings.push_back(l.text);
  });
  bridge.Enqueue("Reset", "");
  bridge.Enqueue("rm", "-rf");
  bridge.Poll();
  EXPECT_EQ(got, (Calls{{"Reset", ""}}));
  EXPECT_EQ(warnings, std::vector<std::string>{"Host called an unknown entry: rm"});
  bridge.Poll();
  EXPECT_EQ(got, (Calls{{"Reset", ""}, {"Exit", ""}}));
  // The sink holds references to locals of this test, so it is removed before they go.
  Log::RemoveSink(sink);
}

TEST(HostBridge, TheFrameLoopPolls) {
  RecordingHostBridge bridge;
  HostBridgeSystem system(bridge);
  World world;
  world.AddSystem(&system);
  int calls = 0;
  bridge.SetHandler([&](const HostCall&) { ++calls; });
  bridge.Enqueue("DisplayNotification", "Hello");
  world.Frame(0.016f);
  EXPECT_EQ(calls, 1);
  world.RemoveSystem(&system);
}

// Only the first blank separates: "ChangeSky  two blanks" keeps its second blank in the text.
// "Exit \r" loses the carriage return before the split, which leaves empty text.
TEST(StdioHost, LinesSplitAtTheFirstBlank) {
  struct Case {
    const char* line;
    HostCall call;
  } cases[] = {
      {"LoadData {\"name\": \"A b\"}", {"LoadData", "{\"name\": \"A b\"}"}},
      {"Reset", {"Reset", ""}},
      {"Exit \r", {"Exit", ""}},
      {"ChangeSky  two blanks", {"ChangeSky", " two blanks"}},
  };
  for (auto& c : cases) EXPECT_EQ(StdioHostBridge::ParseLine(c.line), c.call) << c.line;
}

// Reads what the bridge wrote until `lines` lines have come.
std::string ReadLines(int fd, int lines) {
  std::string out;
  char c;
  // Reads byte by byte to stop exactly at the last wanted line break; with fewer lines written and
  // the pipe still open, read blocks.
  while (lines > 0 && read(fd, &c, 1) == 1) {
    out += c;
    lines -= c == '\n';
  }
  return out;
}

TEST(StdioHost, RoundTripThroughPipes) {
  int toProgram[2], fromProgram[2];
  ASSERT_EQ(pipe(toProgram), 0);
  ASSERT_EQ(pipe(fromProgram), 0);
  Calls got;
  {
    StdioHostBridge bridge(toProgram[0], fromProgram[1]);
    bridge.SetHandler([&](const HostCall& c) {
      got.push_back(c);
      bridge.Send(c.method == "LoadScene" ? "simulationLoaded" : "veskoExit");
    });
    std::string input = "LoadScene faradayslaw\n\nExit\nDisplayNotification last, without a line break";
    ASSERT_EQ(write(toProgram[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
    // Closing the write end gives the reader its end of input, which makes it queue the last line
    // without a break and then set InputEnded.
    close(toProgram[1]);
    while (!bridge.InputEnded()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    bridge.Poll();
    bridge.Send("two\nlines");
    // Three replies, one per call since the blank line makes none, and then the message whose line
    // break became a blank.
    EXPECT_EQ(ReadLines(fromProgram[0], 4), "simulationLoaded\nveskoExit\nveskoExit\ntwo lines\n");
  }
  EXPECT_EQ(got,
            (Calls{{"LoadScene", "faradayslaw"}, {"Exit", ""}, {"DisplayNotification", "last, without a line break"}}));
  close(toProgram[0]);
  close(fromProgram[0]);
  close(fromProgram[1]);
}

TEST(StdioHost, EndsItsReaderWhileTheInputIsStillOpen) {
  int toProgram[2], fromProgram[2];
  ASSERT_EQ(pipe(toProgram), 0);
  ASSERT_EQ(pipe(fromProgram), 0);
  {
    StdioHostBridge bridge(toProgram[0], fromProgram[1]);
    EXPECT_FALSE(bridge.InputEnded());
  }  // the destructor must not wait for input that never comes
  for (int fd : {toProgram[0], toProgram[1], fromProgram[0], fromProgram[1]}) close(fd);
}

}  // namespace
}  // namespace explore
