#include "app/desktop/settings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace explore {
namespace {

std::string WriteTemp(const std::string& text) {
  std::string path = ::testing::TempDir() + "settings_test.json";
  std::ofstream(path) << text;
  return path;
}

TEST(AppSettings, ReadsKnownKeysAndRefusesEverythingElseWithOneLine) {
  AppSettings s;
  std::string error;
  ASSERT_TRUE(LoadAppSettings(WriteTemp(R"({"buildMode":"Production","hostKind":"ReactNative"})"), s, &error));
  EXPECT_EQ(s.buildMode, "Production");
  EXPECT_EQ(s.contentFolderMode, "Dev");
  struct Case {
    const char* text;
    const char* message;
  } bad[] = {{"{", "is not a JSON object"},
             {R"({"buildmode":"Dev"})", "unknown setting buildmode"},
             {R"({"buildMode":3})", "buildMode must be text"},
             {R"({"buildMode":"Release"})", "buildMode has no value Release"},
             {R"({"cacheLimitMegabytes":"big"})", "cacheLimitMegabytes must be"}};
  for (auto& c : bad) {
    AppSettings t;
    EXPECT_FALSE(LoadAppSettings(WriteTemp(c.text), t, &error)) << c.text;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
  EXPECT_FALSE(LoadAppSettings("/nonexistent/settings.json", s, &error));
}

}  // namespace
}  // namespace explore
