/*
 * Sends messages through recording and refusing bridges to check which builds and host kinds let
 * them out, and that a bridge's error reaches the caller.
 */
#include "shell/host_messages.h"

#include <gtest/gtest.h>

namespace explore {
namespace {

TEST(HostMessages, LeaveOnlyInStoreBuildsWithAJavaHost) {
  // The first four rows are store builds with a Java host. The rest each miss a condition: the
  // build mode, the host kind or, in the last row, the bridge itself.
  struct Case {
    AppMode mode;
    NativeType kind;
    bool host;
    bool sent;
  } cases[] = {
      {AppMode::Production, NativeType::ReactNative, true, true},
      {AppMode::Staging, NativeType::Android, true, true},
      {AppMode::TeacherAppProduction, NativeType::ReactNative, true, true},
      {AppMode::OVY, NativeType::Android, true, true},
      {AppMode::Dev, NativeType::ReactNative, true, false},
      {AppMode::QA, NativeType::Android, true, false},
      {AppMode::TeacherAppQA, NativeType::ReactNative, true, false},
      {AppMode::Editor, NativeType::WebGL, true, false},
      {AppMode::Production, NativeType::WebGL, true, false},
      {AppMode::Production, NativeType::iOS, true, false},
      {AppMode::Production, NativeType::ReactNative, false, false},
  };
  for (auto& c : cases) {
    // A new bridge for each case keeps the counts separate.
    RecordingHostBridge bridge;
    HostMessages messages(c.mode, c.kind, c.host ? &bridge : nullptr);
    messages.CallNative("setPortrait");
    messages.CallNative("veskoExit");
    EXPECT_EQ(bridge.sent.size(), c.sent ? 2u : 0u) << EnumName(c.mode) << " " << EnumName(c.kind);
    EXPECT_EQ(messages.Sends(), c.sent);
    if (c.sent) {
      // Beyond the count, the texts must arrive unchanged and in the order of the calls.
      EXPECT_EQ(bridge.sent, (std::vector<std::string>{"setPortrait", "veskoExit"}));
    }
  }
}

TEST(HostMessages, AHostThatCannotTakeItRaisesToTheCaller) {
  struct Refusing : HostBridge {
    void Send(std::string_view) override { throw HostBridgeError("no host method"); }
  } bridge;
  HostMessages messages(AppMode::Production, NativeType::Android, &bridge);
  // The exception has to pass through CallNative uncaught.
  EXPECT_THROW(messages.CallNative("veskoLoaded"), HostBridgeError);
}

}  // namespace
}  // namespace explore
