/*
 * Checks the settings path from a JSON file on disk to the shell's values: what is accepted, what
 * is refused and with which message, and what stays at its default.
 */
#include "app/desktop/settings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace explore {
namespace {

// Each test writes its own file: ctest runs the tests of this file side by side.
std::string WriteTemp(const std::string& text) {
  std::string path = ::testing::TempDir() + "settings_test_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // path is returned. A second call in the same test overwrites the first file.
  std::ofstream(path) << text;
  return path;
}

TEST(AppSettings, ReadsKnownKeysAndRefusesEverythingElseWithOneLine) {
  AppSettings s;
  std::string error;
  ASSERT_TRUE(LoadAppSettings(WriteTemp(R"({"buildMode":"Production","hostKind":"ReactNative"})"), s, &error));
  EXPECT_EQ(s.buildMode, "Production");
  // The file does not name this setting, so the default must survive the load.
  EXPECT_EQ(s.contentFolderMode, "Dev");
  // One case for each kind of refusal: broken JSON, a key in the wrong letter case, a wrong type,
  // an unlisted name and a limit that is not a number.
  struct Case {
    const char* text;
    const char* message;
  } bad[] = {{"{", "is not a JSON object"},
             {R"({"buildmode":"Dev"})", "unknown setting buildmode"},
             {R"({"buildMode":3})", "buildMode must be text"},
             {R"({"buildMode":"Release"})", "buildMode has no value Release"},
             {R"({"cacheLimitMegabytes":"big"})", "cacheLimitMegabytes must be"}};
  for (auto& c : bad) {
    // Fresh settings for each case, so nothing stored by an earlier load carries over.
    AppSettings t;
    EXPECT_FALSE(LoadAppSettings(WriteTemp(c.text), t, &error)) << c.text;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    // main prints the message after its own prefix as a single line.
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
  EXPECT_FALSE(LoadAppSettings("/nonexistent/settings.json", s, &error));
}

TEST(AppSettings, EverySettingReachesTheShell) {
  AppSettings s;
  std::string error;
  ASSERT_TRUE(LoadAppSettings(WriteTemp(R"({"buildMode":"OVY","hostKind":"ReactNative","contentFolderMode":"QA",
      "androidVersion":"1.0.4","contentEndpoint":"https://s.example","configAddress":"https://s.example/c.json",
      "cacheLimitMegabytes":64})"),
                              s, &error))
      << error;
  ShellSettings shell = ToShellSettings(s);
  EXPECT_EQ(shell.buildFor, AppMode::OVY);
  EXPECT_EQ(shell.addressableFrom, AppMode::QA);
  EXPECT_EQ(shell.nativeType, NativeType::ReactNative);
  EXPECT_EQ(shell.androidVersion, "1.0.4");
  // The file gives this address without the final slash; ToShellSettings adds it.
  EXPECT_EQ(shell.contentEndpoint, "https://s.example/");
  EXPECT_EQ(shell.configAddress, "https://s.example/c.json");
  // The shell's limit is optional, so it must be present before the next check reads through it.
  ASSERT_TRUE(shell.cacheLimitMegabytes);
  EXPECT_FLOAT_EQ(*shell.cacheLimitMegabytes, 64);
  // Without a file the build's limit is the documented one.
  EXPECT_FLOAT_EQ(ToShellSettings(AppSettings{}).cacheLimitMegabytes.value_or(0), 512);
}

}  // namespace
}  // namespace explore
